#include "databases/material_database.h"

#include "data/file_number.h"
#include "databases/database_files.h"
#include "flow/form_names.h"
#include "text/number_text.h"
#include "views/curve_view.h"
#include "forms/material_loop.h"
#include "ui/app.h"

namespace korvast {

namespace {

std::string withoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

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
    setFooter("F3 Curves");
    addKeyHandler([this](const ui::Event& key) {
        if (!key.isKey(ui::key::f1 + 2)) return false;
        showHighlightedCurves();
        return true;
    });
}

void MaterialDatabaseForm::showHighlightedCurves() {
    const int highlighted = list().listIndex();
    if (highlighted < 0 || highlighted >= static_cast<int>(records_.size())) return;
    const MaterialRecord& record = records_[static_cast<std::size_t>(highlighted)];
    // The points as the table page would hold them once copied.
    const TablePoints points = tablePoints(
        [&record](int row, int column) -> double {
            return record.points[static_cast<std::size_t>(row - 1)].column(column);
        },
        static_cast<int>(record.points.size()));
    showCurves(app(),
               "PROPERTIES OF " + record.classification + " FROM " + withoutTrailingBlanks(record.site),
               points, CurveSource::databaseRecord);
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
