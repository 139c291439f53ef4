#include "databases/climate_database.h"

#include "databases/database_files.h"
#include "flow/form_names.h"

namespace korvast {

ClimateDatabaseForm::ClimateDatabaseForm(ProjectData& data, std::vector<std::filesystem::path> directories)
    : DatabaseForm(data, {"PRECIPITATION AND EVAPORATION", 1, 12, 23, 53}, climateDatabaseFile,
                   formName::climate, std::move(directories)) {
    label("Label1", 1, 1, 1, 33, "Please Select Desired Database:");
    label("Label2", 3, 8, 1, 4, "Site");
    addList(4, 3, 14, 45);
    addButtons(18, 10, 30);
}

std::optional<ReadFailure> ClimateDatabaseForm::readRecords(std::string_view text) {
    auto reading = readClimateDatabase(text);
    records_ = std::move(reading.records);
    return failureOf(reading);
}

std::vector<std::string> ClimateDatabaseForm::entries() const {
    std::vector<std::string> list;
    for (const ClimateRecord& record : records_) list.push_back(fitted(record.site, 25));
    return list;
}

void ClimateDatabaseForm::copy(int index) {
    data.monthlyClimate = records_[static_cast<std::size_t>(index)].climate;
}

}  // namespace korvast
