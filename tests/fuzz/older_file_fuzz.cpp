// The older-format converter. A conversion has no sub-layer counts, so its
// data are written as unsaved work is, whatever the full check says.
#include <cstddef>
#include <cstdint>

#include "data/older_file.h"
#include "round_trip.h"

namespace {

void convert(korvast::ProjectData& data, std::string_view text, korvast::FileStatus& status) {
    korvast::convertOlderText(data, text, status);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace korvast::fuzz;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    constexpr auto kind = korvast::FileKind::data;
    readAndRoundTrip(input, korvast::dataFileWork, convert, renderUnsaved<kind>, readUnsaved<kind>);
    return 0;
}
