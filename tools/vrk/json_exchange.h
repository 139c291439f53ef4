// The whole data of a data or restart data file as JSON: every value the file
// holds under its catalogue name, in the order of the file, and back.
#pragma once

#include <string>
#include <string_view>

#include "data/project_data.h"
#include "loaded_file.h"

namespace vrk {

// The JSON text of data read as `kind`. False, with the reason, when the
// title holds bytes that are not UTF-8 text (JSON holds only text).
bool exportJson(const korvast::ProjectData& data, FileKind kind, std::string& json, std::string& problem);

// Fills data (fresh: every value 0) and kind from JSON text as exportJson
// writes it. False, with "member path: reason", when the text is not JSON, a
// member is unknown, missing or given twice, a value has the wrong type or
// does not fit its field, or an array's length is not what its count says.
bool importJson(std::string_view json, korvast::ProjectData& data, FileKind& kind, std::string& problem);

}  // namespace vrk
