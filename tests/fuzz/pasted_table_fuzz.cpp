// Text pasted into a table, or read by vrk table --set, cut into rows and
// cells: any bytes give rows of trimmed cells that hold no line break, never
// more rows than lines, and numbers read from every cell.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "text/number_text.h"
#include "text/pasted_table.h"
#include "text/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::u32string text =
        korvast::fromUtf8(std::string_view(reinterpret_cast<const char*>(bytes), size));
    const korvast::PastedTable table = korvast::splitPastedTable(text);
    std::size_t breaks = 0;
    for (const char32_t ch : text) breaks += ch == U'\n' || ch == U'\r';
    if (table.rows.size() > breaks + 1) std::abort();
    const bool tabs = text.find(U'\t') != std::u32string::npos;
    std::size_t widest = 0;
    for (const auto& row : table.rows) {
        widest = row.size() > widest ? row.size() : widest;
        for (const std::u32string& cell : row) {
            if (cell.find_first_of(U"\r\n") != std::u32string::npos) std::abort();
            if (tabs && cell.find(U'\t') != std::u32string::npos) std::abort();
            if (!cell.empty() && (cell.front() == U' ' || cell.back() == U' ')) std::abort();
            const std::string utf8 = korvast::toUtf8(cell);
            if (korvast::readsAsOneNumber(utf8) && utf8.find_first_not_of(' ') != std::string::npos)
                static_cast<void>(korvast::readNumber(utf8));
        }
    }
    if (widest != table.widestRow()) std::abort();
    return 0;
}
