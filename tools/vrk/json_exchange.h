// The whole data of a data or restart data file as JSON: every value the file
// holds under its catalogue name, in the order of the file, and back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/project_data.h"
#include "loaded_file.h"

namespace vrk {

// The JSON text of data read as `kind`. False, with the reason, when the
// title holds bytes that are not UTF-8 text (JSON holds only text).
bool exportJson(const korvast::ProjectData& data, FileKind kind, std::string& json, std::string& problem);

// The most bytes the JSON of the largest data a file can hold could take,
// however generously laid out. Why a text of `bytes` is refused unread, or ""
// when it is not larger.
std::uintmax_t largestJsonBytes();
std::string jsonSizeRefusal(std::uintmax_t bytes);

// Fills data (fresh: every value 0) and kind from JSON text as exportJson
// writes it. False, with "member path: reason", when the text is not JSON, a
// member is unknown, missing or given twice, a value has the wrong type or
// does not fit its field (a number whose text a single cannot hold, a title
// the title box refuses), an array's length is not what its count says, or
// the text is larger than largestJsonBytes or nested deeper than any export.
bool importJson(std::string_view json, korvast::ProjectData& data, FileKind& kind, std::string& problem);

}  // namespace vrk
