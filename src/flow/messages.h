// The titles and messages the forms share, in the program's own words.
#pragma once

#include <string>
#include <string_view>

namespace korvast {

inline constexpr const char* errorTitle = "ERROR!!";
inline constexpr const char* exitAnywayQuestion = "Data is incorrect, 'Exit' anyway?.";
inline constexpr const char* tooLargeMessage =
    "This Number is too Large to be Kept\rin its Field, Please try again.";
// A material identification number that no material of its kind carries.
inline constexpr const char* undefinedMaterialMessage =
    "This Material Identification Number is not\rDefined, Please try again.";
inline constexpr const char* noFieldHelpMessage = "Move to a data field and press F1 to read what it holds.";

// The message that refuses a text that is not one number, quoting it and naming the field.
std::string notANumberMessage(std::string_view field, std::string_view text);

inline constexpr const char* pasteTitle = "PASTE";
// A paste refused whole for one cell that its box cannot take: which cell of the pasted text.
std::string pasteRefusedMessage(int row, int column, std::string_view text);
// What a paste larger than the table left out.
std::string pasteLeftOutMessage(int rows, int columns);
// Pasted rows meant for the next page of a table that does not follow.
std::string pasteNotHandedOnMessage(int rows);

}  // namespace korvast
