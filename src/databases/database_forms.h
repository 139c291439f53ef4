// The three reference database forms: Propload (the measured materials of
// Maproper.dat; the chosen one's points replace the table of the material being
// edited), Evapload (the sites of EVAPRECI.DAT; the chosen one's twelve months
// of evaporation and rainfall replace the stored climate) and Fdesload (the
// sites of FDESICAT.DAT; the chosen one's desiccation limit, shrinkage limit
// and depth of second-stage drying replace the stored ones).
#pragma once

#include <filesystem>
#include <vector>

#include "databases/database_form.h"

namespace korvast {

extern const Database<MaterialRecord> materialDatabase;
extern const Database<ClimateRecord> climateDatabase;
extern const Database<DesiccationRecord> desiccationDatabase;

using MaterialDatabaseForm = RecordDatabaseForm<MaterialRecord>;
using ClimateDatabaseForm = RecordDatabaseForm<ClimateRecord>;
using DesiccationDatabaseForm = RecordDatabaseForm<DesiccationRecord>;

// Registers the three forms, each reading its file from the first of
// `directories` that has it.
void registerDatabaseForms(ui::App& app, ProjectData& data, const std::vector<std::filesystem::path>& directories);

}  // namespace korvast
