// The data file reader, and the reader of unsaved work in that format.
#include <cstddef>
#include <cstdint>

#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace korvast::fuzz;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    constexpr auto kind = korvast::FileKind::data;
    readAndRoundTrip(input, korvast::dataFileWork, readSaved<kind>, renderSaved<kind>, readSaved<kind>);
    readAndRoundTrip(input, korvast::dataFileWork, readUnsaved<kind>, renderUnsaved<kind>, readUnsaved<kind>);
    return 0;
}
