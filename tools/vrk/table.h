// vrk table: a material's property table out as CSV, and in from one.
#pragma once

namespace vrk {

// argv[1] is "table"; the exit status as vrk's other commands give it.
int table(int argc, char** argv);

}  // namespace vrk
