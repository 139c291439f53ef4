/*
 * Builds one HTML page, its styles included, from a loaded data file: renderReport makes a Page,
 * the section functions append to it in reading order, and take() hands over the string. The Page
 * also holds the unit system and the doubted values. checkSection has to run before the sections
 * that show values, because it registers the doubts that Page::cell looks up as it writes; a cell
 * written earlier would carry no mark. Counts from the data are clamped before they bound a loop
 * over materials, layers or rows, so a file with wrong counts can still be shown. localePaper and
 * todaysDate stand apart: renderReport calls neither.
 */
#include "report.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <vector>

#include "data/plausibility.h"
#include "data/save_findings.h"
#include "data/units.h"
#include "dump.h"
#include "svg.h"
#include "figures/curves.h"
#include "figures/profile.h"

namespace vrk {

using namespace korvast;
using enum FieldId;

namespace {

// Goes into the page's head. The class names here have to match those written by the functions
// below, such as "doubted", "figures" and "warnings"; renaming one side alone silently loses the
// styling. The page size is not here because it depends on the paper option: renderReport appends
// an @page rule after this text. When printed, rows and figures are kept whole and a table's head
// is repeated on each sheet.
const char* const styleSheet = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 11pt; color: #111; max-width: 58em; margin: 1.5em auto; padding: 0 1em; }
h1 { font-size: 1.6em; margin-bottom: .2em; }
h2 { font-size: 1.25em; border-bottom: 1px solid #888; margin-top: 1.6em; }
h3 { font-size: 1.05em; margin-top: 1.2em; }
table { border-collapse: collapse; margin: .4em 0 .8em; }
th, td { border: 1px solid #bbb; padding: .12em .5em; text-align: left; vertical-align: top; }
thead th { background: #eee; }
td.number { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
td.unit { color: #444; }
p.note { color: #444; }
.findings li { color: #a00; }
.warnings li { color: #8a5a00; }
td.doubted { background: #fff3cd; }
.doubt-mark { color: #8a5a00; font-size: .8em; vertical-align: super; text-decoration: none; margin-left: .2em; }
.figures { display: flex; flex-wrap: wrap; gap: 1em; }
figure { margin: .4em 0; break-inside: avoid; page-break-inside: avoid; flex: 1 1 24em; max-width: 44em; }
figure.wide { max-width: 40em; }
figcaption { font-size: .9em; color: #444; }
svg { width: 100%; height: auto; font-size: 11px; }
svg text { fill: #111; }
svg .caption { font-weight: bold; }
svg .axis { stroke: #111; stroke-width: 1; }
svg .grid { stroke: #ddd; stroke-width: 1; }
svg .curve-line { fill: none; stroke: #1f4e9e; stroke-width: 1.6; }
svg .point { fill: #1f4e9e; }
svg .flagged { fill: #c00000; }
svg .base { fill: #777; }
svg .band { stroke: #333; stroke-width: .6; }
svg .band.even { fill: #c9a66b; }
svg .band.odd { fill: #a67c3d; }
svg .band.fill { fill: #d8d2b8; }
svg .band.flagged { stroke: #c00000; stroke-width: 2; }
svg .water { stroke: #1565c0; stroke-width: 1.6; stroke-dasharray: 6 3; }
svg text.water-label { fill: #1565c0; }
svg .placed { fill: #6d5a2b; }
svg .placed.flagged, svg text.flag-mark { fill: #c00000; }
table.header th { width: 9em; }
@media print {
  body { max-width: none; margin: 0; padding: 0; font-size: 10pt; }
  h2, h3 { break-after: avoid; page-break-after: avoid; }
  tr, figure, svg, .figures { break-inside: avoid; page-break-inside: avoid; }
  thead { display: table-header-group; }
}
)";

// The switch has no default, so a compiler that checks enum switches can report a kind added
// later; the empty string after it covers values outside the enumerators.
const char* unitWords(UnitKind unit) {
    switch (unit) {
        case UnitKind::none: return "none";
        case UnitKind::length: return "length";
        case UnitKind::stress: return "stress";
        case UnitKind::unitWeight: return "unit weight";
        case UnitKind::time: return "time (periods)";
        case UnitKind::velocity: return "velocity";
        case UnitKind::depthPerMonth: return "depth per month";
    }
    return "";
}

// The unit in the file's system ("psf"); where the system is not known, its
// kind with both systems' units ("stress: psf or kN/m²").
std::string unitText(UnitKind unit, UnitSystem system) {
    if (unit == UnitKind::none) return unitWords(unit);
    const std::string symbols = shownUnitSymbol(unit, system);
    // With a known system the symbol stands alone. With an unknown one the kind is put in front
    // only if the shown symbols differ from the feet system's: a unit that reads the same either
    // way needs no explanation.
    if (system != UnitSystem::unknown || symbols == unitSymbol(unit, UnitSystem::feet)) return symbols;
    return std::string(unitWords(unit)) + ": " + symbols;
}

// A column heading: the field's words, and its unit when it has one.
std::string columnHeading(FieldId id, UnitSystem system) {
    // Returns finished HTML: words and unit are escaped before the span is put around them, so the
    // result must not be escaped again.
    const UnitKind unit = fieldEntry(id).unit;
    std::string words = htmlText(fieldWords(id));
    if (unit != UnitKind::none)
        words += " <span class=\"unit\">(" + htmlText(unitText(unit, system)) + ")</span>";
    return "<th>" + words + "</th>";
}

// "Material 21, dredged fill", as the engineer numbers it; "(place 2)" after
// it where "material 2" of the check's findings would not otherwise find it:
// its number is not its place, or another material has the same number.
std::string materialName(const ProjectData& data, int m, int count, std::string_view group) {
    const float id = data.materials[m].materialId;
    // Numbers are compared exactly, as floats. Number 21 at place 2 gets "(place 2)" at once. With
    // number 3 at both places 3 and 4, place 4 differs from its number, and place 3 is caught by
    // the loop, which stops at the first duplicate. A NaN equals nothing, so its place is shown
    // too.
    bool byPlace = id != static_cast<float>(m);
    for (int other = 1; other <= count && !byPlace; ++other)
        byPlace = other != m && data.materials[other].materialId == id;
    return "Material " + shownValue(data, {FieldId::materialId, m}) + ", " + std::string(group) +
           (byPlace ? " (place " + std::to_string(m) + ")" : "");
}

// Collects the page as one growing string. heading, paragraph, list and the value rows escape the
// text they are given; add, the html of cell, class names, ids and the numberHeading of elements
// go in as they are.
class Page {
public:
    explicit Page(UnitSystem system) : system_(system) {}
    UnitSystem system() const { return system_; }
    // The values a plausibility rule doubts, marked where they stand: the
    // mark leads to the warning in the check's section, its words in the title.
    void doubt(FieldAt at, int number, const std::string& words) {
        // The first doubt about a value creates its entry and later ones extend it: a value
        // doubted by warnings 2 and 5 carries two links and one title with both texts joined by ";
        // ". The address must be the one the tables use, down to the row for a table point, or the
        // mark is never found.
        Doubt& doubt = doubts_[fieldKey(at)];
        doubt.marks += " <a class=\"doubt-mark\" href=\"#doubt-" + std::to_string(number) + "\">\u26a0" +
                       std::to_string(number) + "</a>";
        // Kept as plain text, unlike the marks, because cell escapes it when it becomes a title
        // attribute.
        doubt.words += (doubt.words.empty() ? "" : "; ") + words;
    }
    // A cell of the value at `at`, shown as html.
    std::string cell(FieldAt at, std::string_view cls, const std::string& html) const {
        // find, not [], so that showing a value leaves no empty entry behind and the method can be
        // const.
        const auto doubt = doubts_.find(fieldKey(at));
        if (doubt == doubts_.end()) return "<td class=\"" + std::string(cls) + "\">" + html + "</td>";
        // The original class stays beside "doubted", so a marked number is still aligned right.
        // The marks are already HTML and are not escaped.
        return "<td class=\"" + std::string(cls) + " doubted\" title=\"" + htmlText(doubt->second.words) + "\">" +
               html + doubt->second.marks + "</td>";
    }
    // A value as a cell shows it, with what it means for an option or a month.
    std::string valueCell(const ProjectData& data, FieldAt field) const {
        // A bare number is aligned right; once a meaning follows it, the cell becomes text and is
        // aligned left.
        const std::string meaning = meaningOf(data, field);
        // Appended piece by piece: GCC 12 warns, wrongly, about " " + string in Release builds.
        std::string shown = htmlText(shownValue(data, field));
        if (!meaning.empty()) {
            shown += ' ';
            shown += htmlText(meaning);
        }
        return cell(field, meaning.empty() ? "number" : "text", shown);
    }
    // Takes ready HTML. Text that comes from the file or the options has to pass through htmlText
    // before it gets here.
    void add(std::string_view html) { html_ += html; }
    // The id is written unescaped: callers pass fixed words, or "material-" and a number.
    void heading(int level, std::string_view words, std::string_view id = "") {
        // Appended piece by piece: GCC 12 warns, wrongly, about "h" + string in Release builds.
        std::string tag = "h";
        tag += std::to_string(level);
        html_ += '<';
        html_ += tag;
        if (!id.empty()) {
            html_ += " id=\"";
            html_ += id;
            html_ += '"';
        }
        html_ += '>';
        html_ += htmlText(words);
        html_ += "</";
        html_ += tag;
        html_ += ">\n";
    }
    void paragraph(std::string_view words, std::string_view cls = "") {
        html_ += std::string("<p") + (cls.empty() ? "" : " class=\"" + std::string(cls) + "\"") + ">" +
                 htmlText(words) + "</p>\n";
    }
    // One row a field: its words, its value and its unit.
    void values(const ProjectData& data, const std::vector<FieldId>& fields, int index = 0) {
        // The one index applies to all the fields: a material's place, row 1 of the fill schedule,
        // or 0 for values that are not numbered.
        html_ += "<table class=\"values\"><thead><tr><th>value</th><th>as given</th><th>unit</th></tr></thead><tbody>\n";
        for (const FieldId id : fields) valueRow(data, {id, index});
        html_ += "</tbody></table>\n";
    }
    void valueRow(const ProjectData& data, FieldAt field) {
        const FieldEntry& entry = fieldEntry(field.id);
        // The title is text, so it is taken straight from the data and not through valueCell,
        // which would format it as a number. It still passes through cell, so a doubt about it
        // would be marked.
        const std::string shown =
            field.id == title ? cell(field, "text", htmlText(data.title)) : valueCell(data, field);
        html_ += "<tr><th>" + htmlText(entry.words) + "</th>" + shown + "<td class=\"unit\">" +
                 htmlText(unitText(entry.unit, system_)) + "</td></tr>\n";
    }
    // A table of numbered elements (of a material's table when material is
    // given): one row each, one column a field.
    void elements(const ProjectData& data, std::string_view numberHeading, const std::vector<FieldId>& columns,
                  int first, int last, int numberOffset, bool (*placesFill)(const ProjectData&, int) = nullptr,
                  int material = 0) {
        // The index addresses the data, while index - numberOffset is what the reader sees: rows 2
        // to 4 with offset 1 are numbered 1 to 3. If first is greater than last, only the heading
        // row is written.
        html_ += "<table class=\"elements\"><thead><tr><th>" + std::string(numberHeading) + "</th>";
        for (const FieldId id : columns) html_ += columnHeading(id, system_);
        html_ += "</tr></thead><tbody>\n";
        // Whether a column belongs to the fill is read from the field's rule, so the callers need
        // not say which columns to merge.
        const auto fillColumn = [](FieldId id) { return fieldEntry(id).rule.scope == RuleScope::placedFill; };
        for (int index = first; index <= last; ++index) {
            html_ += "<tr><td class=\"number\">" + std::to_string(index - numberOffset) + "</td>";
            // Without a placesFill test each row counts as placing fill, and no cells are merged.
            const bool fillPlaced = placesFill == nullptr || placesFill(data, index);
            for (auto column = columns.begin(); column != columns.end(); ++column) {
                // Neighbouring fill columns become one cell. With columns A, F, F, F, B, where F
                // is a fill column, the run found at position 1 ends at position 4, so colspan is
                // 3. The run holds at least the current column, so run - 1 never falls before it.
                if (fillColumn(*column) && !fillPlaced) {
                    // The fill's columns as one cell that says why they are empty.
                    const auto run = std::find_if_not(column, columns.end(), fillColumn);
                    html_ += "<td class=\"text\" colspan=\"" + std::to_string(run - column) +
                             "\">places no fill</td>";
                    // Stops on the last column of the run because the loop's ++ still follows: it
                    // goes on to the column after the run, or ends if the run reached the last
                    // column.
                    column = run - 1;
                    continue;
                }
                // A table point needs material and row, a numbered element only its index.
                // Materials are numbered from 1, so 0 can stand for "no material".
                html_ += valueCell(
                    data, material > 0 ? FieldAt{*column, material, index} : FieldAt{*column, index});
            }
            html_ += "</tr>\n";
        }
        html_ += "</tbody></table>\n";
    }
    void list(const std::vector<CheckFinding>& findings, std::string_view cls) {
        html_ += "<ul class=\"" + std::string(cls) + "\">\n";
        for (const CheckFinding& finding : findings) html_ += "<li>" + htmlText(describeFinding(finding)) + "</li>\n";
        html_ += "</ul>\n";
    }
    // Moves the string out, so it is the last call on a page; the content left behind is
    // unspecified.
    std::string take() { return std::move(html_); }

private:
    // What cell adds to a doubted value: marks is HTML for after the value, words is plain text
    // for the title.
    struct Doubt {
        std::string marks;
        std::string words;
    };
    UnitSystem system_;
    std::string html_;
    // Keyed by fieldKey of the value's address; filled through doubt and read through cell.
    std::map<std::uint64_t, Doubt> doubts_;
};

// A logarithmic axis: the field's words and unit ("effective stress, psf (log)").
std::string axisLabel(FieldId id, UnitSystem system) {
    return std::string(fieldWords(id)) + ", " + unitText(fieldEntry(id).unit, system) + " (log)";
}

// A thickness of zero, below zero or NaN counts as no fill. Passed to elements as its row test.
bool placesFill(const ProjectData& data, int row) { return data.fillSchedule[row].thickness > 0; }

// Writes the findings, the warnings and the doubts, and registers each doubt with the page, which
// is why it comes before the tables of values.
void checkSection(Page& page, const LoadedFile& file) {
    page.heading(2, "What the check found", "check");
    std::vector<CheckFinding> findings;
    // The checks run on the data that dataAsOpened gives, while the tables and the reading
    // warnings come from file.data.
    const auto copy = dataAsOpened(file);
    // A file that failed its check brings the findings in its report; for any other outcome the
    // check made before a save is run here, so such a file can still have findings listed.
    if (file.outcome == Outcome::failsCheck) {
        findings = file.report.findings;
    } else {
        findings = findingsBeforeSave(*copy);
    }
    const std::vector<CheckFinding> warnings = warningsBeforeSave(*copy);
    if (findings.empty()) {
        page.paragraph(file.kind == FileKind::data ? "The data pass the check: VOREN can read this file."
                                                   : "The restart data can be written as they stand.",
                       "passes");
    } else {
        page.paragraph(std::to_string(findings.size()) + (findings.size() == 1 ? " value fails" : " values fail") +
                           " the check: KORVAST would not save these data until " +
                           (findings.size() == 1 ? "it is" : "they are") + " put right.",
                       "fails");
        page.list(findings, "findings");
    }
    const std::vector<PlausibilityWarning> doubts = plausibilityWarnings(*copy);
    const std::vector<std::string>& readWarnings = file.data->readWarnings;
    // Written only if all three sources are empty: the save's warnings, the plausibility doubts
    // and the warnings of the reading.
    if (warnings.empty() && doubts.empty() && readWarnings.empty()) page.paragraph("No warning.");
    if (!warnings.empty()) {
        page.paragraph(std::to_string(warnings.size()) + (warnings.size() == 1 ? " warning" : " warnings") +
                       ", which a save lets pass:");
        page.list(warnings, "warnings");
    }
    if (!doubts.empty()) {
        const bool one = doubts.size() == 1;
        page.paragraph(std::to_string(doubts.size()) +
                       (one ? " warning of a value outside what is usual, a likely typo; a save lets it pass, and "
                              "the value is marked where it stands:"
                            : " warnings of values outside what is usual, likely typos; a save lets them pass, and "
                              "each value is marked where it stands:"));
        page.add("<ul class=\"warnings doubts\">\n");
        for (std::size_t k = 0; k < doubts.size(); ++k) {
            const PlausibilityWarning& doubt = doubts[k];
            // Counted from 1 and used in two places that must agree: doubt 3 gets the list item id
            // "doubt-3", and its mark in the table links to "#doubt-3".
            const int number = static_cast<int>(k + 1);
            page.add("<li id=\"doubt-" + std::to_string(number) + "\"><span class=\"doubt-mark\">\u26a0" +
                     std::to_string(number) + "</span> " + htmlText(describeWarning(doubt)) + "</li>\n");
            // The field is dereferenced without a test, so a plausibility warning has to name one.
            page.doubt({*doubt.place.field, doubt.place.number, doubt.place.tableRow}, number, describeWarning(doubt));
        }
        page.add("</ul>\n");
    }
    // These warnings belong to the reading as a whole and are only listed; no cell is marked for
    // them.
    if (!readWarnings.empty()) {
        page.paragraph(std::to_string(readWarnings.size()) + (readWarnings.size() == 1 ? " warning" : " warnings") +
                       " of the reading of the file, whose values were taken one after another:");
        page.add("<ul class=\"warnings\">\n");
        for (const std::string& warning : readWarnings) page.add("<li>" + htmlText(warning) + "</li>\n");
        page.add("</ul>\n");
    }
}

// One material: its values, its table of points, the two curves drawn from those points and what
// was found in them. m is the material's place, counted from 1, not the number the engineer gave
// it.
void material(Page& page, const ProjectData& data, FileKind kind, int m, int count, std::string_view group) {
    const std::string name = materialName(data, m, count, group);
    page.heading(3, name, "material-" + std::to_string(m));
    page.values(data, fieldsOf(kind, DataCard::material, {}, 1), m);
    // The row count comes from the data, and r below indexes the property table with it; the clamp
    // keeps it from 0 to maxTableRows.
    const int rows = std::clamp(data.materials[m].rowsInUse(), 0, maxTableRows);
    // With no points there is nothing to tabulate or draw, so the note takes the place of the
    // whole section element.
    if (rows == 0) {
        page.paragraph("The property table has no point.", "note");
        return;
    }
    page.add("<section class=\"material\">\n");
    page.elements(data, "point", fieldsOf(kind, DataCard::tablePoint, {}, 1), 1, rows, 0, nullptr, m);
    const auto& table = data.propertyTables[static_cast<std::size_t>(m)];
    std::vector<CurvePoint> points;
    for (int r = 1; r <= rows; ++r) {
        const TableRow& row = table[static_cast<std::size_t>(r)];
        // Each point keeps its row number along with its three values, so it can still be traced
        // to the table above.
        points.push_back({r, row.voidRatio, row.effectiveStress, row.permeability});
    }
    // Computed once and used twice: curvePlots gets the findings with the points, and their texts
    // are listed under the figures, so drawing and list rest on the same result.
    const std::vector<CurveFinding> found = curveFindings(points);
    // The drawing's name is built from the place m, which is unique on the page; the material
    // number is not, since two materials may share it.
    CurveDrawing stress{"material-" + std::to_string(m) + "-stress",
                        name + ": void ratio against effective stress",
                        {axisLabel(pointEffectiveStress, page.system()), AxisScale::logarithmic},
                        {"void ratio", AxisScale::linear},
                        {}};
    CurveDrawing permeability{"material-" + std::to_string(m) + "-permeability",
                              name + ": void ratio against permeability",
                              {axisLabel(pointPermeability, page.system()), AxisScale::logarithmic},
                              {"void ratio", AxisScale::linear},
                              {}};
    // One call yields the points of both curves, and each half is moved into its drawing.
    CurvePlots plots = curvePlots(points, found);
    stress.points = std::move(plots.stress);
    permeability.points = std::move(plots.permeability);
    page.add("<div class=\"figures\"><figure>" + curveSvg(stress) + "</figure><figure>" + curveSvg(permeability) +
             "</figure></div>\n");
    if (!found.empty()) {
        page.add("<ul class=\"curve-findings\">\n");
        for (const CurveFinding& f : found) page.add("<li>" + htmlText(f.text) + "</li>\n");
        page.add("</ul>\n");
    }
    page.add("</section>\n");
}

void materials(Page& page, const ProjectData& data, FileKind kind, int count, int foundationCount) {
    // Limits the places visited and also the count that materialName searches for duplicates, so
    // neither goes past maxMaterials.
    const int shown = std::clamp(count, 0, maxMaterials);
    // In a data file the foundation materials come first: with 2 foundation and 3 fill materials,
    // places 1 and 2 are "foundation" and 3 to 5 "dredged fill". In a restart file the group is
    // fixed and foundationCount is not looked at.
    for (int m = 1; m <= shown; ++m)
        material(page, data, kind, m, shown,
                 kind == FileKind::restart ? "new dredged fill"
                 : m <= foundationCount    ? "foundation"
                                           : "dredged fill");
}

void profileSection(Page& page, const ProjectData& data) {
    page.heading(2, "Layer profile", "layer-profile");
    const Profile profile = buildProfile(data, 1);
    page.paragraph("The compressible foundation layers and the first dredged fill layer drawn to scale on the "
                   "incompressible foundation, with the water table; below it, the thickness of fill placed "
                   "at each print time.",
                   "note");
    // With the unit system unknown no unit can be named, so the caption refers to the file's own
    // length unit.
    page.add("<figure class=\"wide\">" + profileSvg(profile) + "<figcaption>Elevations in " +
             htmlText(page.system() == UnitSystem::unknown ? "the length unit of the file"
                                                           : unitInWords(UnitKind::length, page.system())) +
             "; a layer too thin to label here is in the tables above.</figcaption></figure>\n<figure "
             "class=\"wide\">" +
             scheduleSvg(profile) +
             "<figcaption>Fill schedule: the first fill at time 0.</figcaption></figure>\n");
    // Gathered first, bands before schedule, so that no empty list is written when nothing is
    // flagged.
    std::vector<std::string> notes;
    for (const ProfileBand& band : profile.bands)
        if (!band.flag.empty()) notes.push_back(band.name + ": " + band.flag);
    // Starts at 1 because the note compares an entry with the one before it, which entry 0 does
    // not have. An empty schedule skips the loop.
    for (std::size_t k = 1; k < profile.schedule.size(); ++k)
        if (profile.schedule[k].outOfOrder)
            notes.push_back(profile.schedule[k].name + " is not later than the print time before it.");
    if (notes.empty()) return;
    page.add("<ul class=\"warnings\">\n");
    for (const std::string& note : notes) page.add("<li>" + htmlText(note) + "</li>\n");
    page.add("</ul>\n");
}

// The block a reader of the printed page checks first: which file, when, by whom, with what.
void header(Page& page, const std::string& fileName, const ReportOptions& options) {
    page.add("<table class=\"header\"><tbody>\n");
    // Escapes both parts, so callers pass plain text.
    const auto row = [&](std::string_view words, const std::string& value) {
        page.add("<tr><th>" + htmlText(words) + "</th><td>" + htmlText(value) + "</td></tr>\n");
    };
    // Empty options leave their row out rather than showing a blank; the file name is always
    // given.
    if (!options.job.empty()) row("job", options.job);
    if (!options.author.empty()) row("author", options.author);
    row("file", fileName);
    // Size and checksum appear only if the caller supplied the facts; they are not worked out
    // here.
    if (options.facts) {
        row("size", std::to_string(options.facts->size) + (options.facts->size == 1 ? " byte" : " bytes"));
        row("SHA-256", options.facts->sha256);
    }
    if (!options.madeOn.empty()) row("report made", options.madeOn);
    if (!options.version.empty()) row("made by", "vrk " + options.version + " (KORVAST)");
    page.add("</tbody></table>\n");
}

void problem(Page& page, const ProjectData& data, FileKind kind) {
    page.heading(2, "Problem", "problem");
    page.add("<table class=\"values\"><thead><tr><th>value</th><th>as given</th><th>unit</th></tr></thead><tbody>\n");
    // The title and the execution options come from different cards but share one table, in that
    // order.
    std::vector<FieldId> fields = fieldsOf(kind, DataCard::title);
    for (const FieldId id : fieldsOf(kind, DataCard::executionOption)) fields.push_back(id);
    for (const FieldId id : fields) page.valueRow(data, {id});
    page.add("</tbody></table>\n");
}

void dataFileSections(Page& page, const ProjectData& data) {
    // Fixed for this function; it selects which fields fieldsOf returns for each card below.
    constexpr FileKind kind = FileKind::data;
    problem(page, data, kind);

    page.heading(2, "Incompressible foundation", "incompressible-foundation");
    page.values(data, fieldsOf(kind, DataCard::incompressibleFoundation));

    page.heading(2, "Compressible foundation", "compressible-foundation");
    page.values(data, fieldsOf(kind, DataCard::counts, InputGroup::foundationLayerCount));
    // The count is shown above as the file gives it, while the table stops at maxFoundationLayers,
    // so the two can differ for a count out of range.
    const int layers = std::clamp<int>(data.foundationLayerCount, 0, maxFoundationLayers);
    if (layers > 0) page.elements(data, "layer", fieldsOf(kind, DataCard::foundationLayer, {}, 1), 1, layers, 0);

    page.heading(2, "Materials", "materials");
    page.values(data, fieldsOf(kind, DataCard::counts, InputGroup::materialCounts));
    // The sum covers both groups because they share one numbering; the second count tells
    // materials where the foundation ends.
    materials(page, data, kind, data.foundationMaterialCount + data.fillMaterialCount, data.foundationMaterialCount);

    page.heading(2, "First dredged fill layer", "first-fill");
    // Row 1 of the schedule is the first fill layer and gets its own section; the print times
    // start at row 2.
    page.values(data, fieldsOf(kind, DataCard::printTime, {}, 1), 1);

    page.heading(2, "Print times", "print-times");
    page.values(data, fieldsOf(kind, DataCard::printTimeCount));
    // The count includes row 1. With printRowCount 4 the table takes rows 2 to 4 and numbers them
    // print time 1 to 3; below 2 there is no print time to show.
    const int printRows = std::clamp<int>(data.printRowCount, 0, maxScheduleRows);
    if (printRows >= 2)
        page.elements(data, "print time", fieldsOf(kind, DataCard::printTime, {}, 2), 2, printRows, 1, placesFill);

    // Has to follow the tables, since its caption sends the reader to "the tables above" for
    // layers too thin to label.
    profileSection(page, data);

    page.heading(2, "Desiccation", "desiccation");
    // The fields of the card named last are shown in the same table, after those of desiccation.
    std::vector<FieldId> desiccation = fieldsOf(kind, DataCard::desiccation);
    for (const FieldId id : fieldsOf(kind, DataCard::last)) desiccation.push_back(id);
    page.values(data, desiccation);

    page.heading(2, "Climate", "climate");
    // Built here and not by elements because a row is headed by the month's name instead of a
    // number.
    const std::vector<FieldId> monthFields = fieldsOf(kind, DataCard::month, {}, 1);
    std::string headings;
    for (const FieldId id : monthFields) headings += columnHeading(id, page.system());
    page.add("<table class=\"elements\"><thead><tr><th>month</th>" + headings + "</tr></thead><tbody>\n");
    for (int month = 1; month <= monthCount; ++month) {
        std::string row = "<tr><td>" + std::string(monthName(month)) + "</td>";
        // Calls cell directly, so a doubt is still marked, but the meaning that valueCell could
        // add is left out and each value stays in the number style.
        for (const FieldId id : monthFields) row += page.cell({id, month}, "number", htmlText(shownValue(data, {id, month})));
        page.add(row + "</tr>\n");
    }
    page.add("</tbody></table>\n");
}

void restartFileSections(Page& page, const ProjectData& data) {
    constexpr FileKind kind = FileKind::restart;
    problem(page, data, kind);

    page.heading(2, "New dredged fill materials", "materials");
    page.values(data, fieldsOf(kind, DataCard::none, InputGroup::newFillCounts));
    // The 0 has no effect: for a restart file materials names the group without it.
    materials(page, data, kind, data.newFillMaterialCount, 0);

    page.heading(2, "New dredged fill layers", "new-fill-layers");
    page.values(data, fieldsOf(kind, DataCard::none, InputGroup::printTimeCount));
    // Unlike printRowCount, this count leaves row 1 out, so the last row is layers + 1: 3 layers
    // are rows 2 to 4, numbered 1 to 3. Clamping to maxScheduleRows - 1 keeps that last row within
    // maxScheduleRows.
    const int layers = std::clamp<int>(data.newFillLayerCount, 0, maxScheduleRows - 1);
    if (layers > 0)
        page.elements(data, "layer", fieldsOf(kind, DataCard::printTime, {}, 2), 2, layers + 1, 1, placesFill);
}

// Which system the values are in, why, and what each short unit stands for.
std::string unitsNote(const ProjectData& data, FileKind kind, UnitSystem system) {
    std::string legend;
    for (const UnitSystem each : {UnitSystem::feet, UnitSystem::metres}) {
        // A known system lists only its own units; an unknown one lists both, feet first.
        if (system != UnitSystem::unknown && each != system) continue;
        for (const UnitKind unit : {UnitKind::length, UnitKind::stress, UnitKind::unitWeight,
                                    UnitKind::velocity, UnitKind::depthPerMonth}) {
            legend += legend.empty() ? "" : "; ";
            legend += unitSymbol(unit, each) + ": " + unitInWords(unit, each);
        }
    }
    // Time is left out of the loop and added once, so it is not repeated when both systems are
    // listed.
    legend += "; days: " + unitInWords(UnitKind::time, UnitSystem::feet);
    return unitSystemSentence(data, kind) + " " + legend + ". KORVAST converts no units.";
}

}  // namespace

// Works out the paper from the environment's locale without changing the locale of the process.
// Whatever cannot be determined gives A4.
Paper localePaper() {
    const char* name = nullptr;
    // The usual order of precedence: LC_ALL overrides the category's own variable, and LANG is the
    // fallback.
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        name = std::getenv(variable);
        if (name != nullptr && *name != '\0') break;
        // A variable that is set but empty counts as unset. Clearing the pointer means that after
        // the loop a non-null name is a usable one.
        name = nullptr;
    }
    if (name == nullptr) return Paper::a4;
    const locale_t locale = newlocale(LC_PAPER_MASK, name, static_cast<locale_t>(nullptr));
    // A name for which no locale can be loaded ends here.
    if (locale == static_cast<locale_t>(nullptr)) return Paper::a4;
    // glibc gives the width in millimetres in the low 32 bits of the item's value: 216 for Letter.
    const auto width =
        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, locale)));
    // The width is already held as an integer, so nothing refers to the locale object any more.
    freelocale(locale);
    return width == 216 ? Paper::letter : Paper::a4;
}

// Today in the local time zone as year-month-day, or an empty string if the time cannot be
// converted or the text does not fit. header leaves out a date that is empty.
std::string todaysDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return {};
    // A date with a four-digit year takes 10 characters and the terminator, so 16 is enough.
    char text[16];
    return std::strftime(text, sizeof text, "%Y-%m-%d", &local) > 0 ? text : "";
}

// Assembles the page from top to bottom. file.data is dereferenced at once, so the file must hold
// data, even when its outcome is that it fails the check.
std::string renderReport(const LoadedFile& file, const std::string& fileName, const ReportOptions& options) {
    const ProjectData& data = *file.data;
    // Determined once, so headings, unit columns, axes and captions all speak of the same system.
    Page page(fileUnitSystem(data, file.kind));
    // An untitled project takes the file name as the document's title, while the heading on the
    // page says "(no title)". The @page rule is added here because it depends on the paper chosen.
    page.add("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
             htmlText(data.title.empty() ? fileName : data.title) + "</title>\n<style>" + styleSheet +
             "@page { size: " + (options.paper == Paper::letter ? "letter" : "A4") +
             "; margin: 15mm 14mm; }\n</style>\n</head>\n<body>\n");
    page.heading(1, data.title.empty() ? "(no title)" : data.title, "title");
    header(page, fileName, options);
    page.paragraph(std::string(file.kind == FileKind::data ? "VOREN data file " : "VOREN restart data file ") +
                   fileName + ", every value as the file gives it.");
    page.paragraph(unitsNote(data, file.kind, page.system()), "note");
    // Must stay ahead of the sections below: their cells pick up the doubts it registers.
    checkSection(page, file);
    // Any kind other than data is laid out as a restart file.
    if (file.kind == FileKind::data) {
        dataFileSections(page, data);
    } else {
        restartFileSections(page, data);
    }
    page.add("</body>\n</html>\n");
    return page.take();
}

}  // namespace vrk
