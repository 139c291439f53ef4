// What a file that one reader refused looks like to the others.
#pragma once

#include <string>
#include <string_view>

namespace korvast {

enum class ApparentKind { dataFile, restartFile, olderFile, unknown };

// The first of the data file, restart data file and older-format readers
// that reads every value of the text (whether or not the data then pass the
// check); unknown when none does.
ApparentKind apparentKind(std::string_view text);
// As above for a file; unknown when it cannot be read.
ApparentKind apparentKindOfFile(const std::string& fileName);

}  // namespace korvast
