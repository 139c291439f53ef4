// The restart data file reader, and the reader of unsaved restart work.
#include <cstddef>
#include <cstdint>

#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace korvast::fuzz;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    constexpr auto kind = korvast::FileKind::restart;
    readAndRoundTrip(input, korvast::restartWork, readSaved<kind>, renderSaved<kind>, readSaved<kind>);
    readAndRoundTrip(input, korvast::restartWork, readUnsaved<kind>, renderUnsaved<kind>, readUnsaved<kind>);
    return 0;
}
