// The data file reader, and the reader of unsaved work in that format.
#include <cstddef>
#include <cstdint>

#include "data/data_file.h"
#include "round_trip.h"

namespace korvast::fuzz {
namespace {

std::string render(ProjectData& data, FileStatus& status) { return renderDataFile(data, status); }
void read(ProjectData& data, std::string_view text, FileStatus& status) { readDataText(data, text, status); }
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
    readDataText(*data, input, status);
    if (status == fileOk) fuzz::expectRoundTrip(*data, fuzz::render, fuzz::read);

    *data = ProjectData{};
    status = fileOk;
    readUnsavedDataText(*data, input, status);
    if (status == fileOk) fuzz::expectRoundTrip(*data, fuzz::renderUnsaved, fuzz::readUnsaved);
    return 0;
}
