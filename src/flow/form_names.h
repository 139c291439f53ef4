// The names under which the program's forms are registered and shown.
#pragma once

namespace korvast::formName {

inline constexpr const char* start = "Korvast";
inline constexpr const char* mainMenu = "Mainmenu";
inline constexpr const char* restartMenu = "Remamenu";
inline constexpr const char* fileDialog = "Openfile";

}  // namespace korvast::formName
