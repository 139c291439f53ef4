/*
 * Fills in one description for the shared database form: choosing a site replaces the whole
 * monthly climate in a single assignment, and since no preview is given the form adds no F3 key.
 */
#include "databases/database_files.h"
#include "databases/database_forms.h"
#include "flow/form_names.h"

namespace korvast {

const Database<ClimateRecord> climateDatabase{
    {"PRECIPITATION AND EVAPORATION", {1, 12, 23, 53}, climateDatabaseFile, formName::climate,
     {{"Label1", {1, 1, 1, 33}, "Please Select Desired Database:"}, {"Label2", {3, 8, 1, 4}, "Site"}},
     {4, 3, 14, 45}, 18, 10, 30},
    readClimateDatabase,
    [](const ClimateRecord& record) { return fitted(record.site, 25); },
    [](ui::App&, const ClimateRecord& record, ProjectData& data) { data.monthlyClimate = record.climate; }};

}  // namespace korvast
