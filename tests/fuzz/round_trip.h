// What every reader's harness checks: no crash, and data a reader accepts
// come out of a save, a read and a second save byte for byte the same.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "data/file_formats.h"
#include "data/project_data.h"

namespace korvast::fuzz {

using Write = std::string (*)(const ProjectData&, FileStatus&);
using Read = void (*)(ProjectData&, std::string_view, FileStatus&);

[[noreturn]] inline void fail(const char* what, const std::string& first, const std::string& second) {
    std::fprintf(stderr, "round trip broken: %s\n--- first ---\n%s\n--- second ---\n%s\n", what,
                 first.c_str(), second.c_str());
    std::abort();
}

// Saving keeps the ratios of data read with secondary compression, as the
// file dialog does after an open.
inline void asOpened(ProjectData& data) {
    if (data.incompressibleFoundation.secondaryStartPressure != 0) data.secondaryCompression = 1;
}

inline void expectRoundTrip(ProjectData& accepted, Write write, Read read) {
    asOpened(accepted);
    FileStatus status = fileOk;
    const std::string first = write(accepted, status);
    if (status != fileOk) fail("the writer refused data its reader accepted", "", "");
    auto again = std::make_unique<ProjectData>();
    status = fileOk;
    read(*again, first, status);
    if (status != fileOk) fail("the reader refused what the writer wrote", first, "");
    // The writer puts every card on its own line with its own values.
    if (!again->readWarnings.empty()) fail("the reader warned of what the writer wrote", first, again->readWarnings.front());
    asOpened(*again);
    status = fileOk;
    const std::string second = write(*again, status);
    if (status != fileOk || second != first) fail("the second save differs from the first", first, second);
}

// The writers and readers of each kind, each as a pair of the same form:
// as saved, and as unsaved work.
template <FileKind kind>
std::string renderSaved(const ProjectData& data, FileStatus& status) {
    return renderFile(kind, data, status);
}
template <FileKind kind>
void readSaved(ProjectData& data, std::string_view text, FileStatus& status) {
    readText(kind, data, text, status);
}
template <FileKind kind>
std::string renderUnsaved(const ProjectData& data, FileStatus&) {
    return unsavedText(kind, data);
}
template <FileKind kind>
void readUnsaved(ProjectData& data, std::string_view text, FileStatus& status) {
    readUnsavedText(kind, data, text, status);
}

// Reads input into fresh data of the given kind of work and, when the reader
// accepts it, checks the round trip through write and read.
inline void readAndRoundTrip(std::string_view input, std::int16_t restartMode, Read reader, Write write,
                             Read read) {
    auto data = std::make_unique<ProjectData>();
    data->restartMode = restartMode;
    FileStatus status = fileOk;
    reader(*data, input, status);
    if (status == fileOk) expectRoundTrip(*data, write, read);
}

}  // namespace korvast::fuzz
