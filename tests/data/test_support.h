// Shared fixtures of the data tests: the two example files as ProjectData, a
// smallest valid data set, and scratch directories.
#pragma once

#include <filesystem>
#include <string>

#include "data/project_data.h"

namespace korvast::testing {

// The data of fixtures/sample.vrk.
ProjectData sampleProject();

// The data of fixtures/sample_restart.vrk.
ProjectData sampleRestart();

// One dredged fill material, no foundation, a first fill layer and one print
// time: the least that passes the full check.
ProjectData minimalValid();

// The first input value in which a and b differ, named; empty when the two
// input sets agree in every value (the working state is not compared).
std::string firstDifference(const ProjectData& a, const ProjectData& b);

std::string fixturePath(const std::string& name);
std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);
// The text with the first occurrence of `from` replaced by `to`; throws when it
// has none, so that no test runs on a fixture it meant to change and did not.
std::string replacedOnce(std::string text, const std::string& from, const std::string& to);

// A fresh directory removed again with its contents.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    int entryCount() const;

private:
    std::filesystem::path path_;
};

}  // namespace korvast::testing
