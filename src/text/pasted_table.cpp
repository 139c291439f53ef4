/*
 * Cuts pasted spreadsheet text into cells and decides whether its first row is headings. One
 * separator is chosen for the whole text; each line is then split by it, decimal commas become
 * points, and the rows are checked. A refusal clears the rows, so a result has rows or a reason
 * for refusal, never both. The places it names count from 1 in the rows of the text.
 */
#include "text/pasted_table.h"

#include <algorithm>

#include "text/number_text.h"
#include "text/text.h"

namespace korvast {

namespace {

constexpr char32_t blank = U' ';
constexpr char32_t byteOrderMark = 0xFEFF;

std::u32string_view trimmed(std::u32string_view cell) {
    while (!cell.empty() && cell.front() == blank) cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == blank) cell.remove_suffix(1);
    return cell;
}

// The views point into text, which must outlive them.
std::vector<std::u32string_view> lines(std::u32string_view text) {
    std::vector<std::u32string_view> found;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U'\n' && text[i] != U'\r') continue;
        found.push_back(text.substr(start, i - start));
        if (text[i] == U'\r') {
            // A "\r" takes a second "\r" and then a "\n" with it, so "\r\r\n" is also a single row
            // end.
            if (i + 1 < text.size() && text[i + 1] == U'\r') ++i;
            if (i + 1 < text.size() && text[i + 1] == U'\n') ++i;
        }
        start = i + 1;
    }
    // Only text left after the last row end makes another row, so a final line break adds no empty
    // one.
    if (start < text.size()) found.push_back(text.substr(start));
    return found;
}

// 0 for runs of blanks.
char32_t separatorOf(std::u32string_view text, DecimalSeparator decimal) {
    // The search covers the whole text, in this order. A single tab anywhere makes tabs the
    // separator for every line, and semicolons then stay inside the cells.
    for (const char32_t separator : {U'\t', U';', U','}) {
        if (separator == U',' && decimal == DecimalSeparator::comma) break;
        if (text.find(separator) != std::u32string_view::npos) return separator;
    }
    return 0;
}

std::vector<std::u32string> cellsOf(std::u32string_view line, char32_t separator) {
    std::vector<std::u32string> cells;
    if (separator == 0) {
        std::size_t at = 0;
        while (at < line.size()) {
            // Skipping the whole run of blanks means that this way of cutting gives no empty
            // cells.
            at = line.find_first_not_of(blank, at);
            if (at == std::u32string_view::npos) break;
            std::size_t end = line.find(blank, at);
            if (end == std::u32string_view::npos) end = line.size();
            cells.emplace_back(line.substr(at, end - at));
            at = end;
        }
        return cells;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        // Two separators side by side give an empty cell, so "1;;3" has three cells and the 3
        // keeps its column. For the last cell, npos as the count takes the rest of the line.
        cells.emplace_back(trimmed(line.substr(start, end == std::u32string_view::npos ? end : end - start)));
        if (end == std::u32string_view::npos) break;
        start = end + 1;
    }
    return cells;
}

bool isEmpty(const std::vector<std::u32string>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const std::u32string& cell) { return cell.empty(); });
}

// readsAsOneNumber accepts empty text, so empty cells are excluded here; they are neither a number
// nor other text.
bool isNumber(const std::u32string& cell) { return !cell.empty() && readsAsOneNumber(toUtf8(cell)); }

bool isOtherText(const std::u32string& cell) { return !cell.empty() && !isNumber(cell); }

}  // namespace

std::size_t PastedTable::widestRow() const {
    std::size_t widest = 0;
    for (const auto& row : rows) widest = std::max(widest, row.size());
    return widest;
}

PastedTable splitPastedTable(std::u32string_view text, DecimalSeparator decimal) {
    if (!text.empty() && text.front() == byteOrderMark) text.remove_prefix(1);
    PastedTable table;
    const char32_t separator = separatorOf(text, decimal);
    const std::vector<std::u32string_view> found = lines(text);
    std::vector<std::u32string> lineTexts;
    for (const std::u32string_view line : found) {
        std::vector<std::u32string> cells = cellsOf(line, separator);
        // This has to come before the number tests below, which know only the point.
        if (decimal == DecimalSeparator::comma)
            for (std::u32string& cell : cells) std::replace(cell.begin(), cell.end(), U',', U'.');
        // A row of separators alone, such as ";;", has cells but nothing in them and is treated as
        // an empty row.
        if (isEmpty(cells)) cells.clear();
        table.rows.push_back(std::move(cells));
        // The line is kept as written, so a heading still has its separators and its commas.
        lineTexts.emplace_back(trimmed(line));
    }
    while (!table.rows.empty() && table.rows.back().empty()) table.rows.pop_back();
    // Empty rows at the end are gone by now, so one found here lies before or between filled rows.
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        if (table.rows[r].empty()) {
            table.refusal = PastedTable::Refusal{static_cast<int>(r) + 1, 0, {}};
            table.rows.clear();
            return table;
        }
    if (table.rows.empty()) return table;
    // Only the first row is tested for text; cells in later rows are passed on whether or not they
    // are numbers.
    const auto& first = table.rows.front();
    const auto other = std::find_if(first.begin(), first.end(), isOtherText);
    if (other == first.end()) return table;
    if (std::any_of(first.begin(), first.end(), isNumber)) {
        // The refusal copies the cell before rows.clear() destroys the row that first and other
        // refer to. "Depth;2.65" is refused at row 1, column 1.
        table.refusal = PastedTable::Refusal{1, static_cast<int>(other - first.begin()) + 1, *other};
        table.rows.clear();
        return table;
    }
    table.heading = lineTexts.front();
    table.rows.erase(table.rows.begin());
    return table;
}

}  // namespace korvast
