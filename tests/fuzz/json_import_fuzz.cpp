// vrk's JSON importer: JSON it accepts, exported and imported again, gives
// the same data and the same file.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "json_exchange.h"
#include "round_trip.h"

using namespace korvast;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using korvast::fuzz::fail;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    auto first = std::make_unique<ProjectData>();
    vrk::FileKind kind = vrk::FileKind::data;
    std::string problem;
    // Refused input ends the run here, so the checks below bind only data that the importer
    // accepted.
    if (!vrk::importJson(input, *first, kind, problem)) return 0;

    std::string exported;
    if (!vrk::exportJson(*first, kind, exported, problem))
        fail("accepted data cannot be exported", problem, "");
    auto second = std::make_unique<ProjectData>();
    vrk::FileKind secondKind = kind;
    // This import starts from empty data, so it can hold only what the first export carried.
    if (!vrk::importJson(exported, *second, secondKind, problem))
        fail("the importer refused its own export", exported, problem);
    std::string again;
    if (!vrk::exportJson(*second, secondKind, again, problem) || again != exported || secondKind != kind)
        fail("the second export differs from the first", exported, again);
    // Two equal exports cannot show a value that the exporter leaves out, since it would be absent
    // from both. Comparing the file texts can, because first still holds what the input set.
    // unsavedText returns its text with no status, so there is no refusal to handle here.
    const std::string firstFile = unsavedText(kind, *first);
    const std::string secondFile = unsavedText(kind, *second);
    if (firstFile != secondFile) fail("the files of the two imports differ", firstFile, secondFile);
    return 0;
}
