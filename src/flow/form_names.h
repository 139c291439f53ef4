// The names under which the program's forms are registered and shown.
#pragma once

namespace korvast::formName {

inline constexpr const char* start = "Korvast";
inline constexpr const char* mainMenu = "Mainmenu";
inline constexpr const char* restartMenu = "Remamenu";
inline constexpr const char* fileDialog = "Openfile";
// What keeps the data from being saved, each finding leading to its form.
inline constexpr const char* findings = "Findings";

// Entry forms, in the order of the data-file sequence, then the restart-only ones.
inline constexpr const char* problemDescription = "Probinfo";
inline constexpr const char* executionData = "Execdata";
inline constexpr const char* materialCounts = "NTMaterial";
inline constexpr const char* materialProperties = "Maproper";
inline constexpr const char* propertyTablePage1 = "Properti";
inline constexpr const char* propertyTablePage2 = "Propert2";
inline constexpr const char* foundationLayerCount = "Ncfounda";
inline constexpr const char* foundationLayer = "Maprocom";
inline constexpr const char* incompressibleFoundation = "Mapricom";
inline constexpr const char* firstFill = "Fdrefill";
inline constexpr const char* firstFillMaterial = "Fdrfill2";
inline constexpr const char* printTimeCount = "Numbpt";
inline constexpr const char* printTime = "DredgeFillPT";
inline constexpr const char* newFillLayer = "Dfptime2";
inline constexpr const char* desiccation = "Desication";
inline constexpr const char* climate = "Anpreeva";
inline constexpr const char* placementArea = "FDesication";
inline constexpr const char* newFillMaterialCount = "Nndmtype";
inline constexpr const char* newFillLayerCount = "Nndflaye";

// Reference databases.
inline constexpr const char* materialDatabase = "Propload";
inline constexpr const char* climateDatabase = "Evapload";
inline constexpr const char* desiccationDatabase = "Fdesload";

}  // namespace korvast::formName
