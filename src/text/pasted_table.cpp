/*
 * Cuts pasted text into a table. One separator is chosen from the whole text, the text is cut into
 * lines, and each line is cut into cells with that separator. The lines are views into the
 * caller's text while the cells are copies, so the finished table does not depend on its input.
 * The heading test comes last because it needs the first row's cells.
 */
#include "text/pasted_table.h"

#include <algorithm>

#include "text/number_text.h"
#include "text/text.h"

namespace korvast {

namespace {

constexpr char32_t blank = U' ';

std::u32string_view trimmed(std::u32string_view cell) {
    while (!cell.empty() && cell.front() == blank) cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == blank) cell.remove_suffix(1);
    return cell;
}

std::vector<std::u32string_view> lines(std::u32string_view text) {
    while (!text.empty() && (text.back() == U'\n' || text.back() == U'\r')) text.remove_suffix(1);
    std::vector<std::u32string_view> found;
    if (text.empty()) return found;
    std::size_t start = 0;
    // Runs one step past the last character so that the final line, which has no break after it,
    // is pushed too: "a\r\n\nb" gives "a", "" and "b".
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != U'\n' && text[i] != U'\r') continue;
        found.push_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == U'\r' && text[i + 1] == U'\n') ++i;
        start = i + 1;
    }
    return found;
}

// 0 for runs of blanks.
char32_t separatorOf(std::u32string_view text) {
    // The order of this list decides, not the position in the text: "a,b;c" is cut at the
    // semicolon into "a,b" and "c".
    for (const char32_t separator : {U'\t', U';', U','})
        if (text.find(separator) != std::u32string_view::npos) return separator;
    return 0;
}

std::vector<std::u32string> cellsOf(std::u32string_view line, char32_t separator) {
    std::vector<std::u32string> cells;
    if (separator == 0) {
        std::size_t at = 0;
        while (at < line.size()) {
            at = line.find_first_not_of(blank, at);
            if (at == std::u32string_view::npos) break;
            std::size_t end = line.find(blank, at);
            if (end == std::u32string_view::npos) end = line.size();
            cells.emplace_back(line.substr(at, end - at));
            at = end;
        }
        return cells;
    }
    // Without this a blank line would come out of the loop below as one empty cell.
    if (trimmed(line).empty()) return cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        cells.emplace_back(trimmed(line.substr(start, end == std::u32string_view::npos ? end : end - start)));
        if (end == std::u32string_view::npos) break;
        start = end + 1;
    }
    return cells;
}

bool isHeadingRow(const std::vector<std::u32string>& cells) {
    // Empty cells do not make a heading, so a data row with gaps stays in the table.
    return std::any_of(cells.begin(), cells.end(), [](const std::u32string& cell) {
        return !cell.empty() && !readsAsOneNumber(toUtf8(cell));
    });
}

}  // namespace

std::size_t PastedTable::widestRow() const {
    std::size_t widest = 0;
    for (const auto& row : rows) widest = std::max(widest, row.size());
    return widest;
}

PastedTable splitPastedTable(std::u32string_view text) {
    PastedTable table;
    const char32_t separator = separatorOf(text);
    for (const std::u32string_view line : lines(text)) table.rows.push_back(cellsOf(line, separator));
    if (!table.rows.empty() && isHeadingRow(table.rows.front())) {
        table.rows.erase(table.rows.begin());
        table.headingSkipped = true;
    }
    return table;
}

}  // namespace korvast
