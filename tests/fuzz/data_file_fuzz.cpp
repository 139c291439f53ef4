// The data file reader, and the reader of unsaved work in that format.
#include <cstddef>
#include <cstdint>

#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace korvast::fuzz;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    readAndRoundTrip(input, korvast::dataFileWork, readData, renderData, readData);
    readAndRoundTrip(input, korvast::dataFileWork, readUnsavedData, renderUnsavedData, readUnsavedData);
    return 0;
}
