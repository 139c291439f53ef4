#pragma once

#include <cwchar>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvast {

// A byte that is not part of valid UTF-8 is read as the code page 437
// character it was in the older files ("\x82" as "é").
std::u32string fromUtf8(std::string_view utf8);

// The text with every byte that is not printable written as "\x" and two hex
// digits: control characters, DEL, C1 controls and bytes that are not valid
// UTF-8. Line breaks ('\r', '\n') stay when keepLineBreaks is set.
std::string escapeUnprintable(std::string_view utf8, bool keepLineBreaks = false);
std::string toUtf8(std::u32string_view text);
std::string toUtf8(char32_t ch);

inline constexpr char32_t replacementCharacter = U'\uFFFD';

// Decodes UTF-8 that arrives byte by byte. A byte that cannot continue the
// character being read gives U+FFFD and is then read afresh, so one bad byte
// costs one replacement and the valid input after it is kept.
class Utf8Decoder {
public:
    // The characters this byte completes (none, one, or a replacement and one).
    std::u32string feed(unsigned char byte);
    // Ends a character cut short: U+FFFD when one was pending.
    std::u32string flush();
    bool pending() const { return needed_ > 0; }

private:
    char32_t value_ = 0;
    int needed_ = 0;        // continuation bytes still to come
    char32_t minimum_ = 0;  // smallest value the sequence may encode (no overlong forms)
};

// Decodes the terminal's bytes, arriving one by one, in its character set:
// UTF-8 (the default), or the character set of the locale the program runs
// in (Latin-1, KOI8-R, EUC-JP, ...), read through the C library. A byte that
// cannot be read gives U+FFFD and the input after it is kept.
class CharacterDecoder {
public:
    CharacterDecoder() = default;
    // The character set of the current locale's LC_CTYPE.
    static CharacterDecoder ofCurrentLocale();

    std::u32string feed(unsigned char byte);
    std::u32string flush();
    bool pending() const { return locale_ ? partial_ : utf8_.pending(); }

private:
    struct Locale;
    std::shared_ptr<const Locale> locale_;  // none: UTF-8
    Utf8Decoder utf8_;
    std::mbstate_t state_{};
    bool partial_ = false;  // a character of several bytes has begun
};

// The bytes of a character in the current locale's character set, empty when
// it has none for it.
std::string inCurrentCharset(char32_t ch);

// Cells a character takes on the terminal, as wcwidth tells in a UTF-8
// locale: 0 for a combining mark (it joins the character before it), 2 for a
// wide character, 1 for the rest (a character the terminal cannot print is
// shown as one replacement cell).
// The look-up behind displayWidth for characters outside the common ranges.
int lookedUpWidth(char32_t ch);
// Drawing asks for every cell, so the common characters are answered inline.
inline int displayWidth(char32_t ch) {
    // ASCII (control characters are never drawn as such), Latin letters and the
    // box lines need no look-up.
    if (ch < 0x7F || (ch >= 0xA0 && ch < 0x300) || (ch >= 0x2500 && ch < 0x2600)) return 1;
    return lookedUpWidth(ch);
}
// The cells text takes: each cluster (see joinsPrevious) its clusterWidth.
int displayWidth(std::u32string_view text);
// How many characters of text fit in `cells` cells, marks with their character.
std::size_t fitting(std::u32string_view text, int cells);
// Whether the character at `at` joins the one before it into one cluster (a
// character as a person sees it, which editing moves over and deletes whole):
// a combining mark or a format character (joiner, variation selector, tag),
// an emoji skin-tone modifier after a character beyond ASCII, a pictograph
// after a zero-width joiner (a family emoji is one), the second regional
// indicator of a flag.
bool joinsPrevious(std::u32string_view text, std::size_t at);
// Where the character cluster that starts at `at` ends, and where the one
// ending at `at` starts.
std::size_t nextCluster(std::u32string_view text, std::size_t at);
std::size_t previousCluster(std::u32string_view text, std::size_t at);
// The cells a cluster takes: its first character's width, and two for a flag
// (two regional indicators, one cell each where a terminal shows them apart).
int clusterWidth(std::u32string_view cluster);
bool isRegionalIndicator(char32_t ch);
// Emoji and the symbols that zero-width joiner sequences are made of.
bool isPictograph(char32_t ch);
// Characters of no width that only change how others show: zero-width
// spaces, joiners and marks of direction, variation selectors, tags.
bool isFormatCharacter(char32_t ch);

// Breaks text into lines of at most `width` cells, word by word; a word longer
// than the width is cut. Leading blanks of the text are kept, blanks at a
// break are dropped; '\r' and '\n' ('\r\n' counts once) force a break.
std::vector<std::u32string> wrapWords(std::u32string_view text, int width);

// Splits at '\r', '\n' or "\r\n".
std::vector<std::u32string> splitLines(std::u32string_view text);

// A caption with '&' marking its accelerator letter ("&&" is a literal '&').
struct MarkedCaption {
    std::u32string text;   // without the marks
    int accelerator = -1;  // position in text of the marked letter, -1 for none
    char32_t key() const;  // the marked letter in lower case, 0 for none
};
MarkedCaption parseMarkedCaption(std::string_view caption);

char32_t toLowerAscii(char32_t ch);

// The text for a terminal that is not UTF-8: box lines as "+", "-", "=", "|",
// anything else beyond ASCII as "?".
std::string plainLines(std::string_view utf8);

// The text with one blank on each side, as captions sit in a border line.
std::u32string blankPadded(std::string_view utf8);

// `count` copies of a text one after the other, as a line of box characters.
std::string repeated(std::string_view text, int count);

}  // namespace korvast
