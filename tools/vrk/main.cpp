// vrk: checks, rewrites, converts and shows VOREN data files with the same
// routines the interactive program uses.
#include <charconv>
#include <filesystem>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/file_formats.h"
#include "data/file_kind.h"
#include "data/file_save.h"
#include "data/older_file.h"
#include "data/value_reader.h"
#include "flow/findings_list.h"
#include "forms/form_refusals.h"
#include "check.h"
#include "diff.h"
#include "dump.h"
#include "json_exchange.h"
#include "loaded_file.h"
#include "report.h"
#include "table.h"
#include "text/text.h"

namespace {

using namespace korvast;
using namespace vrk;


const char* const usage =
    "Usage: vrk COMMAND [ARGUMENTS]\n"
    "\n"
    "  vrk check [--strict] [--json] FILE...\n"
    "                                    read each data or restart data file and tell\n"
    "                                    whether it passes the data check; list what fails,\n"
    "                                    the values its forms refuse and the warnings (of\n"
    "                                    its reading, its print times, doubtful values; with\n"
    "                                    --strict, those fail it too); --json: as one JSON\n"
    "                                    document\n"
    "  vrk format FILE [-o OUT]          write a data or restart data file again exactly\n"
    "                                    as KORVAST saves it (to standard output or OUT)\n"
    "  vrk convert OLDFILE --sublayers N [-o OUT]\n"
    "                                    convert a TEMBRIX data file into a VOREN data file,\n"
    "                                    every sub-layer count set to N; without --sublayers,\n"
    "                                    report what was converted and write nothing\n"
    "  vrk dump FILE                     show every value of a file, grouped and labelled\n"
    "  vrk table FILE --material N [--tsv] [--decimal-comma]\n"
    "                                    print material N's table of void ratio, effective\n"
    "                                    stress and permeability as CSV (or tab-separated)\n"
    "  vrk table FILE --material N --set TABLE.csv [--decimal-comma] [-o OUT]\n"
    "                                    put the table of TABLE.csv in place of material N's\n"
    "                                    and write the file again, checked as a save is;\n"
    "                                    --decimal-comma: semicolons and decimal commas\n"
    "  vrk report FILE [-o OUT.html] [--job TEXT] [--author TEXT] [--paper a4|letter]\n"
    "                                    write the file's data as one HTML page: every value,\n"
    "                                    the curves of each material, the layer profile and\n"
    "                                    what the check found (status 0 even when it fails)\n"
    "  vrk export FILE                   print every value of a file as JSON, under the\n"
    "                                    names of the field catalogue\n"
    "  vrk import JSON [-o OUT]          write the data or restart data file that JSON holds,\n"
    "                                    through the same check as a save\n"
    "  vrk diff A B                      list the values in which two files of one kind\n"
    "                                    differ, with their lines and cards\n"
    "  vrk --help | --version\n"
    "\n"
    "Exit status: 0 all passed, 1 data fail the check (or, for check --strict, their forms\n"
    "refuse values or the reading warned; or convert without --sublayers),\n"
    "2 a file cannot be read or written, or the call is wrong. diff: 0 the same data,\n"
    "1 they differ, 2 a file cannot be read or the two are of different kinds.\n";

// Names and texts from files may hold anything; they reach the terminal only escaped.
std::string printable(const std::string& text) { return escapeUnprintable(text); }

// For a file the command's reader could not read: which command fits it, when
// another reader reads it through; else empty.
std::string otherKindHint(const std::string& fileName, bool converting, ApparentKind kind) {
    // Each hint opens with "; " because callers append it to the reader's own problem text. A
    // caller that shows a hint alone has to cut those two characters off.
    if (!converting && kind == ApparentKind::olderFile) {
        return "; it looks like an older-format (TEMBRIX) data file: convert it with 'vrk convert " +
               fileName + " --sublayers N'";
    }
    if (converting && kind == ApparentKind::dataFile) {
        return "; it is a VOREN data file, not an older-format file: check it with 'vrk check " + fileName +
               "'";
    }
    if (converting && kind == ApparentKind::restartFile) {
        return "; it is a VOREN restart data file, not an older-format file: check it with 'vrk check " +
               fileName + "', or edit it in korvast through \"Edit Existing Restart Data File\"";
    }
    return {};
}

// A failed render or write: the check's findings, or a reason of its own.
int refusal(const std::string& fileName, FileStatus status, const FileReport& report) {
    // A write failure is an error of the file or disk, so it returns status 2. Any other status is
    // treated as data that fail the check: the problem and then its findings go to standard error,
    // and the result is 1.
    if (status == fileWriteError) return fileError(fileName, report.problem);
    std::fprintf(stderr, "vrk: %s: %s\n", printable(fileName).c_str(), printable(report.problem).c_str());
    listFindings(stderr, report);
    return exitFailsCheck;
}

// After a write to a file: a file written whose directory could not be
// flushed is still an error for a script, which cannot count on it.
int afterWrite(const std::string& fileName, FileStatus status, const FileReport& report) {
    // The warning is looked at only after a successful write. With one present the file exists,
    // yet the result is status 2 rather than 0.
    if (status != fileOk) return refusal(fileName, status, report);
    return report.warning.empty() ? exitPass : fileError(fileName, report.warning);
}

// Output is buffered, so fwrite can succeed although the bytes never arrive, for example on a full
// disk. The flush brings such a failure out while the command can still return an error status.
bool writeStandardOutput(const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

// The arguments after the command: file names, and the values of the options.
struct Arguments {
    // Kept in command-line order; each command checks for itself how many it takes.
    std::vector<std::string> files;
    // Empty when the option was not given, which the commands read as standard output or, where
    // they write no file, as the only acceptable state.
    std::optional<std::string> output;     // -o
    std::optional<std::string> subLayers;  // --sublayers
    bool strict = false;                   // check: --strict
    bool json = false;                     // check: --json
    std::optional<std::string> job;        // report: --job
    std::optional<std::string> author;     // report: --author
    std::optional<std::string> paper;      // report: --paper
};

// The options that take a value, beside -o, and the commands that take them.
struct ValueOption {
    const char* name;
    // A pointer to a member of Arguments, so a table row names the slot its value goes to and the
    // parser needs no branch per option.
    std::optional<std::string> Arguments::*value;
    const char* command;
};
// A further option with a value needs a member in Arguments and a row here; the parsing loop picks
// it up unchanged.
constexpr ValueOption valueOptions[] = {
    {"--sublayers", &Arguments::subLayers, "convert"},
    {"--job", &Arguments::job, "report"},
    {"--author", &Arguments::author, "report"},
    {"--paper", &Arguments::paper, "report"},
};

// Sorts the arguments into flags, options with a value and file names. An empty result means a
// wrong call, with the reason in error. An option given twice keeps its last value, since each one
// overwrites the slot.
std::optional<Arguments> parseArguments(int argc, char** argv, const std::string& command, std::string& error) {
    Arguments arguments;
    // Starts at 2 because argv[0] is the program and argv[1] the command, which main has already
    // taken.
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        // The flags are recognised for check alone. With any other command they match nothing
        // below and end as an unknown option.
        if (command == "check" && argument == "--strict") {
            arguments.strict = true;
            continue;
        }
        if (command == "check" && argument == "--json") {
            arguments.json = true;
            continue;
        }
        // Points at the slot to fill once an option is recognised; still null after the table has
        // been searched, it means the argument is a file name or an unknown option.
        std::optional<std::string>* option = nullptr;
        std::string inlineValue;
        if (argument == "-o" || argument == "--output") {
            option = &arguments.output;
        } else if (argument.rfind("--output=", 0) == 0) {
            option = &arguments.output;
            // "--output=" is 9 characters long, so "--output=new.dat" leaves "new.dat".
            inlineValue = argument.substr(9);
        }
        for (const ValueOption& known : valueOptions) {
            // Skips rows of other commands, so "--job" given to convert is refused as unknown
            // instead of being silently ignored. Once a slot is found the remaining rows are
            // passed over too.
            if (option != nullptr || command != known.command) continue;
            const std::string name = known.name;
            if (argument == name) {
                option = &(arguments.*known.value);
            } else if (argument.rfind(name + "=", 0) == 0) {
                // The name is compared together with its "=", so "--jobs=x" does not match
                // "--job". For "--job=Dyke" the text after the 6 characters of "--job=" is "Dyke".
                option = &(arguments.*known.value);
                inlineValue = argument.substr(name.size() + 1);
            }
        }
        if (option == nullptr) {
            // A lone "-" is not taken for an option and goes into the files as a name.
            if (argument.size() > 1 && argument[0] == '-') {
                error = "unknown option '" + argument + "'";
                return std::nullopt;
            }
            arguments.files.push_back(argument);
            continue;
        }
        if (inlineValue.empty()) {
            if (i + 1 == argc) {
                error = "option '" + argument + "' needs a value";
                return std::nullopt;
            }
            // Takes the next argument as the value and moves i past it, so it is not parsed again
            // as a file or option. It is taken even when it begins with a dash.
            inlineValue = argv[++i];
        }
        *option = inlineValue;
    }
    return arguments;
}

// What F2 lists beyond the check: the values the entry forms refuse, in
// forms no finding of the check leads to already, in F2's words.
std::vector<CheckFinding> formsRefuse(const LoadedFile& file) {
    // The forms judge the data as the program would hold them once opened, not the raw values,
    // hence the adjusted copy. It must outlive the loop that goes through its findings.
    const auto opened = dataAsOpened(file);
    // Set before findingsToMend is called, so that the list is built with this lookup in place.
    setFormRefusalLookup(formRefusals);
    std::vector<CheckFinding> refusals;
    // The list also holds the findings of the check itself. Those without a form message are
    // dropped here, as the check's report already carries them.
    for (CheckFinding& finding : findingsToMend(*opened))
        if (!finding.formMessage.empty()) refusals.push_back(std::move(finding));
    return refusals;
}

// One file's check, for its lines or the JSON document.
CheckedFile checkOne(const std::string& fileName) {
    // An unreadable file still yields a CheckedFile, with the hint added to its problem, so one
    // bad name does not stop the check of the others. The forms are asked only about data that
    // could be read.
    const LoadedFile file = loadEitherKind(fileName);
    if (file.outcome == Outcome::unreadable)
        return unreadableFile(fileName, file.report.problem + otherKindHint(fileName, false, apparentKindOfFile(fileName)));
    return checkedFile(fileName, file, formsRefuse(file));
}

int check(const Arguments& arguments) {
    if (arguments.files.empty()) return wrongCall("check needs at least one file");
    if (arguments.output) return wrongCall("check writes no file, so -o does not apply");
    // Starts as passed and can only get worse while the files are gone through.
    int result = exitPass;
    std::vector<CheckedFile> checked;
    for (const std::string& fileName : arguments.files) {
        CheckedFile file = checkOne(fileName);
        // The status is taken before the file may be moved into the list below, after which its
        // contents can no longer be relied on.
        const int status = file.status(arguments.strict);
        // An error outranks a failed check, whatever the order of the files: statuses 0, 1, 2, 1
        // give 2, and 0, 1, 0 give 1.
        if (status == exitError || result == exitPass) result = status;
        if (arguments.json) {
            // The results are collected because the JSON is a single document, printed once after
            // the last file. The plain lines go out file by file.
            checked.push_back(std::move(file));
        } else if (!file.kind) {
            // One line: the warnings of a reading that stopped may come of the wrong kind of file.
            fileError(fileName, file.problem);
        } else {
            std::fputs(checkLines(file).c_str(), stdout);
        }
    }
    if (arguments.json) std::fputs(checkJson(checked, arguments.strict).c_str(), stdout);
    return result;
}

// Writes data as KORVAST saves them, to OUT or standard output; sourceName
// names what they came from in a refusal.
int writeAsSaved(ProjectData& data, FileKind kind, const Arguments& arguments,
                 const std::string& sourceName) {
    // Standard output and a file go through the same steps, and both report a refusal by findings.
    // A refused text is never printed, since renderFile's status is looked at before anything is
    // written.
    FileReport report;
    FileStatus status = fileOk;
    // As the main menu does: a file with a start pressure keeps its own ratios.
    if (kind == FileKind::data) data.keepSecondaryCompressionInStep();
    if (arguments.output) {
        writeFile(kind, data, *arguments.output, status, &report);
        return afterWrite(*arguments.output, status, report);
    }
    const std::string text = renderFile(kind, data, status, &report);
    if (status != fileOk) return refusal(sourceName, status, report);
    return writeStandardOutput(text) ? exitPass : fileError("standard output", "cannot be written");
}

// The reading warnings are told before the check's verdict, so they appear even when nothing is
// written.
int format(const Arguments& arguments) {
    if (arguments.files.size() != 1) return wrongCall("format takes one file");
    const std::string& fileName = arguments.files.front();
    LoadedFile file = loadEitherKind(fileName);
    if (file.outcome == Outcome::unreadable) return fileError(fileName, file.report.problem);
    tellReadWarnings(fileName, file);
    // A file that fails the check is refused here, before an output file is touched. fileUnusable
    // is not a write error, so refusal lists the findings and returns 1.
    if (file.outcome == Outcome::failsCheck) return refusal(fileName, fileUnusable, file.report);
    return writeAsSaved(*file.data, file.kind, arguments, fileName);
}

std::optional<int> parseSubLayers(const std::string& text) {
    int count = 0;
    // from_chars skips no blanks and takes no plus sign, so " 5" and "+5" are refused. A number
    // too large for int sets read.ec.
    const auto read = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be used up: "12x" stops before the x, so read.ptr is not the end and the
    // text is refused. An empty text fails through read.ec.
    if (read.ec != std::errc{} || read.ptr != text.data() + text.size()) return std::nullopt;
    // 1 and 32767 are both accepted; 0, -4 and 32768 are not.
    if (count < 1 || count > 32767) return std::nullopt;
    return count;
}

// Gives 0 for exactly one and 1 otherwise, zero included, so callers can use it as a condition for
// adding the "s": "1 print time", but "0 print times".
int plural(int count) { return count == 1 ? 0 : 1; }

void reportConversion(const std::string& fileName, const ProjectData& data) {
    int printTimesWithFill = 0;
    // Row 1 is the first dredged fill layer and no print time, so counting starts at 2. A
    // thickness above 0 marks a row that places new fill.
    for (int i = 2; i <= data.printRowCount; ++i) {
        if (data.fillSchedule[i].thickness > 0) ++printTimesWithFill;
    }
    // Leaves out row 1: a printRowCount of 5 means 4 print times.
    const int printTimes = data.printRowCount - 1;
    std::printf("Converted %s: '%s'\n", printable(fileName).c_str(), printable(data.title).c_str());
    std::printf(
        "  %d compressible foundation layer%s, %d foundation material%s, %d dredged fill material%s\n",
        data.foundationLayerCount, plural(data.foundationLayerCount) ? "s" : "", data.foundationMaterialCount,
        plural(data.foundationMaterialCount) ? "s" : "", data.fillMaterialCount,
        plural(data.fillMaterialCount) ? "s" : "");
    std::printf("  the first dredged fill layer and %d print time%s, %d of them placing new fill\n",
                printTimes, plural(printTimes) ? "s" : "", printTimesWithFill);
    std::printf("Missing from the older format:\n");
    std::printf(
        "  sub-layer counts of %d foundation layer%s, the first dredged fill layer and %d new fill layer%s\n",
        data.foundationLayerCount, plural(data.foundationLayerCount) ? "s" : "", printTimesWithFill,
        plural(printTimesWithFill) ? "s" : "");
    std::printf("  the pore pressure at which secondary compression starts (left 0: not simulated)\n");
    std::printf("  the ratios C-alpha/Cc and Cr/Cc (set to .04 and .15)\n");
    std::printf(
        "Nothing written: give --sublayers N to set every sub-layer count and write the data file.\n");
}

// Covers the counts that reportConversion lists as missing: those of the foundation layers, the
// first fill layer and the rows placing new fill. The two must be changed together, or the message
// no longer tells what the option sets.
void setSubLayers(ProjectData& data, int count) {
    // The field holds a single-precision number, which represents every whole number up to 32767
    // exactly.
    const auto subLayers = static_cast<float>(count);
    for (int i = 1; i <= data.foundationLayerCount; ++i) data.foundationLayers[i].subLayers = subLayers;
    // The first fill layer gets its count whatever its thickness, unlike the rows from 2 on.
    data.fillSchedule[1].subLayers = subLayers;
    for (int i = 2; i <= data.printRowCount; ++i) {
        // Rows that place no fill keep their value, as they have no layer to divide.
        if (data.fillSchedule[i].thickness > 0) data.fillSchedule[i].subLayers = subLayers;
    }
}

int convert(const Arguments& arguments) {
    if (arguments.files.size() != 1) return wrongCall("convert takes one older-format file");
    std::optional<int> subLayers;
    if (arguments.subLayers) {
        // The option is checked before the file is read, so a mistyped count is reported as a
        // wrong call even when the file is bad too.
        subLayers = parseSubLayers(*arguments.subLayers);
        if (!subLayers) return wrongCall("--sublayers needs a whole number from 1 to 32767");
    }
    const std::string& fileName = arguments.files.front();
    ProjectData data;
    FileReport report;
    FileStatus status = fileOk;
    convertOlderFile(data, fileName, status, &report);
    if (status != fileOk) {
        // Findings mean the reading got as far as the check, so they are listed with status 1.
        // Without any, the reading itself failed, and only then is the file examined for another
        // kind.
        if (!report.findings.empty()) return refusal(fileName, status, report);
        const ApparentKind kind = apparentKindOfFile(fileName);
        const std::string hint = otherKindHint(fileName, true, kind);
        // The older reader takes any restart data for its own; of VOREN's only the hint is true.
        if (kind == ApparentKind::restartFile) return fileError(fileName, hint.substr(2));
        return fileError(fileName, report.problem + hint);
    }
    // Without a count the data are incomplete, so the command describes them, writes nothing and
    // returns 1. A script thus cannot take the report for a finished conversion.
    if (!subLayers) {
        reportConversion(fileName, data);
        return exitFailsCheck;
    }
    // Has to come before the write or render, because the older format does not supply these
    // counts.
    setSubLayers(data, *subLayers);
    status = fileOk;
    if (arguments.output) {
        writeFile(FileKind::data, data, *arguments.output, status, &report);
        return afterWrite(*arguments.output, status, report);
    }
    const std::string text = renderFile(FileKind::data, data, status, &report);
    if (status != fileOk) return refusal(fileName, status, report);
    return writeStandardOutput(text) ? exitPass : fileError("standard output", "cannot be written");
}

int dump(const Arguments& arguments) {
    if (arguments.files.size() != 1) return wrongCall("dump takes one file");
    if (arguments.output) return wrongCall("dump writes to standard output, so -o does not apply");
    const std::string& fileName = arguments.files.front();
    const LoadedFile file = loadEitherKind(fileName);
    // Only a file that could not be read stops the listing. One that fails the check is still
    // shown, which helps to find the value at fault.
    if (file.outcome == Outcome::unreadable) return fileError(fileName, file.report.problem);
    tellReadWarnings(fileName, file);
    std::printf("%s: %s\n", printable(fileName).c_str(), kindName(file.kind));
    if (file.kind == FileKind::restart) {
        dumpRestartFile(stdout, *file.data);
        return exitPass;
    }
    dumpDataFile(stdout, *file.data);
    if (file.outcome == Outcome::passes) {
        std::printf("\nCheck: passes\n");
        return exitPass;
    }
    std::printf("\nCheck: fails\n");
    // Goes to standard output, below the values it concerns, whereas a refused write lists its
    // findings on standard error.
    listFindings(stdout, file.report);
    return exitFailsCheck;
}

int report(const Arguments& arguments) {
    if (arguments.files.size() != 1) return wrongCall("report takes one file");
    const std::string& fileName = arguments.files.front();
    const LoadedFile file = loadEitherKind(fileName);
    // A failed check does not stop the report: the loaded file carries its findings into the page,
    // and the status stays 0 once the page is written.
    if (file.outcome == Outcome::unreadable)
        return fileError(fileName,
                         file.report.problem + otherKindHint(fileName, false, apparentKindOfFile(fileName)));
    // The paper follows the locale unless --paper overrides it below. Job and author become empty
    // texts when not given.
    ReportOptions options{.job = arguments.job.value_or(""),
                          .author = arguments.author.value_or(""),
                          .paper = localePaper(),
                          .madeOn = todaysDate(),
                          .version = KORVAST_VERSION,
                          .facts = readFileFacts(fileName)};
    if (arguments.paper) {
        // Both spellings of a4 are taken, but letter only in lower case. Any other text is a wrong
        // call, found before the page is rendered or an output file touched.
        if (*arguments.paper == "a4" || *arguments.paper == "A4") {
            options.paper = Paper::a4;
        } else if (*arguments.paper == "letter") {
            options.paper = Paper::letter;
        } else {
            return wrongCall("--paper takes a4 or letter, not '" + printable(*arguments.paper) + "'");
        }
    }
    const std::string page = renderReport(file, fileName, options);
    if (!arguments.output)
        return writeStandardOutput(page) ? exitPass : fileError("standard output", "cannot be written");
    std::string problem;
    if (saveFileWhole(*arguments.output, page, problem)) return exitPass;
    return fileError(*arguments.output, problem);
}

int exportJson(const Arguments& arguments) {
    if (arguments.files.size() != 1) return wrongCall("export takes one file");
    if (arguments.output) return wrongCall("export writes to standard output, so -o does not apply");
    const std::string& fileName = arguments.files.front();
    const LoadedFile file = loadEitherKind(fileName);
    if (file.outcome == Outcome::unreadable)
        return fileError(fileName,
                         file.report.problem + otherKindHint(fileName, false, apparentKindOfFile(fileName)));
    tellReadWarnings(fileName, file);
    std::string json;
    std::string problem;
    // The vrk:: is needed: inside this namespace the plain name finds only the command function
    // itself, which takes other arguments. A failure returns 2 before anything is printed.
    if (!vrk::exportJson(*file.data, file.kind, json, problem)) return fileError(fileName, problem);
    if (!writeStandardOutput(json)) return fileError("standard output", "cannot be written");
    // The JSON is already out by now even when the check fails. The findings then go to standard
    // error, so they do not mix with the JSON, and the status is 1.
    if (file.outcome == Outcome::passes) return exitPass;
    return refusal(fileName, fileUnusable, file.report);
}

int importJson(const Arguments& arguments) {
    if (arguments.files.size() != 1) return wrongCall("import takes one JSON file");
    const std::string& jsonName = arguments.files.front();
    // Refused before it is read, as importJson would refuse it read.
    std::error_code sizeError;
    // The overload with an error code does not throw. When no size can be had, such as for a
    // missing file, the code goes on and lets loadFileText give the reason.
    const std::uintmax_t size = std::filesystem::file_size(jsonName, sizeError);
    if (!sizeError) {
        if (std::string reason = jsonSizeRefusal(size); !reason.empty()) return fileError(jsonName, reason);
    }
    std::string json;
    FileStatus status = fileOk;
    FileReport report;
    if (!loadFileText(jsonName, json, status, &report)) return fileError(jsonName, report.problem);
    // Newly made for this call, because importJson expects data in which no value has been set
    // yet.
    const auto data = std::make_unique<ProjectData>();
    FileKind kind = FileKind::data;
    std::string problem;
    // The JSON itself says which kind it holds; the value set above is only a starting one. As in
    // the export, vrk:: reaches past the command of the same name.
    if (!vrk::importJson(json, *data, kind, problem)) return fileError(jsonName, problem);
    // Being well-formed JSON does not mean passing the data check; that happens in this call,
    // which names the JSON file in a refusal when writing to standard output.
    return writeAsSaved(*data, kind, arguments, jsonName);
}

int diff(const Arguments& arguments) {
    // The number of files is not tested here; the whole list goes to diffFiles, whose result
    // becomes the exit status.
    if (arguments.output) return wrongCall("diff writes no file, so -o does not apply");
    return diffFiles(arguments.files);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return wrongCall("no command given");
    const std::string command = argv[1];
    if (command == "--help" || command == "-h") {
        std::fputs(usage, stdout);
        return exitPass;
    }
    if (command == "--version") {
        std::printf("vrk (KORVAST) %s\n", KORVAST_VERSION);
        return exitPass;
    }
    // Branches off before the common parsing, as table takes options such as --material and --set
    // that parseArguments would refuse as unknown.
    if (command == "table") return vrk::table(argc, argv);
    using Command = int (*)(const Arguments&);
    // Stays null when no name below matches, which is how an unknown command is noticed.
    Command run = nullptr;
    if (command == "check") run = check;
    if (command == "format") run = format;
    if (command == "convert") run = convert;
    if (command == "dump") run = dump;
    if (command == "report") run = report;
    // The name stands for two functions here, the command and the one declared in vrk. The type of
    // run selects the one taking Arguments, and the same holds for importJson.
    if (command == "export") run = exportJson;
    if (command == "import") run = importJson;
    if (command == "diff") run = diff;
    // Tested before the arguments are parsed, so a mistyped command is reported as such and not as
    // an unknown option of it.
    if (!run) return wrongCall("unknown command '" + command + "'");
    std::string error;
    const std::optional<Arguments> arguments = parseArguments(argc, argv, command, error);
    if (!arguments) return wrongCall(error);
    return run(*arguments);
}
