/*
 * Turns the data of a file into JSON text and back, both ways driven by the same field lists, so
 * that reading demands the members that writing produces. partsOf gives the members of the top
 * object in the file's order, and exportJson builds the text from them as strings. importJson
 * checks the size, lets CheckedBuilder make the JSON tree and note numbers out of range, then has
 * Importer copy the tree into ProjectData. Order matters there: an array is checked against a
 * count that must already have been read. Refusals are thrown as ImportError and end as the
 * problem text.
 */
#include "json_exchange.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <map>
#include <span>
#include <vector>

#include "data/field_catalogue.h"
#include "data/file_formats.h"
#include "data/title_rule.h"
#include "data/units.h"
#include "text/number_text.h"
#include "text/text.h"

namespace vrk {

using namespace korvast;
using nlohmann::json;

namespace {

using enum FieldId;

// The arrays and objects of the JSON, each a part of the file.
enum class Group { foundationLayers, materials, firstFillLayer, printTimes, months, newFillLayers };

// The names belong to the JSON's format. Export writes them and import looks them up, so after a
// change JSON written before it would be refused for an unknown member.
const char* groupName(Group group) {
    switch (group) {
        case Group::foundationLayers: return "foundationLayers";
        case Group::materials: return "materials";
        case Group::firstFillLayer: return "firstFillLayer";
        case Group::printTimes: return "printTimes";
        case Group::months: return "months";
        case Group::newFillLayers: return "newFillLayers";
    }
    return "";
}

// A member of the top object: a value or a group.
struct Part {
    // Has no meaning when isGroup is set, just as group has none when it is not.
    FieldId field;
    bool isGroup = false;
    Group group = Group::months;
};

// The group a value of a repeated card stands in; false for a card the file holds once.
bool groupOf(FieldAt at, FileKind kind, Group& group) {
    switch (fieldEntry(at.id).dataCard) {
        case DataCard::foundationLayer: group = Group::foundationLayers; return true;
        // Table points share the group of their material, as the JSON nests them inside it.
        case DataCard::material:
        case DataCard::tablePoint: group = Group::materials; return true;
        case DataCard::printTime:
            // One kind of card feeds three groups: row 1 is the first fill layer, and later rows
            // are new layers in a restart data file and print times in a data file.
            group = at.index == 1                  ? Group::firstFillLayer
                    : kind == FileKind::restart ? Group::newFillLayers
                                                : Group::printTimes;
            return true;
        case DataCard::month: group = Group::months; return true;
        default: return false;
    }
}

// The members in the file's order: each value of a card held once, and a
// group where the file holds the first of its cards.
std::vector<Part> partsInFileOrder(FileKind kind) {
    std::vector<Part> parts;
    // Fields of one card follow one another, so a group is added only when the last part is not
    // that same group. Of three month fields in a row, the first adds months and the other two
    // find it at the back.
    for (const FieldAt at : fileFields(kind, everyCardOnce(kind))) {
        Group group{};
        if (!groupOf(at, kind, group)) {
            parts.push_back({at.id});
        } else if (parts.empty() || !parts.back().isGroup || parts.back().group != group) {
            // title merely fills the field, which nobody reads in a group.
            parts.push_back({title, true, group});
        }
    }
    return parts;
}

// These lists are asked for the data file but serve both kinds: a restart's materials and layers
// are written and read with the same fields. They may be filled before main starts, so fieldsOf
// must not need an object of another source file that is itself built at run time.
const std::vector<FieldId> layerFields = fieldsOf(FileKind::data, DataCard::foundationLayer, {}, 1);
const std::vector<FieldId> materialFields = fieldsOf(FileKind::data, DataCard::material, {}, 1);
const std::vector<FieldId> pointFields = fieldsOf(FileKind::data, DataCard::tablePoint, {}, 1);
const std::vector<FieldId> monthFields = fieldsOf(FileKind::data, DataCard::month, {}, 1);
// A schedule row's values, and those only a row placing fill holds.
const std::vector<FieldId> printTimeFields =
    placedFillOnly(fieldsOf(FileKind::data, DataCard::printTime, {}, 2), false);
const std::vector<FieldId> placedFillFields =
    placedFillOnly(fieldsOf(FileKind::data, DataCard::printTime, {}, 2), true);
const std::vector<FieldId> firstFillFields = fieldsOf(FileKind::data, DataCard::printTime, {}, 1);
constexpr const char* pointsName = "points";
constexpr const char* kindMember = "kind";
constexpr const char* unitsMember = "units";
// New layers start in row 2, so the schedule takes one fewer than it has rows.
constexpr int maxNewFillLayers = maxScheduleRows - 1;

std::span<const Part> partsOf(FileKind kind) {
    // Built once on first use and kept until the program ends, which is what lets a span of it be
    // returned.
    static const std::vector<Part> dataParts = partsInFileOrder(FileKind::data);
    static const std::vector<Part> restartParts = partsInFileOrder(FileKind::restart);
    if (kind == FileKind::data) return dataParts;
    return restartParts;
}

// The fields of a kind's file that have a unit, each once, in the file's order.
std::vector<FieldId> fieldsWithUnit(FileKind kind) {
    std::vector<FieldId> fields;
    for (const FieldAt at : fileFields(kind, everyCardOnce(kind)))
        if (fieldEntry(at.id).unit != UnitKind::none && std::ranges::find(fields, at.id) == fields.end())
            fields.push_back(at.id);
    return fields;
}

int materialCount(const ProjectData& data, FileKind kind) {
    if (kind == FileKind::restart) return data.newFillMaterialCount;
    // Import takes counts from -32768 to 32767, so this sum stays far inside an int. One negative
    // count can lower it: -1 and 4 make 3.
    return data.foundationMaterialCount + data.fillMaterialCount;
}

// The values of the largest data a file can hold: a data file's (a restart
// data file holds fewer).
std::uintmax_t mostValues() {
    // Each group is taken at full capacity, with each later schedule row placing fill. The parts
    // include the groups themselves, so each adds one value more, room for its name and brackets.
    return partsOf(FileKind::data).size() + maxFoundationLayers * layerFields.size() +
           maxMaterials * (materialFields.size() + maxTableRows * pointFields.size()) +
           firstFillFields.size() +
           (maxScheduleRows - 1) * (printTimeFields.size() + placedFillFields.size()) +
           monthCount * monthFields.size();
}
// A value on a line of its own: a name of up to 32 characters, the longest
// number text, punctuation and 10 levels of 8 blanks' indentation, with room
// to spare; and a title of the longest kind, each character written as a
// surrogate pair ("\ud83d\ude00").
constexpr std::uintmax_t bytesPerValue = 192;
// Each half of a surrogate pair is an escape of 6 bytes, hence 12 for one character.
constexpr std::uintmax_t titleBytes = longestTitle * 12;

// ---- Writing ----

// Shortest text that reads back as the same single. A negative zero keeps
// its point: JSON readers take "-0" for the integer 0.
std::string singleText(float number) {
    // Both zeros compare equal to 0, so the sign bit has to tell them apart.
    if (number == 0 && std::signbit(number)) return "-0.0";
    char text[32];
    // Without a precision to_chars picks the shortest exact text, which fits easily into 32
    // characters. It writes no terminating zero, so the string is made from the two ends.
    const auto end = std::to_chars(text, text + sizeof text, number).ptr;
    return std::string(text, end);
}

// Nothing is escaped here, so it suits only the program's own names and words; text from a file
// goes through asciiString.
std::string quoted(const char* name) { return std::string("\"") + name + "\""; }

// Escaped down to printable ASCII, as everything vrk shows of a file: the
// text may reach a terminal. Throws for bytes that are not UTF-8.
std::string asciiString(const std::string& text) {
    // dump throws on bytes that are not UTF-8, and exportJson turns that into its problem text.
    std::string escaped = json(text).dump(-1, ' ', true);
    // The delete character is ASCII but not printable, so any still present is escaped here. The
    // replacement holds no such character, so the search moves on and ends.
    for (std::size_t at = 0; (at = escaped.find('\x7f', at)) != std::string::npos;)
        escaped.replace(at, 1, "\\u007f");
    return escaped;
}

std::string valueText(const ProjectData& data, FieldAt at) {
    const double number = fieldValue(data, at);
    if (fieldEntry(at.id).kind == FieldKind::count) return std::to_string(static_cast<int>(number));
    // Narrowed back to a single before it is written: a stored 0.1 comes out as 0.1, where the
    // double would give 0.10000000149011612.
    return singleText(static_cast<float>(number));
}

// text goes in as it is and must already be valid JSON: a number, a quoted string or a finished
// block.
std::string member(const char* name, const std::string& text) { return quoted(name) + ": " + text; }

using Items = std::vector<std::string>;

void addFields(Items& items, const ProjectData& data, std::span<const FieldId> fields, int index,
               int row = 0) {
    for (FieldId id : fields) items.push_back(member(fieldName(id), valueText(data, {id, index, row})));
}

// Items one to a line at `depth`, or all on one line.
std::string block(const Items& items, int depth, char open, char close) {
    // The braces make a string of these two characters, so a group without elements is written as
    // "[]".
    if (items.empty()) return {open, close};
    // Items stand one level further in than the closing bracket: at depth 1 they have 4 blanks and
    // the bracket 2. The opening bracket gets none, since it follows a member's name or an
    // indentation already written.
    const std::string inner(2 * (depth + 1), ' ');
    std::string text(1, open);
    for (std::size_t i = 0; i < items.size(); ++i)
        text += "\n" + inner + items[i] + (i + 1 < items.size() ? "," : "");
    return text + "\n" + std::string(2 * depth, ' ') + close;
}

std::string line(const Items& items) {
    std::string text = "{";
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + items[i];
    return text + "}";
}

std::string fieldsLine(const ProjectData& data, std::span<const FieldId> fields, int index) {
    Items items;
    addFields(items, data, fields, index);
    return line(items);
}

std::string printTimeLine(const ProjectData& data, int row) {
    Items items;
    addFields(items, data, printTimeFields, row);
    // readPrintTimes makes the same test on the way back, so the fill's members are written just
    // for the rows where import demands them.
    if (data.fillSchedule[row].thickness > 0) addFields(items, data, placedFillFields, row);
    return line(items);
}

std::string materialBlock(const ProjectData& data, int m, int depth) {
    Items items;
    addFields(items, data, materialFields, m);
    Items points;
    // Cut to the table's capacity so that the loop stays inside the array.
    const int rows = std::min(data.materials[m].rowsInUse(), maxTableRows);
    for (int r = 1; r <= rows; ++r) {
        Items point;
        addFields(point, data, pointFields, m, r);
        points.push_back(line(point));
    }
    // The points are a member of the material's block and so go one level deeper. With the
    // material at depth 2 its members have 6 blanks and its points 8.
    items.push_back(member(pointsName, block(points, depth + 1, '[', ']')));
    return block(items, depth, '{', '}');
}

std::string groupText(const ProjectData& data, FileKind kind, Group group) {
    Items items;
    switch (group) {
        case Group::foundationLayers:
            // The clamp works at both ends: a negative count gives an empty array, and one that is
            // too large stops at the last element the data can hold.
            for (int i = 1; i <= std::clamp<int>(data.foundationLayerCount, 0, maxFoundationLayers); ++i)
                items.push_back(fieldsLine(data, layerFields, i));
            break;
        case Group::materials:
            for (int m = 1; m <= std::clamp(materialCount(data, kind), 0, maxMaterials); ++m)
                items.push_back(materialBlock(data, m, 2));
            break;
        // An object and not an array, as there is just one such layer.
        case Group::firstFillLayer: return fieldsLine(data, firstFillFields, 1);
        case Group::printTimes:
            // printRowCount includes row 1, so a count of 4 writes three elements, rows 2 to 4.
            for (int i = 2; i <= std::clamp<int>(data.printRowCount, 0, maxScheduleRows); ++i)
                items.push_back(printTimeLine(data, i));
            break;
        case Group::months:
            for (int month = 1; month <= monthCount; ++month)
                items.push_back(fieldsLine(data, monthFields, month));
            break;
        case Group::newFillLayers:
            // newFillLayerCount leaves row 1 out, unlike printRowCount, hence the + 1: three
            // layers are rows 2 to 4.
            for (int i = 2; i <= std::clamp<int>(data.newFillLayerCount, 0, maxNewFillLayers) + 1; ++i)
                items.push_back(printTimeLine(data, i));
            break;
    }
    return block(items, 1, '[', ']');
}

// The system of units and each field's unit in it, in words: derived from the
// values (the unit weight of water), for a reader of the JSON only.
std::string unitsText(const ProjectData& data, FileKind kind) {
    // The same choice as fileUnitSystem makes for the printed dump; the two must stay in step, or
    // dump and JSON would name different units for one file.
    const UnitSystem system = kind == FileKind::restart ? UnitSystem::unknown : unitSystemOf(data);
    Items fieldUnits;
    for (const FieldId id : fieldsWithUnit(kind))
        fieldUnits.push_back(
            member(fieldName(id), quoted(shownUnitWords(fieldEntry(id).unit, system).c_str())));
    const std::string systemName = system == UnitSystem::unknown ? "unknown" : systemWords(system);
    return block(
        {member("system", quoted(systemName.c_str())), member("fieldUnits", block(fieldUnits, 2, '{', '}'))},
        1, '{', '}');
}

// ---- Reading ----

struct ImportError {
    // Names the place as a reader of the JSON would look for it, counting from 0:
    // "materials[1].points[0]" is the first point of the second material.
    std::string path;
    std::string reason;
};

[[noreturn]] void refuse(const std::string& path, const std::string& reason) {
    // ImportError has no base class, so a handler for library or standard exceptions does not
    // catch it; importJson has one of its own.
    throw ImportError{path, reason};
}

std::string memberPath(const std::string& path, const std::string& name) {
    // At the top there is no path yet, and the name stands without a leading dot.
    return path.empty() ? name : path + "." + name;
}
std::string elementPath(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Number texts a single cannot hold, by the path of their member: what a
// text names is judged from the text, since one below the smallest double
// reads as 0.
struct RangeRefusal {
    // The number as it was written, to be quoted in a refusal.
    std::string text;
    std::string reason;
};
using RangeRefusals = std::map<std::string, RangeRefusal>;

// Far above the five levels of an export; each level costs memory.
constexpr std::size_t deepestNesting = 100;

// Builds the JSON value as the library's own parser would, refusing on the way
// what that parser settles silently or at any cost: a member named twice (it
// keeps the last) and a nesting deeper than any export. Notes every number
// whose text a single cannot hold.
class CheckedBuilder {
public:
    // From here to parse_error stand the calls json::sax_parse makes as it meets each piece of the
    // text. The library fixes their names and signatures, and returning true tells it to go on.
    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(json::number_integer_t value) { return add(value); }
    // Integers need no range check: up to 64 bits they stay below 1.9e19, far inside a single's
    // 3.4e38. Longer ones reach number_float instead.
    bool number_unsigned(json::number_unsigned_t value) { return add(value); }
    bool number_float(json::number_float_t value, const std::string& text) {
        // Begun before path() is asked, so the note is filed under this element and not the one
        // before. Calling add afterwards would count the element twice, which is why place is
        // called directly.
        beginElement();
        // Noted and not thrown, because Importer knows the field and can give a more fitting
        // reason, such as a count that is not whole.
        if (std::string reason = singleRangeRefusal(text); !reason.empty())
            rangeRefusals_[path()] = {text, std::move(reason)};
        place(value);
        return true;
    }
    bool string(std::string& value) { return add(std::move(value)); }
    bool binary(json::binary_t& value) { return add(std::move(value)); }
    bool start_object(std::size_t) { return open(json::object(), false); }
    bool start_array(std::size_t) { return open(json::array(), true); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(std::string& name) {
        Frame& top = frames_.back();
        // Set before the check, so that path() names the repeated member itself.
        top.key = name;
        if (top.container->contains(name)) refuse(path(), "member given twice");
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        // The template keeps the error's own type, where a base class parameter would cut the copy
        // thrown down to that base. importJson catches it as a json::exception.
        throw error;
    }

    json& root() { return root_; }
    const RangeRefusals& rangeRefusals() const { return rangeRefusals_; }

private:
    struct Frame {
        // Points into the tree that root_ owns, so the builder must not be copied or moved while a
        // container is open.
        json* container;
        bool isArray = false;
        std::size_t index = 0;  // elements begun
        // The member last named, used when the container is an object.
        std::string key;
    };
    void beginElement() {
        if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
    }
    // Only the innermost open container grows, so the frames' pointers hold.
    json& place(json value) {
        // With nothing open, the value is the whole document. The reference returned must lead
        // into the tree, because open keeps its address as the next container.
        if (frames_.empty()) return root_ = std::move(value);
        Frame& top = frames_.back();
        if (top.isArray) {
            top.container->push_back(std::move(value));
            return top.container->back();
        }
        return (*top.container)[top.key] = std::move(value);
    }
    bool add(json value) {
        beginElement();
        place(std::move(value));
        return true;
    }
    bool open(json container, bool isArray) {
        beginElement();
        // Counts the containers already open, so the 100th still opens and the 101st is refused.
        if (frames_.size() == deepestNesting)
            refuse(path(), "nested deeper than " + std::to_string(deepestNesting) +
                               " levels of arrays and objects (an export nests 5)");
        // place runs while the parent is still the innermost frame, so the new container lands
        // inside it; only then does its own frame go on top.
        frames_.push_back(Frame{&place(std::move(container)), isArray, 0, {}});
        return true;
    }
    bool close() {
        frames_.pop_back();
        return true;
    }
    // Where the element being read stands.
    std::string path() const {
        std::string text;
        // index counts the elements begun, so the first one has index 1 and shows as [0]. An
        // element must therefore be begun before its path is asked for, or index - 1 would wrap
        // around at the start of an array.
        for (const Frame& frame : frames_)
            text = frame.isArray ? elementPath(text, frame.index - 1) : memberPath(text, frame.key);
        return text;
    }

    json root_;
    std::vector<Frame> frames_;
    RangeRefusals rangeRefusals_;
};

std::string typeOf(const json& value) {
    if (value.is_null()) return "null";
    // "an object" and "an array", but "a string", "a number" and "a boolean".
    return std::string(value.is_object() || value.is_array() ? "an " : "a ") + value.type_name();
}

const json& objectAt(const json& value, const std::string& path) {
    if (!value.is_object()) refuse(path, "must be an object, not " + typeOf(value));
    return value;
}

// The members an object may hold: exactly these.
void expectMembers(const json& object, const std::string& path, const std::vector<std::string>& names) {
    // Unknown names are looked for first, so a misspelt member is reported as it was written and
    // not as the right one missing.
    for (const auto& [name, value] : object.items()) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            refuse(memberPath(path, name), "unknown member");
    }
    // Once this loop has passed, object.at() finds each of the names, and the readers rely on
    // that.
    for (const std::string& name : names) {
        if (!object.contains(name)) refuse(memberPath(path, name), "missing");
    }
}

std::vector<std::string> namesOf(std::span<const FieldId> fields) {
    std::vector<std::string> names;
    for (FieldId id : fields) names.push_back(fieldName(id));
    return names;
}

// A number a single can hold (rangeRefusals judged the rest). The shortest
// text of a single can stand just above the largest single and still read
// back as it.
float asSingle(double number) {
    // The largest single is about 3.40282347e38, but its shortest text, 3.4028235e+38, reads as a
    // slightly larger double. Such a number is set to the largest single, with its sign, and the
    // cast is left to numbers inside the range.
    constexpr double largest = std::numeric_limits<float>::max();
    return std::fabs(number) > largest ? std::copysign(std::numeric_limits<float>::max(), number)
                                       : static_cast<float>(number);
}

// The array `name` of object, of as many elements as `count` says.
// shownCount is the count as given, when it is not a whole number.
const json& arrayOf(const json& object, const std::string& path, const char* name, int count, int capacity,
                    const char* countName, const char* elements, const std::string& shownCount = {}) {
    const std::string where = memberPath(path, name);
    const json& value = object.at(name);
    if (!value.is_array()) refuse(where, "must be an array, not " + typeOf(value));
    // Tested before the number of elements, so that a count beyond the capacity is reported at the
    // count's own member even if the array matches it.
    if (count > capacity) {
        refuse(memberPath(path, countName), (shownCount.empty() ? std::to_string(count) : shownCount) + " " +
                                                elements + " are more than the " + std::to_string(capacity) +
                                                " the data can hold");
    }
    // A negative count asks for an empty array.
    const std::size_t expected = std::max(count, 0);
    if (value.size() != expected) {
        refuse(where, std::to_string(value.size()) + (value.size() == 1 ? " element" : " elements") +
                          ", where " + countName + " says " + std::to_string(expected));
    }
    // The array now has no more elements than the capacity, so callers may use its size as the
    // bound when they store.
    return value;
}

class Importer {
public:
    Importer(ProjectData& data, FileKind kind, const RangeRefusals& rangeRefusals)
        : data_(data), kind_(kind), rangeRefusals_(rangeRefusals) {}

    void read(const json& root) {
        std::vector<std::string> names{kindMember};
        for (const Part& part : partsOf(kind_))
            names.push_back(part.isGroup ? groupName(part.group) : fieldName(part.field));
        // Derived from the values, the units tell the importer nothing; whatever they say, the values decide.
        if (root.contains(unitsMember)) names.push_back(unitsMember);
        // The whole set of members is checked before the first value is stored.
        expectMembers(root, "", names);
        // The file's order puts values into data_ as it goes, and readGroup takes its counts from
        // there, so a count has to come before its group.
        for (const Part& part : partsOf(kind_)) {
            if (part.isGroup) {
                readGroup(root, part.group);
            } else {
                readField(root, "", {part.field});
            }
        }
        // kind_ comes from the JSON's kind member and this digit from the data. They must agree,
        // which can be tested only after the digit has been read.
        if (!readsFileKindDigit(kind_, data_.fileKind)) {
            refuse(fieldName(fileKind), std::to_string(data_.fileKind) + " is not the file kind of a " +
                                            kindName(kind_) + " (a digit from 1 to 9 but " +
                                            std::to_string(otherKindDigit(kind_)) + ")");
        }
    }

private:
    void readField(const json& object, const std::string& path, FieldAt at) {
        const FieldEntry& entry = fieldEntry(at.id);
        const std::string where = memberPath(path, entry.name);
        const json& value = object.at(entry.name);
        if (entry.kind == FieldKind::text) {
            if (!value.is_string()) refuse(where, "must be a string, not " + typeOf(value));
            // Stored before it is judged; a refusal gives up the whole import anyway.
            data_.title = value.get<std::string>();
            if (std::string reason = titleRefusal(fromUtf8(data_.title)); !reason.empty())
                refuse(where, reason);
            return;
        }
        if (!value.is_number()) refuse(where, "must be a number, not " + typeOf(value));
        const double number = value.get<double>();
        // The lookup works because where and CheckedBuilder::path are both spelled by memberPath
        // and elementPath. If one were built differently, a number out of range would go
        // unnoticed.
        const auto rangeRefusal = rangeRefusals_.find(where);
        const bool outOfRange = rangeRefusal != rangeRefusals_.end();
        // The text as written, since 1e-400 has become 0 in the tree and would be quoted as such.
        const std::string shown = outOfRange ? rangeRefusal->second.text : value.dump();
        switch (entry.kind) {
            case FieldKind::count:
                // 2.5 fails the first test. 1e-400 has become 0, which looks whole, so a zero
                // noted as out of range is refused as well; 1e300 is whole and falls to the next
                // test.
                if (std::trunc(number) != number || (outOfRange && number == 0))
                    refuse(where, shown + " is not a whole number");
                if (!fieldCanHold(entry.kind, number))
                    refuse(where, shown + " does not fit a count (-32768 to 32767)");
                // Returns without the range test below, as nothing out of range gets here: the
                // tiny numbers fail the first test above and the huge ones the second.
                setFieldValue(data_, at, number);
                return;
            case FieldKind::identification:
                if (!fieldCanHold(entry.kind, number))
                    refuse(where, shown + " has more than the 7 digits of an identification number");
                break;
            default: break;
        }
        // Comes last so that counts and identification numbers can give their own, more telling
        // reasons first.
        if (outOfRange) refuse(where, rangeRefusal->second.reason);
        setFieldValue(data_, at, asSingle(number));
    }

    void readFields(const json& object, const std::string& path, std::span<const FieldId> fields, int index,
                    int row = 0) {
        for (FieldId id : fields) readField(object, path, {id, index, row});
    }

    // Each element an object of exactly these fields.
    const json& element(const json& array, const std::string& path, std::size_t i,
                        const std::vector<std::string>& names) {
        const std::string where = elementPath(path, i);
        // Checked to be an object before its members are looked at, so the refusal names the
        // element itself.
        const json& object = objectAt(array[i], where);
        expectMembers(object, where, names);
        return object;
    }

    void readRows(const json& root, Group group, int count, int capacity, const char* countName,
                  const char* elements, std::span<const FieldId> fields, int firstIndex) {
        const char* name = groupName(group);
        const json& rows = arrayOf(root, "", name, count, capacity, countName, elements);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const json& row = element(rows, name, i, namesOf(fields));
            // firstIndex turns the array's places into the data's: with 1, element 0 is stored as
            // layer or month 1.
            readFields(row, elementPath(name, i), fields, firstIndex + static_cast<int>(i));
        }
    }

    void readMaterials(const json& root) {
        const char* name = groupName(Group::materials);
        const bool isData = kind_ == FileKind::data;
        // The reader takes at most the capacity beside a negative foundation count; the check then refuses.
        const json& materials =
            arrayOf(root, "", name, materialCount(data_, kind_), maxMaterials,
                    isData ? "foundationMaterialCount + fillMaterialCount" : fieldName(newFillMaterialCount),
                    "materials");
        std::vector<std::string> names = namesOf(materialFields);
        names.push_back(pointsName);
        for (std::size_t i = 0; i < materials.size(); ++i) {
            // Messages count from 0 and the data from 1, so "materials[0]" is stored as material
            // 1.
            const int m = static_cast<int>(i) + 1;
            const std::string where = elementPath(name, i);
            const json& material = element(materials, name, i, names);
            // The material's own values go first, because rowsInUse, asked next, needs them in
            // data_.
            readFields(material, where, materialFields, m);
            const json& points =
                arrayOf(material, where, pointsName, data_.materials[m].rowsInUse(), maxTableRows,
                        fieldName(tableRows), "points", material.at(fieldName(tableRows)).dump());
            for (std::size_t r = 0; r < points.size(); ++r) {
                const std::string pointPath = elementPath(memberPath(where, pointsName), r);
                const json& point = objectAt(points[r], pointPath);
                expectMembers(point, pointPath, namesOf(pointFields));
                readFields(point, pointPath, pointFields, m, static_cast<int>(r) + 1);
            }
        }
    }

    // Rows 2 on of the schedule: print times, or a restart's new fill layers.
    void readPrintTimes(const json& root, Group group, int count, int capacity, const char* countName) {
        const char* name = groupName(group);
        const json& rows = arrayOf(root, "", name, count, capacity, countName,
                                   group == Group::printTimes ? "print times" : "layers");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Element 0 goes into row 2, as row 1 belongs to the first fill layer.
            const int index = static_cast<int>(i) + 2;
            const std::string where = elementPath(name, i);
            // element() cannot be used here, because it wants the full list of members, which
            // depends on the thickness read first.
            const json& row = objectAt(rows[i], where);
            // Whether the row places fill decides which members it holds.
            if (!row.contains(fieldName(fillThickness)))
                refuse(memberPath(where, fieldName(fillThickness)), "missing");
            readField(row, where, {fillThickness, index});
            // Judged from the stored value, as printTimeLine does when it writes, so both sides
            // agree on which rows place fill.
            const bool placesFill = data_.fillSchedule[index].thickness > 0;
            std::vector<std::string> names = namesOf(printTimeFields);
            for (FieldId id : placedFillFields) {
                if (placesFill) {
                    names.push_back(fieldName(id));
                } else if (row.contains(fieldName(id))) {
                    // Refused here to give the real reason; expectMembers would only call the
                    // member unknown.
                    refuse(memberPath(where, fieldName(id)), "held only by a row that places fill (" +
                                                                 std::string(fieldName(fillThickness)) +
                                                                 " above 0)");
                }
            }
            expectMembers(row, where, names);
            // Reads the thickness a second time with the rest, which stores the same value again.
            readFields(row, where, printTimeFields, index);
            if (placesFill) readFields(row, where, placedFillFields, index);
        }
    }

    void readGroup(const json& root, Group group) {
        switch (group) {
            case Group::foundationLayers:
                readRows(root, group, data_.foundationLayerCount, maxFoundationLayers,
                         fieldName(foundationLayerCount), "layers", layerFields, 1);
                return;
            case Group::materials: readMaterials(root); return;
            case Group::firstFillLayer: {
                const char* name = groupName(group);
                const json& first = objectAt(root.at(name), name);
                expectMembers(first, name, namesOf(firstFillFields));
                readFields(first, name, firstFillFields, 1);
                return;
            }
            case Group::printTimes:
                // printRowCount includes row 1, which the JSON keeps in firstFillLayer, so count
                // and capacity are both one lower here: 4 rows mean 3 elements.
                readPrintTimes(root, group, data_.printRowCount - 1, maxScheduleRows - 1,
                               fieldName(printRowCount));
                return;
            case Group::months:
                // No member holds this count, so "the year" takes its name's place in a refusal:
                // "11 elements, where the year says 12".
                readRows(root, group, monthCount, monthCount, "the year", "months", monthFields, 1);
                return;
            case Group::newFillLayers:
                readPrintTimes(root, group, data_.newFillLayerCount, maxNewFillLayers,
                               fieldName(newFillLayerCount));
                return;
        }
    }

    ProjectData& data_;
    FileKind kind_;
    const RangeRefusals& rangeRefusals_;
};

FileKind kindOf(const json& root) {
    // Tested ahead of the other members, since the kind decides which of them the top object must
    // hold.
    if (!root.contains(kindMember)) refuse(kindMember, "missing");
    const json& kind = root.at(kindMember);
    for (FileKind candidate : {FileKind::data, FileKind::restart}) {
        // is_string has to come first: get would throw on another type, and importJson would then
        // report the text as not valid JSON.
        if (kind.is_string() && kind.get<std::string>() == kindName(candidate)) return candidate;
    }
    refuse(kindMember, std::string("must be \"") + kindName(FileKind::data) + "\" or \"" +
                           kindName(FileKind::restart) + "\"");
}

// The reason of a JSON reader's refusal, without the library's tag.
std::string readerReason(const json::exception& error) {
    const std::string text = error.what();
    const std::size_t tagEnd = text.find("] ");
    return tagEnd == std::string::npos ? text : text.substr(tagEnd + 2);
}

}  // namespace

std::uintmax_t largestJsonBytes() {
    // The units member: its system, and a field's unit on each line.
    const std::uintmax_t unitLines = 2 + fieldsWithUnit(FileKind::data).size();
    // More fields or larger capacities raise the bound by themselves. A layout with longer lines
    // does not, so it must keep within bytesPerValue or an export could be refused on its way
    // back.
    return (mostValues() + unitLines) * bytesPerValue + titleBytes;
}

std::string jsonSizeRefusal(std::uintmax_t bytes) {
    // An empty text means the size is accepted, the limit itself included.
    if (bytes <= largestJsonBytes()) return {};
    return std::to_string(bytes) + " bytes, more than the " + std::to_string(largestJsonBytes()) +
           " that the JSON of the largest data a file can hold (" + std::to_string(mostValues()) +
           " values) could take";
}

bool exportJson(const ProjectData& data, FileKind kind, std::string& text, std::string& problem) {
    Items items{member(kindMember, quoted(kindName(kind)))};
    for (const Part& part : partsOf(kind)) {
        if (part.isGroup) {
            items.push_back(member(groupName(part.group), groupText(data, kind, part.group)));
        } else if (part.field == title) {
            // Only the title can fail, as the rest is written from the program's own names and
            // from numbers. On failure text is left as it was.
            try {
                items.push_back(member(fieldName(title), asciiString(data.title)));
            } catch (const json::exception&) {
                problem = "the title holds bytes that are not UTF-8 text, which JSON cannot hold";
                return false;
            }
        } else {
            items.push_back(member(fieldName(part.field), valueText(data, {part.field})));
        }
    }
    // Put last, behind the values it is derived from; import accepts the JSON without it.
    items.push_back(member(unitsMember, unitsText(data, kind)));
    text = block(items, 0, '{', '}') + "\n";
    return true;
}

bool importJson(std::string_view text, ProjectData& data, FileKind& kind, std::string& problem) {
    try {
        // Comes before the parser, so no tree is built for an oversized text, and inside the try,
        // so it leaves by the same way as the other refusals.
        if (std::string reason = jsonSizeRefusal(text.size()); !reason.empty())
            refuse("the JSON text", reason);
        CheckedBuilder builder;
        // The result need not be looked at: the builder's methods return true or throw, so a
        // failure arrives in one of the handlers below.
        json::sax_parse(text.begin(), text.end(), &builder);
        const json& root = builder.root();
        objectAt(root, "the JSON text");
        kind = kindOf(root);
        // Importer keeps references to data and to the builder's notes, both of which outlive this
        // statement.
        Importer(data, kind, builder.rangeRefusals()).read(root);
        return true;
    } catch (const ImportError& error) {
        // Values read before the refusal stay in data, and kind may already be set, so a caller
        // must use neither after false.
        problem = error.path + ": " + error.reason;
    } catch (const json::exception& error) {
        problem = "not valid JSON: " + readerReason(error);
    }
    return false;
}

}  // namespace vrk
