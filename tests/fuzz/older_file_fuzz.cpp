// The older-format converter. A conversion has no sub-layer counts, so its
// data are written as unsaved work is, whatever the full check says.
#include <cstddef>
#include <cstdint>

#include "data/data_file.h"
#include "data/older_file.h"
#include "round_trip.h"

namespace korvast::fuzz {
namespace {

std::string renderUnsaved(ProjectData& data, FileStatus&) { return unsavedDataText(data); }
void readUnsaved(ProjectData& data, std::string_view text, FileStatus& status) {
    readUnsavedDataText(data, text, status);
}

}  // namespace
}  // namespace korvast::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace korvast;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    auto data = std::make_unique<ProjectData>();
    FileStatus status = fileOk;
    convertOlderText(*data, input, status);
    if (status == fileOk) fuzz::expectRoundTrip(*data, fuzz::renderUnsaved, fuzz::readUnsaved);
    return 0;
}
