/*
 * Converts between bytes and code points, measures and wraps text in terminal cells, and reads
 * captions with a marked key. Whole strings fall back to code page 437 for bytes that are not
 * UTF-8, while the decoders take one byte at a time, keep an unfinished character between calls
 * and need a flush when the input ends. Measuring, cutting and stepping work on clusters, a
 * character with those that join it, so that a flag or an accented letter is not split. Where the
 * thread's locale is switched, it is put back before the function returns.
 */
#include "text/text.h"

#include <locale.h>
#include <wchar.h>

#include <algorithm>
#include <climits>
#include <cwctype>

namespace korvast {

namespace {

// The length of the valid UTF-8 sequence at the start of bytes, 0 for none
// (overlong forms, surrogates and values beyond U+10FFFF are not valid).
std::size_t validSequenceLength(std::string_view bytes) {
    // The bytes must not be empty; both callers ask only while input is left.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    char32_t cp = 0;
    if (lead < 0x80) return 1;
    // C0 and C1 are left out because they could only encode values below 0x80, which is why the
    // overlong test below needs no case for length 2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[k]);
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    // E0 80 80 has the right shape but gives 0, which is below the 0x800 where three bytes begin,
    // so it is not valid.
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return length;
}

void appendEscaped(std::string& out, unsigned char byte) {
    constexpr char hex[] = "0123456789abcdef";
    out += "\\x";
    out += hex[byte >> 4];
    out += hex[byte & 0x0F];
}

}  // namespace

// Printable characters pass unchanged, a backslash among them, so the result is for showing and
// cannot be turned back with certainty.
std::string escapeUnprintable(std::string_view utf8, bool keepLineBreaks) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = validSequenceLength(utf8.substr(i));
        const bool lineBreak = byte == '\r' || byte == '\n';
        const bool asciiControl =
            length == 1 && (byte < 0x20 || byte == 0x7F) && !(keepLineBreaks && lineBreak);
        // U+0080 to U+009F: C2 80 to C2 9F.
        const bool c1Control = length == 2 && byte == 0xC2 && static_cast<unsigned char>(utf8[i + 1]) < 0xA0;
        // Only one byte is consumed when no valid sequence starts here, so the next byte gets its
        // own chance to start one.
        if (length == 0 || asciiControl) {
            appendEscaped(out, byte);
            ++i;
        } else if (c1Control) {
            // Both bytes are written out, so U+009B appears as "\xc2\x9b".
            appendEscaped(out, byte);
            appendEscaped(out, static_cast<unsigned char>(utf8[i + 1]));
            i += 2;
        } else {
            out.append(utf8.substr(i, length));
            i += length;
        }
    }
    return out;
}

// Gives nothing while a sequence is unfinished, and two characters when a new byte cuts one short:
// E2 followed by "A" gives a replacement character and then "A".
std::u32string Utf8Decoder::feed(unsigned char byte) {
    std::u32string out;
    if (needed_ > 0) {
        if ((byte & 0xC0) == 0x80) {
            value_ = (value_ << 6) | (byte & 0x3F);
            // The value is judged only when complete. minimum_ exposes overlong forms: E0 80 80
            // ends as 0, below 0x800, and the whole sequence costs one replacement.
            if (--needed_ > 0) return out;
            const bool valid =
                value_ >= minimum_ && value_ <= 0x10FFFF && (value_ < 0xD800 || value_ > 0xDFFF);
            out.push_back(valid ? value_ : replacementCharacter);
            return out;
        }
        needed_ = 0;
        out.push_back(replacementCharacter);  // cut short; the byte starts anew
    }
    if (byte < 0x80) {
        out.push_back(byte);
    } else if (byte >= 0xC2 && byte <= 0xDF) {
        needed_ = 1;
        value_ = byte & 0x1F;
        minimum_ = 0x80;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        needed_ = 2;
        value_ = byte & 0x0F;
        minimum_ = 0x800;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        needed_ = 3;
        value_ = byte & 0x07;
        minimum_ = 0x10000;
    } else {
        out.push_back(replacementCharacter);  // a stray continuation or a byte UTF-8 never uses
    }
    return out;
}

// Input that ends inside a sequence leaves one replacement character, and the decoder is ready for
// new input.
std::u32string Utf8Decoder::flush() {
    if (needed_ == 0) return {};
    needed_ = 0;
    return std::u32string(1, replacementCharacter);
}

namespace {

// Code page 437, bytes 0x80 to 0xFF: what the older files' texts were written in.
constexpr char32_t codePage437[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

char32_t fromCodePage437(unsigned char byte) { return byte < 0x80 ? byte : codePage437[byte - 0x80]; }

}  // namespace

// The fallback works byte by byte, so valid UTF-8 and older text may be mixed. 0x82 followed by
// "t" is no valid sequence and is read as "é" and "t".
std::u32string fromUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {  // the common case without the detour
            out.push_back(byte);
            ++i;
            continue;
        }
        const std::size_t length = validSequenceLength(utf8.substr(i));
        if (length == 0) {
            out.push_back(fromCodePage437(byte));
            ++i;
            continue;
        }
        // The mask removes the length bits of the lead byte. The continuation bytes need no test
        // here, as validSequenceLength has already made it.
        char32_t cp = byte & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
        for (std::size_t k = 1; k < length; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(cp);
        i += length;
    }
    return out;
}

// wchar_t holds code points (__STDC_ISO_10646__, as with the GNU C library),
// so what the C library decodes is a character of its own.
struct CharacterDecoder::Locale {
    // The handle is owned and freed once, so copying is ruled out; a second owner would free it
    // again.
    locale_t handle;
    explicit Locale(locale_t copied) : handle(copied) {}
    ~Locale() { freelocale(handle); }
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;
};

CharacterDecoder CharacterDecoder::ofCurrentLocale() {
    CharacterDecoder decoder;
    // uselocale with a null argument only asks for the current locale. The duplicate keeps the
    // decoder on that locale even if the program changes its own later.
    const locale_t copied = duplocale(uselocale(static_cast<locale_t>(nullptr)));
    // If the copy fails, locale_ stays empty, and feed and flush use the UTF-8 decoder instead.
    if (copied != static_cast<locale_t>(nullptr)) decoder.locale_ = std::make_shared<const Locale>(copied);
    return decoder;
}

std::u32string CharacterDecoder::feed(unsigned char byte) {
    if (!locale_) return utf8_.feed(byte);
    const char in = static_cast<char>(byte);
    wchar_t out = 0;
    // mbrtowc decodes by the thread's current locale, so the decoder's own is in force for just
    // this call.
    const locale_t previous = uselocale(locale_->handle);
    const std::size_t read = std::mbrtowc(&out, &in, 1, &state_);
    uselocale(previous);
    // The byte is a good beginning but not yet a character; state_ remembers it until the next
    // call.
    if (read == static_cast<std::size_t>(-2)) {
        partial_ = true;
        return {};
    }
    if (read == static_cast<std::size_t>(-1)) {
        // The conversion state is unspecified after an error and must be reset before another byte
        // is read with it.
        state_ = std::mbstate_t{};
        const bool cutShort = partial_;
        partial_ = false;
        // A character cut short costs one replacement; the byte is then read afresh.
        std::u32string decoded(1, replacementCharacter);
        // The repeated call goes no deeper than one level, because partial_ is already false when
        // it starts.
        if (cutShort) decoded += feed(byte);
        return decoded;
    }
    partial_ = false;
    // A zero byte takes this way too and is handed on as U+0000.
    return std::u32string(1, static_cast<char32_t>(out));
}

std::u32string CharacterDecoder::flush() {
    if (!locale_) return utf8_.flush();
    if (!partial_) return {};
    partial_ = false;
    state_ = std::mbstate_t{};
    return std::u32string(1, replacementCharacter);
}

std::string inCurrentCharset(char32_t ch) {
    if (!std::iswprint(static_cast<wint_t>(ch))) return {};  // never a control character
    // MB_LEN_MAX is the most bytes a character can take in any locale, so wcrtomb cannot write
    // past the end.
    std::string out(MB_LEN_MAX, '\0');
    std::mbstate_t state{};
    // A printable character that the charset lacks makes this fail, and the result is then empty,
    // as for an unprintable one.
    const std::size_t written = std::wcrtomb(out.data(), static_cast<wchar_t>(ch), &state);
    if (written == static_cast<std::size_t>(-1)) return {};
    out.resize(written);
    return out;
}

namespace {

// wcwidth answers for the current locale; the widths wanted are those of a
// UTF-8 terminal whatever locale the program runs in.
locale_t utf8Locale() {
    // Made on the first call and kept for the life of the program. It stays null when neither name
    // is available.
    static const locale_t locale = [] {
        locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (made == static_cast<locale_t>(nullptr))
            made = newlocale(LC_CTYPE_MASK, "en_US.UTF-8", static_cast<locale_t>(nullptr));
        return made;
    }();
    return locale;
}

}  // namespace

int lookedUpWidth(char32_t ch) {
    const locale_t locale = utf8Locale();
    // With no UTF-8 locale at hand the width comes from the current one; previous then stays null
    // and nothing is put back.
    const locale_t previous = locale != static_cast<locale_t>(nullptr) ? uselocale(locale) : nullptr;
    const int width = wcwidth(static_cast<wchar_t>(ch));
    if (previous != static_cast<locale_t>(nullptr)) uselocale(previous);
    // wcwidth answers -1 for what it cannot print, and this counts as one cell.
    return width == 0 || width == 2 ? width : 1;
}

bool isRegionalIndicator(char32_t ch) { return ch >= 0x1F1E6 && ch <= 0x1F1FF; }

// joinsPrevious asks this about a character after a zero-width joiner. The ranges are broad and
// take in plain arrows and other symbols too.
bool isPictograph(char32_t ch) {
    return (ch >= 0x1F000 && ch <= 0x1FAFF) || (ch >= 0x2600 && ch <= 0x27BF) ||
           (ch >= 0x2300 && ch <= 0x23FF) || (ch >= 0x2B00 && ch <= 0x2BFF) ||
           (ch >= 0x2190 && ch <= 0x21FF) || ch == 0xA9 || ch == 0xAE || ch == 0x203C || ch == 0x2049 ||
           ch == 0x2122 || ch == 0x2139 || ch == 0x3030 || ch == 0x303D || ch == 0x3297 || ch == 0x3299;
}

bool isFormatCharacter(char32_t ch) {
    const bool variationSelector = (ch >= 0xFE00 && ch <= 0xFE0F) || (ch >= 0xE0100 && ch <= 0xE01EF);
    const bool tag = ch >= 0xE0000 && ch <= 0xE007F;
    return (ch >= 0x200B && ch <= 0x200F) || (ch >= 0x2060 && ch <= 0x206F) || ch == 0xFEFF ||
           variationSelector || tag;
}

bool joinsPrevious(std::u32string_view text, std::size_t at) {
    if (at == 0 || at >= text.size()) return false;
    constexpr char32_t zeroWidthJoiner = U'\u200D';
    const char32_t ch = text[at];
    if (ch < 0xA0) return false;  // ASCII and control characters stand alone
    // In a run of four, the one at index 1 has one indicator before it and joins, while the one at
    // index 2 has two and starts the next pair.
    if (isRegionalIndicator(ch)) {
        // Indicators pair off from the first of a run: the second of each pair joins.
        std::size_t before = 0;
        while (before < at && isRegionalIndicator(text[at - 1 - before])) ++before;
        return before % 2 == 1;
    }
    const bool skinTone = ch >= 0x1F3FB && ch <= 0x1F3FF;
    // After a character below U+00A0, such as a letter or a blank, a skin tone stands by itself.
    if (skinTone) return text[at - 1] >= 0xA0;
    // After a joiner this answer is final: a letter there begins a new cluster, and its width is
    // not asked.
    if (text[at - 1] == zeroWidthJoiner) return isPictograph(ch);
    return displayWidth(ch) == 0;
}

// The first character decides the width and those joined to it add nothing, so several wide
// pictographs linked by joiners count 2 cells, not 2 each. A pair of regional indicators is fixed
// at 2.
int clusterWidth(std::u32string_view cluster) {
    if (cluster.empty()) return 0;
    if (cluster.size() > 1 && isRegionalIndicator(cluster[0]) && isRegionalIndicator(cluster[1])) return 2;
    return displayWidth(cluster[0]);
}

int displayWidth(std::u32string_view text) {
    int width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = nextCluster(text, at);
        width += clusterWidth(text.substr(at, next - at));
        at = next;
    }
    return width;
}

// Returns an index into the text, not a number of cells. It stops at the first cluster that does
// not fit, so a wide character before a single free cell leaves that cell unused.
std::size_t fitting(std::u32string_view text, int cells) {
    std::size_t at = 0;
    int used = 0;
    while (at < text.size()) {
        const std::size_t next = nextCluster(text, at);
        const int width = clusterWidth(text.substr(at, next - at));
        if (used + width > cells) break;
        used += width;
        at = next;
    }
    return at;
}

std::size_t nextCluster(std::u32string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    // One step is taken before any test, so loops built on this move forward for as long as text
    // is left.
    ++at;
    while (at < text.size() && joinsPrevious(text, at)) ++at;
    return at;
}

std::size_t previousCluster(std::u32string_view text, std::size_t at) {
    // A position beyond the end is treated as the end.
    at = std::min(at, text.size());
    if (at == 0) return 0;
    --at;
    while (at > 0 && joinsPrevious(text, at)) --at;
    return at;
}

// The value is encoded by its size alone, without a check for surrogates or the upper limit.
// U+20A7 takes the three-byte branch and becomes E2 82 A7.
std::string toUtf8(char32_t ch) {
    std::string out;
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
    return out;
}

std::string toUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t ch : text) out += toUtf8(ch);
    return out;
}

std::vector<std::u32string> splitLines(std::u32string_view text) {
    // Starting with one line means that empty text gives one empty line, and a break at the end
    // adds an empty last line.
    std::vector<std::u32string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t ch = text[i];
        if (ch == U'\r' || ch == U'\n') {
            // "\r\n" counts as one break, whereas "\n\r" counts as two.
            if (ch == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
            lines.emplace_back();
        } else {
            lines.back().push_back(ch);
        }
    }
    return lines;
}

namespace {

// Fills each line with as many words as fit. "aa bbb c" at width 5 gives "aa" and "bbb c": the
// first gap and word would need 6 cells, the last exactly 5.
void wrapParagraph(std::u32string_view text, int width, std::vector<std::u32string>& out) {
    std::u32string line;
    int lineWidth = 0;
    std::size_t i = 0;
    // Leading blanks belong to the first line.
    while (i < text.size() && text[i] == U' ') {
        line.push_back(text[i++]);
        ++lineWidth;
    }
    while (i < text.size()) {
        std::size_t gapStart = i;
        while (i < text.size() && text[i] == U' ') ++i;
        std::u32string_view gap = text.substr(gapStart, i - gapStart);
        std::size_t wordStart = i;
        while (i < text.size() && text[i] != U' ') ++i;
        std::u32string_view word = text.substr(wordStart, i - wordStart);
        if (word.empty()) break;  // trailing blanks
        // An indent alone does not count as a word, so a long first word is cut beside the indent
        // instead of leaving a blank line above it.
        const bool lineHasWord = line.find_first_not_of(U' ') != std::u32string::npos;
        const int gapWidth = static_cast<int>(gap.size());
        int wordWidth = displayWidth(word);
        if (lineHasWord && lineWidth + gapWidth + wordWidth > width) {
            out.push_back(line);
            line.clear();
            lineWidth = 0;
            // The blanks at the place of the break are dropped, so the new line starts with its
            // word.
            gap = {};
        }
        line += gap;
        lineWidth += static_cast<int>(gap.size());
        // Cuts a word that is too long for the line into pieces: "abcdefg" at width 3 leaves "abc"
        // and "def" behind, and "g" stays for the words that follow.
        while (lineWidth + wordWidth > width) {
            // An indent may fill or exceed the width by itself. It goes out as its own line, since
            // the room left for the word would be zero or negative.
            if (lineWidth >= width) {
                out.push_back(line);
                line.clear();
                lineWidth = 0;
                continue;
            }
            // On an empty line at least one cluster is taken even if it is wider than the line;
            // otherwise the cut would stay 0 and the loop would not end.
            const std::size_t cut = lineWidth == 0 ? std::max(nextCluster(word, 0), fitting(word, width))
                                                   : fitting(word, width - lineWidth);
            if (cut == 0) {  // not even one character fits after what the line holds
                out.push_back(line);
                line.clear();
                lineWidth = 0;
                continue;
            }
            line += word.substr(0, cut);
            word.remove_prefix(cut);
            wordWidth = displayWidth(word);
            if (word.empty()) {  // a character wider than the line: it stands alone
                // The word is used up and wordWidth is 0, so the two additions after the loop
                // change nothing.
                lineWidth = displayWidth(line);
                break;
            }
            out.push_back(line);
            line.clear();
            lineWidth = 0;
        }
        line += word;
        lineWidth += wordWidth;
    }
    // The last line goes out even when empty, which keeps the blank lines between paragraphs.
    out.push_back(line);
}

}  // namespace

std::vector<std::u32string> wrapWords(std::u32string_view text, int width) {
    std::vector<std::u32string> out;
    if (width <= 0) return out;
    // Splitting first keeps line breaks out of wrapParagraph, which knows only blanks as gaps.
    for (const auto& paragraph : splitLines(text)) {
        wrapParagraph(paragraph, width, out);
    }
    return out;
}

std::u32string blankPadded(std::string_view utf8) {
    std::u32string padded(1, U' ');
    padded.append(fromUtf8(utf8));
    padded.push_back(U' ');
    return padded;
}

std::string repeated(std::string_view text, int count) {
    std::string copies;
    // A count of zero or less gives an empty string.
    for (int i = 0; i < count; ++i) copies += text;
    return copies;
}

char32_t toLowerAscii(char32_t ch) { return (ch >= U'A' && ch <= U'Z') ? ch - U'A' + U'a' : ch; }

std::string plainLines(std::string_view utf8) {
    std::string plain;
    // Since fromUtf8 falls back to code page 437, frames drawn in that set are converted too: a
    // run of C4 bytes becomes a run of "-".
    for (char32_t ch : fromUtf8(utf8)) {
        if (ch < 0x80) {
            plain += static_cast<char>(ch);
        } else if (ch == U'─') {
            plain += '-';
        } else if (ch == U'═') {
            plain += '=';
        } else if (ch == U'│' || ch == U'║') {
            plain += '|';
        } else if (ch >= 0x2500 && ch <= 0x257F) {
            plain += '+';  // the corners
        } else {
            plain += '?';
        }
    }
    return plain;
}

char32_t MarkedCaption::key() const {
    // 0 stands for no key, whether nothing was marked or the index lies outside the text.
    if (accelerator < 0 || accelerator >= static_cast<int>(text.size())) return 0;
    return toLowerAscii(text[static_cast<std::size_t>(accelerator)]);
}

MarkedCaption parseMarkedCaption(std::string_view caption) {
    MarkedCaption result;
    const std::u32string raw = fromUtf8(caption);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // An "&" as the last character has nothing to mark and stays in the text.
        if (raw[i] == U'&' && i + 1 < raw.size()) {
            ++i;
            // The index is taken before the character is added, so it points at that character in
            // the text without marks. "&Open" gives "Open" and 0, "A && B" gives "A & B" and no
            // key; after the first mark, later ones are removed but mark nothing.
            if (raw[i] != U'&' && result.accelerator < 0) {
                result.accelerator = static_cast<int>(result.text.size());
            }
        }
        result.text.push_back(raw[i]);
    }
    return result;
}

}  // namespace korvast
