/*
 * Turns the argument list into one CommandLine and holds the usage text. Arguments are taken left
 * to right: help, version and the first wrong option return at once, while file names are gathered
 * and judged only after the loop. With no arguments the result keeps its defaults, a run from the
 * start form.
 */
#include "command_line.h"

namespace korvast {

const char* const usageText =
    "Usage: korvast [FILE]\n"
    "       korvast --convert OLDFILE\n"
    "       korvast --help | --version\n"
    "\n"
    "Prepares the input data file of VOREN through a chain of entry forms.\n"
    "\n"
    "  FILE               open a data file or a restart data file at once, as\n"
    "                     \"Edit Existing Data File\" does, skipping the start form\n"
    "  --convert OLDFILE  convert a TEMBRIX data file at once\n"
    "  --help             show this help and exit\n"
    "  --version          show the version and exit\n"
    "\n"
    "Exit status: 0 when the program ended normally, 2 when the command line is\n"
    "wrong, FILE cannot be read, or there is no terminal to run on.\n";

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Fields set earlier, such as convert, stay as they are, so a caller must look at action
    // first.
    auto wrong = [&line](std::string problem) {
        line.action = CommandLine::Action::wrong;
        line.problem = std::move(problem);
        return line;
    };
    bool optionsEnded = false;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" and an empty argument count as file names, as does everything after "--".
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            line.action = CommandLine::Action::help;
            return line;
        } else if (argument == "--version") {
            line.action = CommandLine::Action::version;
            return line;
        } else if (argument == "--convert") {
            if (i + 1 == arguments.size()) return wrong("option '--convert' needs an older-format file");
            line.convert = true;
            // The next argument is taken as the file even when it starts with a dash, and ++i
            // keeps the loop from reading it again.
            files.push_back(arguments[++i]);
        } else if (argument.rfind("--convert=", 0) == 0) {
            line.convert = true;
            // 10 is the length of "--convert=".
            files.push_back(argument.substr(10));
        } else {
            return wrong("unknown option '" + argument + "'");
        }
    }
    if (files.size() > 1) return wrong("one file at a time");
    if (!files.empty()) {
        // An empty fileName means the start form, so an empty argument must not get through as
        // one.
        if (files.front().empty()) return wrong("an empty file name");
        line.fileName = files.front();
    }
    return line;
}

}  // namespace korvast
