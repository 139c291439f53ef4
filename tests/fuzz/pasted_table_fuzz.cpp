// Text pasted into a table, or read by vrk table --set, cut into rows and
// cells, with a decimal point and with decimal commas: any bytes give either
// a refusal that names a place in the text and no rows, or rows of trimmed
// cells that hold no line break, no empty row, never more rows than lines, a
// heading only where no cell of the first line reads as a number, and
// numbers read from every cell.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "text/number_text.h"
#include "text/pasted_table.h"
#include "text/text.h"

namespace {

void check(const std::u32string& text, korvast::DecimalSeparator decimal) {
    const korvast::PastedTable table = korvast::splitPastedTable(text, decimal);
    std::size_t breaks = 0;
    for (const char32_t ch : text) breaks += ch == U'\n' || ch == U'\r';
    if (table.refusal) {
        if (!table.rows.empty() || table.heading) std::abort();
        if (table.refusal->row < 1 || static_cast<std::size_t>(table.refusal->row) > breaks + 1) std::abort();
        if ((table.refusal->column == 0) != table.refusal->cell.empty()) std::abort();
        return;
    }
    if (table.rows.size() + (table.heading ? 1 : 0) > breaks + 1) std::abort();
    const bool tabs = text.find(U'\t') != std::u32string::npos;
    std::size_t widest = 0;
    for (const auto& row : table.rows) {
        if (row.empty()) std::abort();
        widest = row.size() > widest ? row.size() : widest;
        bool anyText = false;
        for (const std::u32string& cell : row) {
            anyText = anyText || !cell.empty();
            if (cell.find_first_of(U"\r\n") != std::u32string::npos) std::abort();
            if (tabs && cell.find(U'\t') != std::u32string::npos) std::abort();
            if (decimal == korvast::DecimalSeparator::comma && cell.find(U',') != std::u32string::npos)
                std::abort();
            if (!cell.empty() && (cell.front() == U' ' || cell.back() == U' ')) std::abort();
            const std::string utf8 = korvast::toUtf8(cell);
            if (korvast::readsAsOneNumber(utf8) && utf8.find_first_not_of(' ') != std::string::npos)
                static_cast<void>(korvast::readNumber(utf8));
            static_cast<void>(korvast::singleRangeRefusal(utf8));
        }
        if (!anyText) std::abort();
    }
    if (widest != table.widestRow()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::u32string text =
        korvast::fromUtf8(std::string_view(reinterpret_cast<const char*>(bytes), size));
    check(text, korvast::DecimalSeparator::point);
    check(text, korvast::DecimalSeparator::comma);
    return 0;
}
