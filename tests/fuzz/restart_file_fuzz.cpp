// The restart data file reader, and the reader of unsaved restart work.
#include <cstddef>
#include <cstdint>

#include "data/restart_file.h"
#include "round_trip.h"

namespace korvast::fuzz {
namespace {

std::string render(ProjectData& data, FileStatus& status) { return renderRestartFile(data, status); }
void read(ProjectData& data, std::string_view text, FileStatus& status) { readRestartText(data, text, status); }
std::string renderUnsaved(ProjectData& data, FileStatus&) { return unsavedRestartText(data); }
void readUnsaved(ProjectData& data, std::string_view text, FileStatus& status) {
    readUnsavedRestartText(data, text, status);
}

}  // namespace
}  // namespace korvast::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace korvast;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    auto data = std::make_unique<ProjectData>();
    data->restartMode = restartWork;
    FileStatus status = fileOk;
    readRestartText(*data, input, status);
    if (status == fileOk) fuzz::expectRoundTrip(*data, fuzz::render, fuzz::read);

    *data = ProjectData{};
    data->restartMode = restartWork;
    status = fileOk;
    readUnsavedRestartText(*data, input, status);
    if (status == fileOk) fuzz::expectRoundTrip(*data, fuzz::renderUnsaved, fuzz::readUnsaved);
    return 0;
}
