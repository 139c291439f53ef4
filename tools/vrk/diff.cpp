#include "diff.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "data/field_catalogue.h"
#include "text/text.h"

namespace vrk {

using namespace korvast;

namespace {

// The title line is the first line of every file KORVAST writes.
constexpr ValuePlace titlePlace{1, 100};

// The keys of the values a reading took from the file, ordered, with where each was read.
using KeyIndex = std::vector<std::pair<std::uint64_t, std::size_t>>;

KeyIndex byKey(const ProjectData& data) {
    KeyIndex keys;
    keys.reserve(data.valueOrigins.size());
    for (std::size_t i = 0; i < data.valueOrigins.size(); ++i)
        keys.emplace_back(fieldKey(data.valueOrigins[i].at), i);
    // Pairs sort by key and then by index, the order the binary search in find needs.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The value `at` as data read it, found first where the same layout would put it.
const NotedOrigin* find(const ProjectData& data, const KeyIndex& keys, FieldAt at, std::size_t likelyAt) {
    const std::uint64_t key = fieldKey(at);
    // With equal layouts the value has the same index in both files and no search is needed. The
    // bound is tested first because the files may hold different numbers of values.
    if (likelyAt < data.valueOrigins.size() && fieldKey(data.valueOrigins[likelyAt].at) == key)
        return &data.valueOrigins[likelyAt];
    // Index 0 is the smallest there is, so the search stops at the first entry with this key.
    const auto found = std::lower_bound(keys.begin(), keys.end(), std::pair{key, std::size_t{0}});
    // For an absent key lower_bound gives the next larger one or the end, hence both tests. The
    // pointer refers into data.valueOrigins, and keys must have been built from that same data.
    return found != keys.end() && found->first == key ? &data.valueOrigins[found->second] : nullptr;
}

ValuePlace placeOf(const NotedOrigin& value) { return {value.origin.line, value.origin.card}; }

void compareTitleLines(const ProjectData& first, const ProjectData& second, std::vector<Difference>& out) {
    // The title and the option are compared through their own members instead of valueOrigins,
    // with one fixed place for both files. The quotes let an empty title show as ''.
    if (first.title != second.title) {
        out.push_back(
            {{FieldId::title}, "'" + first.title + "'", "'" + second.title + "'", titlePlace, titlePlace});
    }
    if (first.continuationOption != second.continuationOption) {
        out.push_back({{FieldId::continuationOption},
                       std::to_string(first.continuationOption),
                       std::to_string(second.continuationOption),
                       titlePlace,
                       titlePlace});
    }
}

// The material at place m, by its identification number as the file holds it.
std::string materialName(const ProjectData& data, FileKind kind, int m) {
    // Outside a restart file the foundation materials come first: with a count of 2, places 1 and
    // 2 are foundation materials and place 3 is dredged fill. A restart file's materials are named
    // without looking at the count.
    const char* what = kind == FileKind::restart           ? "new dredged fill material "
                       : m <= data.foundationMaterialCount ? "compressible foundation material "
                                                           : "dredged fill material ";
    return what + shown(data.materials[m].materialId);
}

// Who a value belongs to: "materials: dredged fill material 21, point 4".
std::string ownerOf(FieldAt at, const ProjectData& data, FileKind kind) {
    using enum FieldId;
    switch (fieldEntry(at.id).dataCard) {
        case DataCard::title: return "problem description";
        case DataCard::executionOption: return "execution data";
        case DataCard::incompressibleFoundation: return "incompressible foundation";
        // Both counts share this card, so the field itself decides the owner.
        case DataCard::counts: return at.id == foundationLayerCount ? "foundation layers" : "materials";
        case DataCard::foundationLayer: return "foundation layers: layer " + std::to_string(at.index);
        case DataCard::material: return "materials: " + materialName(data, kind, at.index);
        case DataCard::tablePoint:
            return "materials: " + materialName(data, kind, at.index) + ", point " + std::to_string(at.row);
        case DataCard::printTimeCount: return "print times";
        case DataCard::printTime:
            // The index runs one ahead of the number shown: index 2 is layer 1 in a restart file
            // and print time 1 otherwise, where index 1 is the first dredged fill layer.
            if (kind == FileKind::restart) return "new dredged fill: layer " + std::to_string(at.index - 1);
            if (at.index == 1) return "dredged fill: first dredged fill layer";
            return "print times: print time " + std::to_string(at.index - 1);
        case DataCard::desiccation:
        case DataCard::last: return "desiccation";
        case DataCard::month: return std::string("climate: ") + monthName(at.index);
        case DataCard::none: return "new dredged fill";
    }
    return {};
}

std::string placeText(ValuePlace place) {
    return "line " + std::to_string(place.line) + ", card " + std::to_string(place.card);
}

}  // namespace

std::vector<Difference> compareFiles(const ProjectData& first, const ProjectData& second) {
    // Files of one kind read their values in one order, so most are found at
    // the same place in both; each file holds a value once.
    std::vector<Difference> out;
    // Runs first so that title differences head the list.
    compareTitleLines(first, second, out);
    const KeyIndex firstKeys = byKey(first);
    const KeyIndex secondKeys = byKey(second);
    // This pass settles every noted value of the first file, whether it is equal, changed or
    // absent from the second.
    for (std::size_t i = 0; i < first.valueOrigins.size(); ++i) {
        const NotedOrigin& value = first.valueOrigins[i];
        const NotedOrigin* other = find(second, secondKeys, value.at, i);
        // The values read are compared, not their places, so a value that only moved to another
        // line is no difference.
        if (other && other->origin.value == value.origin.value) continue;
        out.push_back({value.at, shownValue(value.at.id, value.origin.value),
                       other ? shownValue(value.at.id, other->origin.value) : "none", placeOf(value),
                       other ? placeOf(*other) : ValuePlace{}});
    }
    // Only values the first file lacks are added here; those in both were judged above and would
    // otherwise be listed twice. They follow the first file's differences, in the second file's
    // order.
    for (std::size_t i = 0; i < second.valueOrigins.size(); ++i) {
        const NotedOrigin& value = second.valueOrigins[i];
        if (find(first, firstKeys, value.at, i)) continue;
        out.push_back({value.at, "none", shownValue(value.at.id, value.origin.value), {}, placeOf(value)});
    }
    return out;
}

std::string describeDifference(const Difference& difference, const ProjectData& first,
                               const ProjectData& second, FileKind kind) {
    // Named as the file that holds the value names it, the first where both do.
    const ProjectData& owner = difference.first.line > 0 ? first : second;
    // first and second must be given in the same order as to compareFiles, or the owner's name
    // would be looked up in the wrong file.
    std::string text = ownerOf(difference.at, owner, kind) + ", " + fieldWords(difference.at.id) + ": " +
                       difference.before + " \u2192 " + difference.after + ", ";
    const ValuePlace& a = difference.first;
    const ValuePlace& b = difference.second;
    if (a.line == 0 || b.line == 0) return text + placeText(a.line > 0 ? a : b);
    if (a.line == b.line && a.card == b.card) return text + placeText(a);
    return text + placeText(a) + " \u2192 " + placeText(b);
}

int diffFiles(const std::vector<std::string>& files) {
    if (files.size() != 2) return wrongCall("diff takes two files");
    LoadedFile loaded[2];
    // The files are loaded in turn, and the first that cannot be read ends the comparison.
    // Warnings of the reading are told before any difference is printed.
    for (int i = 0; i < 2; ++i) {
        loaded[i] = loadEitherKind(files[i]);
        // Data that fail the check are compared all the same: they were read whole.
        if (loaded[i].outcome == Outcome::unreadable) return fileError(files[i], loaded[i].report.problem);
        tellReadWarnings(files[i], loaded[i]);
    }
    const FileKind kind = loaded[0].kind;
    // The same field is named differently in a restart file, and one kind is used to describe both
    // files below, so a mixed pair is turned away.
    if (loaded[1].kind != kind) {
        return fileError(files[1], std::string("a ") + kindName(loaded[1].kind) + ", not a " +
                                        kindName(kind) + " as " + files[0] + " is");
    }
    const ProjectData& first = *loaded[0].data;
    const ProjectData& second = *loaded[1].data;
    const std::vector<Difference> differences = compareFiles(first, second);
    for (const Difference& difference : differences) {
        // Titles come straight from the files, so the whole line is escaped just before it is
        // printed.
        std::printf("%s\n", escapeUnprintable(describeDifference(difference, first, second, kind)).c_str());
    }
    // The status tells a script the result: 0 when no value differs, 1 when at least one does.
    return differences.empty() ? 0 : 1;
}

}  // namespace vrk
