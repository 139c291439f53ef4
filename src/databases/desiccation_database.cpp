/*
 * Describes the desiccation database for the shared form; the site is held to 33 cells so that the
 * plasticity index after it starts in the same column on each line.
 */
#include "databases/database_files.h"
#include "databases/database_forms.h"
#include "flow/form_names.h"
#include "text/number_text.h"

namespace korvast {

const Database<DesiccationRecord> desiccationDatabase{
    {"DESICCATION PARAMETERS", {1, 11, 23, 55}, desiccationDatabaseFile, formName::desiccation,
     {{"Label1", {1, 2, 1, 33}, "Please Select Desired Database:"},
      {"Label2", {3, 9, 1, 4}, "Site"},
      {"Label3", {2, 35, 2, 11}, "Plasticity Index"}},
     {4, 4, 14, 45}, 18, 10, 31},
    readDesiccationDatabase,
    [](const DesiccationRecord& record) { return fitted(record.site, 33) + formatGeneral(record.plasticityIndex); },
    [](ui::App&, const DesiccationRecord& record, ProjectData& data) {
        // Just these three values are replaced; the plasticity index only helps in choosing and is
        // not copied.
        data.desiccationLimit = record.desiccationLimit;
        data.shrinkageLimit = record.shrinkageLimit;
        data.secondStageDepth = record.secondStageDepth;
    }};

}  // namespace korvast
