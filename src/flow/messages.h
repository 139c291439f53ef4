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
// `why` says what is wrong with it where "not a Number this table can keep" would not.
std::string pasteRefusedMessage(int row, int column, std::string_view text, std::string_view why = {});
// A paste into one box refused whole because the box would change it; `quoted` is escaped.
std::string pasteChangedMessage(std::string_view quoted, std::string_view reason);
// A pasted text refused for an empty row within it (row from 1).
std::string pasteEmptyRowMessage(int row);
// The bottom line after a paste whose first row was left out as headings; `quoted` is escaped.
std::string headingsLeftOutNotice(std::string_view quoted);
// A text that names a number too small or too large for a single, and why.
std::string outOfSingleRangeMessage(std::string_view field, std::string_view text, std::string_view refusal);
// What a paste larger than the table left out.
std::string pasteLeftOutMessage(int rows, int columns);
// Pasted rows meant for the next page of a table that does not follow.
std::string pasteNotHandedOnMessage(int rows);

}  // namespace korvast
