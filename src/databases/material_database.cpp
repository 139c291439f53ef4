/*
 * Describes the material database and supplies the functions its form calls: one makes the list
 * line, one copies the chosen record into the current material's table, and one draws the
 * highlighted record's curves. Drawing works from the record alone, so a preview leaves the
 * project data unchanged.
 */
#include "data/file_number.h"
#include "databases/database_files.h"
#include "databases/database_forms.h"
#include "flow/form_names.h"
#include "forms/material_loop.h"
#include "text/number_text.h"
#include "views/curve_view.h"

namespace korvast {

namespace {

std::string withoutTrailingBlanks(std::string text) {
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The columns take 25, 14, 12 and 5 cells, 56 in all, which fits the list's width of 61; a wider
// column would shift those after it from under their headings.
std::string materialEntry(const MaterialRecord& record) {
    std::string plasticity = formatFileNumber(record.plasticityIndex);
    plasticity.pop_back();  // the file's trailing blank
    return fitted(record.site, 25) + fitted(record.classification, 14) + fitted(plasticity, 12) +
           fitted(formatFixed2(record.initialVoidRatio), 5);
}

void copyMaterial(ui::App& app, const MaterialRecord& record, ProjectData& data) {
    auto& table = data.propertyTables[currentMaterial(data)];
    // Emptied first, so that a record with fewer points leaves no rows of the former table below
    // its own.
    table = {};
    // Table rows count from 1 and record points from 0: point 0 goes to row 1, and row 0 stays
    // empty.
    for (std::size_t j = 0; j < record.points.size(); ++j) table[j + 1] = record.points[j];
    if (record.pointCount > maxTableRows)
        app.messageBox("This Material has " + formatGeneral(record.pointCount) + " Points and a Table holds " +
                           formatGeneral(maxTableRows) + ":\ronly its First " + formatGeneral(maxTableRows) +
                           " Points were Copied.",
                       ui::MessageButtons::ok, "MATERIAL PROPERTIES");
}

// The record's curves, before it is chosen.
void showMaterialCurves(ui::App& app, const MaterialRecord& record) {
    // The points as the table page would hold them once copied.
    const TablePoints points = tablePoints(
        [&record](int row, int column) -> double {
            // Rows are asked for from 1, as in the table, while the record's points start at 0.
            return record.points[static_cast<std::size_t>(row - 1)].column(column);
        },
        static_cast<int>(record.points.size()));
    showCurves(app, "PROPERTIES OF " + record.classification + " FROM " + withoutTrailingBlanks(record.site),
               points, CurveSource::databaseRecord);
}

}  // namespace

const Database<MaterialRecord> materialDatabase{
    {"MATERIAL PROPERTIES", {0, 4, 24, 71}, materialDatabaseFile, formName::propertyTablePage1,
     {{"Label1", {1, 4, 1, 42}, "Please Select Desired Material Properties:"},
      {"Label2", {5, 10, 1, 4}, "Site"},
      {"Label3", {4, 27, 2, 11}, "Unified Soil Class."},
      {"Label4", {4, 42, 2, 11}, "Plasticity Index"},
      {"Label5", {3, 55, 3, 9}, " Initial Void Ratio"}},
     {6, 4, 13, 61}, 19, 12, 37},
    readMaterialDatabase,
    materialEntry,
    copyMaterial,
    "F3 Curves",
    showMaterialCurves};

}  // namespace korvast
