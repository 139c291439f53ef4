// What every reader's harness checks: no crash, and data a reader accepts
// come out of a save, a read and a second save byte for byte the same.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "data/data_file.h"
#include "data/project_data.h"
#include "data/restart_file.h"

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
    asOpened(*again);
    status = fileOk;
    const std::string second = write(*again, status);
    if (status != fileOk || second != first) fail("the second save differs from the first", first, second);
}

// The writers and readers, each as a pair of the same form.
inline std::string renderData(const ProjectData& data, FileStatus& status) {
    return renderDataFile(data, status);
}
inline void readData(ProjectData& data, std::string_view text, FileStatus& status) {
    readDataText(data, text, status);
}
inline std::string renderUnsavedData(const ProjectData& data, FileStatus&) { return unsavedDataText(data); }
inline void readUnsavedData(ProjectData& data, std::string_view text, FileStatus& status) {
    readUnsavedDataText(data, text, status);
}
inline std::string renderRestart(const ProjectData& data, FileStatus& status) {
    return renderRestartFile(data, status);
}
inline void readRestart(ProjectData& data, std::string_view text, FileStatus& status) {
    readRestartText(data, text, status);
}
inline std::string renderUnsavedRestart(const ProjectData& data, FileStatus&) {
    return unsavedRestartText(data);
}
inline void readUnsavedRestart(ProjectData& data, std::string_view text, FileStatus& status) {
    readUnsavedRestartText(data, text, status);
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
