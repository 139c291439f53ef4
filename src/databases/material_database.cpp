#include "databases/material_database.h"

#include "data/file_number.h"
#include "databases/database_files.h"
#include "flow/form_names.h"
#include "flow/number_text.h"
#include "forms/material_loop.h"
#include "ui/app.h"

namespace korvast {

MaterialDatabaseForm::MaterialDatabaseForm(ProjectData& data, std::vector<std::filesystem::path> directories)
    : DatabaseForm(data, {"MATERIAL PROPERTIES", 0, 4, 24, 71}, materialDatabaseFile,
                   formName::propertyTablePage1, std::move(directories)) {
    label("Label1", 1, 4, 1, 42, "Please Select Desired Material Properties:");
    label("Label2", 5, 10, 1, 4, "Site");
    label("Label3", 4, 27, 2, 11, "Unified Soil Class.");
    label("Label4", 4, 42, 2, 11, "Plasticity Index");
    label("Label5", 3, 55, 3, 9, " Initial Void Ratio");
    addList(6, 4, 13, 61);
    addButtons(19, 12, 37);
}

std::optional<ReadFailure> MaterialDatabaseForm::readRecords(std::string_view text) {
    auto reading = readMaterialDatabase(text);
    records_ = std::move(reading.records);
    return failureOf(reading);
}

std::vector<std::string> MaterialDatabaseForm::entries() const {
    std::vector<std::string> list;
    for (const MaterialRecord& record : records_) {
        std::string plasticity = formatFileNumber(record.plasticityIndex);
        plasticity.pop_back();  // the file's trailing blank
        list.push_back(fitted(record.site, 25) + fitted(record.classification, 14) + fitted(plasticity, 12) +
                       fitted(formatFixed2(record.initialVoidRatio), 5));
    }
    return list;
}

void MaterialDatabaseForm::copy(int index) {
    const MaterialRecord& record = records_[static_cast<std::size_t>(index)];
    auto& table = data.propertyTables[currentMaterial(data)];
    table = {};
    for (std::size_t j = 0; j < record.points.size(); ++j) table[j + 1] = record.points[j];
    if (record.pointCount > maxTableRows)
        app().messageBox("This Material has " + formatGeneral(record.pointCount) +
                             " Points and a Table holds " + formatGeneral(maxTableRows) +
                             ":\ronly its First " + formatGeneral(maxTableRows) + " Points were Copied.",
                         ui::MessageButtons::ok, "MATERIAL PROPERTIES");
}

}  // namespace korvast
