#include "databases/desiccation_database.h"

#include "databases/database_files.h"
#include "flow/form_names.h"
#include "text/number_text.h"

namespace korvast {

DesiccationDatabaseForm::DesiccationDatabaseForm(ProjectData& data,
                                                 std::vector<std::filesystem::path> directories)
    : DatabaseForm(data, {"DESICCATION PARAMETERS", 1, 11, 23, 55}, desiccationDatabaseFile,
                   formName::desiccation, std::move(directories)) {
    label("Label1", 1, 2, 1, 33, "Please Select Desired Database:");
    label("Label2", 3, 9, 1, 4, "Site");
    label("Label3", 2, 35, 2, 11, "Plasticity Index");
    addList(4, 4, 14, 45);
    addButtons(18, 10, 31);
}

std::optional<ReadFailure> DesiccationDatabaseForm::readRecords(std::string_view text) {
    auto reading = readDesiccationDatabase(text);
    records_ = std::move(reading.records);
    return failureOf(reading);
}

std::vector<std::string> DesiccationDatabaseForm::entries() const {
    std::vector<std::string> list;
    for (const DesiccationRecord& record : records_)
        list.push_back(fitted(record.site, 33) + formatGeneral(record.plasticityIndex));
    return list;
}

void DesiccationDatabaseForm::copy(int index) {
    const DesiccationRecord& record = records_[static_cast<std::size_t>(index)];
    data.desiccationLimit = record.desiccationLimit;
    data.shrinkageLimit = record.shrinkageLimit;
    data.secondStageDepth = record.secondStageDepth;
}

}  // namespace korvast
