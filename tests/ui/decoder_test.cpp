/*
 * Checks how raw terminal bytes, fed with a time in milliseconds, turn into key, mouse and paste
 * events. Most tests push bytes through a KeyDecoder with feed, then call idle at a later time so
 * that a held escape or a cut-off sequence is settled, and compare a compact text form of the
 * events with the expected one. The decoder keeps unfinished input between calls, so a test either
 * builds a new decoder or drains the old one before using it again. Smaller tests cover the
 * mapping of single characters, double-click timing and ASCII replacements for symbols.
 */
#include <gtest/gtest.h>
#include <locale.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "ui/input_decoder.h"
#include "text/text.h"

namespace korvast::ui {
namespace {

TEST(MapCharacter, ControlCharactersBecomeKeysAndOthersStayCharacters) {
    EXPECT_TRUE(mapCharacter(U'\t').isKey(key::tab));
    EXPECT_TRUE(mapCharacter(U'\r').isKey(key::enter));
    EXPECT_TRUE(mapCharacter(U'\n').isKey(key::enter));
    EXPECT_TRUE(mapCharacter(0x7F).isKey(key::backspace));
    EXPECT_TRUE(mapCharacter(0x08).isKey(key::backspace));
    const Event ctrlC = mapCharacter(0x03);
    EXPECT_TRUE(ctrlC.ctrl);
    // A control byte comes back as its lowercase letter with ctrl set: 0x03 is the third letter,
    // c.
    EXPECT_EQ(ctrlC.ch, U'c');
    EXPECT_TRUE(ctrlC.isInterrupt());
    const Event ctrlBackslash = mapCharacter(0x1C);
    EXPECT_TRUE(ctrlBackslash.isInterrupt());
    // Holds if the event is no character at all or is one that carries ctrl; a plain character
    // here would end up as text.
    EXPECT_FALSE(ctrlBackslash.isCharacter() && !ctrlBackslash.ctrl) << "never typed into a box";
    // Ctrl+D is a control byte too, and Alt+C shares its letter with Ctrl+C, so neither property
    // alone may count as an interrupt.
    EXPECT_FALSE(mapCharacter(0x04).isInterrupt());
    EXPECT_FALSE(Event::altKey(U'c').isInterrupt());
    const Event dot = mapCharacter(U'.');
    EXPECT_TRUE(dot.isCharacter());
    // 46 is also the code expected for the Delete key further down, so code alone cannot tell a
    // dot from Delete; isCharacter has to be asked as well.
    EXPECT_EQ(dot.code, 46);
    EXPECT_EQ(mapCharacter(U'A').code, 65);
    // An uppercase letter sets shift by itself, which is why keys() below leaves the shift prefix
    // off characters.
    EXPECT_TRUE(mapCharacter(U'A').shift);
    EXPECT_EQ(mapCharacter(U'\u03B1').ch, U'\u03B1');
}

// One input byte and the time in milliseconds at which it reaches the decoder.
struct Timed {
    unsigned char byte;
    long at;
};

// Feeds the bytes singly, each at its own time, so a late byte can first release an escape that
// fell due before it. The events of feed and of the closing idle call are joined in order.
std::vector<Event> decode(const std::vector<Timed>& inputs, long idleAt) {
    KeyDecoder decoder(25);
    std::vector<Event> out;
    for (const Timed& t : inputs) {
        const auto events = decoder.feed(t.byte, t.at);
        out.insert(out.end(), events.begin(), events.end());
    }
    // Settles what is still held, provided idleAt is late enough: with the delay of 25, an escape
    // from time 0 stays held at 10 and comes out at 30.
    const auto rest = decoder.idle(idleAt);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// Shows alt but neither ctrl nor shift, and narrows a character to one char, so it suits ASCII
// input only; keys() below handles the rest.
std::string describe(const std::vector<Event>& events) {
    std::string out;
    for (const Event& e : events) {
        if (!out.empty()) out += ' ';
        if (e.alt) out += "alt+";
        if (e.isCharacter())
            out += static_cast<char>(e.ch);
        else
            out += "#" + std::to_string(e.code);
    }
    return out;
}

TEST(KeyDecoder, EscapeTimingTellsEscapeFromAlt) {
    struct Case {
        const char* name;
        std::vector<Timed> inputs;
        long idleAt;
        const char* expected;
    };
    // An escape at 0 falls due at 25. A c at 1 comes before that and joins it as alt+c; a c at 60
    // comes after it, so Escape and c are two keys. In the same way a bracket at 60 is just a
    // bracket, and the A after it does not complete an arrow key.
    const Case cases[] = {
        {"escapeAloneAfterTheDelay", {{27, 0}}, 30, "#27"},
        {"escapeNotYetDue", {{27, 0}}, 10, ""},
        {"altLetter", {{27, 0}, {'c', 1}}, 100, "alt+c"},
        {"escapeThenLateLetter", {{27, 0}, {'c', 60}}, 100, "#27 c"},
        {"escapeThenLateBracket", {{27, 0}, {'[', 60}, {'A', 61}}, 100, "#27 [ A"},
        {"escapeEscape", {{27, 0}, {27, 1}}, 100, "#27 #27"},
        {"altShiftLetter", {{27, 0}, {'L', 2}}, 100, "alt+L"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(decode(c.inputs, c.idleAt)), c.expected) << c.name;
    }
}

TEST(KeyDecoder, ReportsWhenAPendingEscapeIsDue) {
    KeyDecoder decoder(25);
    // With nothing pending the answer is 0 as well, so a caller has to ask waiting() to tell
    // "nothing held" from "due now".
    EXPECT_EQ(decoder.msUntilDue(0), 0);
    decoder.feed(27, 100);
    EXPECT_TRUE(decoder.waiting());
    // The escape came at 100 and falls due at 125, which leaves 15 at time 110.
    EXPECT_EQ(decoder.msUntilDue(110), 15);
    // The limit is inclusive: 24 ms after the escape nothing comes out, at exactly 25 ms it does.
    EXPECT_TRUE(decoder.idle(124).empty());
    EXPECT_EQ(decoder.idle(125).size(), 1u);
    EXPECT_FALSE(decoder.waiting());
}

// Feeds bytes as a terminal sends them (all within a millisecond), then
// lets time pass so whatever waits completes.
std::vector<Event> decodeBytes(KeyDecoder& decoder, std::string_view bytes, long at = 0) {
    std::vector<Event> out = decoder.feed(bytes, at);
    // This must lie beyond both the escape delay and the timeout of unfinished sequences.
    // Otherwise the remainder would be missing here and would leak into the next call on the same
    // decoder.
    const auto rest = decoder.idle(at + 10'000);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

// Uses a new decoder with the default character set and no key table, so nothing carries over from
// one call to the next.
std::vector<Event> decodeBytes(std::string_view bytes) {
    KeyDecoder decoder(25);
    return decodeBytes(decoder, bytes);
}

// Keys as "S-C-A-#37" (modifiers, code), characters as themselves, the
// invalid-input key as "!", pastes as "paste[...]".
std::string keys(const std::vector<Event>& events) {
    std::string out;
    for (const Event& e : events) {
        if (!out.empty()) out += ' ';
        // A paste carries its content in text rather than in ch or code, so it is handled before
        // the key fields are looked at.
        if (e.kind == EventKind::paste) {
            out += "paste[" + toUtf8(e.text) + "]";
            continue;
        }
        if (e.isMouse()) {
            // Indexed by the numeric value of the event kind, so the five mouse kinds must keep
            // the values 1 to 5 in this order; reordering the enum would mislabel them here.
            const char* kinds[] = {"", "down", "up", "double", "wheelUp", "wheelDown"};
            out += std::string(kinds[static_cast<int>(e.kind)]) + "(" + std::to_string(e.row) + "," +
                   std::to_string(e.col) + ")";
            continue;
        }
        // The shift of a character already shows in the character itself, as in A, so the prefix
        // is written for other keys only.
        if (e.shift && !e.isCharacter()) out += "S-";
        if (e.ctrl) out += "C-";
        if (e.alt) out += "A-";
        if (e.isCharacter())
            out += toUtf8(e.ch);
        else if (e.code == invalidInputKey)
            out += "!";
        else
            out += "#" + std::to_string(e.code);
    }
    return out;
}

// What real terminals send for the keys the forms use, and what else they
// send unasked (replies, focus and mouse reports). Each sequence is followed
// by "x" to show that nothing of it is typed and the key after it is kept.
TEST(KeyDecoder, SequencesOfRealTerminalsAreKeysOrNothing) {
    struct Case {
        const char* terminal;
        const char* what;
        const char* bytes;
        // Mouse positions are written as row,column counted from 0, while the SGR report sends
        // column;row counted from 1: 12;5 becomes (4,11). The X10 form adds 32 to each value, so
        // "+*" is 43 and 42, column 11 and row 10, which gives (9,10).
        const char* expected;
    };
    // In the xterm forms the modifier number is 1 plus shift 1, alt 2 and ctrl 4, so 1;6D is
    // Ctrl+Shift+Left. An empty expectation means the sequence is recognised to its end and then
    // dropped, as with replies, focus reports and the right mouse button.
    const Case cases[] = {
        {"xterm", "Home (normal mode)", "\033[H", "#36"},
        {"xterm", "End (normal mode)", "\033[F", "#35"},
        {"xterm", "Home (keypad mode)", "\033OH", "#36"},
        {"xterm", "End (keypad mode)", "\033OF", "#35"},
        {"xterm", "Up (keypad mode)", "\033OA", "#38"},
        {"xterm", "Shift+Up", "\033[1;2A", "S-#38"},
        {"xterm", "Shift+Down", "\033[1;2B", "S-#40"},
        {"xterm", "Shift+Right", "\033[1;2C", "S-#39"},
        {"xterm", "Shift+Left", "\033[1;2D", "S-#37"},
        {"xterm", "Ctrl+Right", "\033[1;5C", "C-#39"},
        {"xterm", "Alt+Down", "\033[1;3B", "A-#40"},
        {"xterm", "Ctrl+Shift+Left", "\033[1;6D", "S-C-#37"},
        {"xterm", "Shift+Home", "\033[1;2H", "S-#36"},
        {"xterm", "Shift+End", "\033[1;2F", "S-#35"},
        {"xterm", "Delete", "\033[3~", "#46"},
        {"xterm", "Shift+Delete", "\033[3;2~", "S-#46"},
        {"xterm", "Insert", "\033[2~", "#45"},
        {"xterm", "Page Up", "\033[5~", "#33"},
        {"xterm", "Page Down", "\033[6~", "#34"},
        {"xterm", "Shift+Tab", "\033[Z", "S-#9"},
        {"xterm", "F1", "\033OP", "#112"},
        {"xterm", "F4", "\033OS", "#115"},
        {"xterm", "Shift+F1", "\033[1;2P", "S-#112"},
        {"xterm", "F5", "\033[15~", "#116"},
        {"xterm", "F6", "\033[17~", "#117"},
        {"xterm", "F10", "\033[21~", "#121"},
        {"xterm", "F11", "\033[23~", "#122"},
        {"xterm", "F12", "\033[24~", "#123"},
        {"xterm", "Ctrl+F5", "\033[15;5~", "C-#116"},
        {"xterm", "F13", "\033[25~", ""},
        {"xterm", "keypad 7 (application mode)", "\033Ow", "7"},
        {"xterm", "keypad point (application mode)", "\033On", "."},
        {"xterm", "keypad minus (application mode)", "\033Om", "-"},
        {"xterm", "keypad Enter (application mode)", "\033OM", "#13"},
        {"xterm", "modifyOtherKeys Ctrl+Shift+A", "\033[27;6;65~", ""},
        {"xterm", "focus in", "\033[I", ""},
        {"xterm", "focus out", "\033[O", ""},
        {"xterm", "SGR mouse press", "\033[<0;12;5M", "down(4,11)"},
        {"xterm", "SGR mouse release", "\033[<0;12;5m", "up(4,11)"},
        {"xterm", "SGR wheel", "\033[<64;1;1M\033[<65;80;25M", "wheelUp(0,0) wheelDown(24,79)"},
        {"xterm", "SGR right button and motion", "\033[<2;3;3M\033[<32;4;4M", ""},
        {"screen", "X10 mouse press and release", "\033[M !!\033[M#+*", "down(0,0) up(9,10)"},
        {"xterm", "device attributes reply", "\033[?64;1;2;6;9;15;22c", ""},
        {"xterm", "cursor position reply", "\033[12;40R", ""},
        {"xterm", "title reply (OSC, BEL)", "\033]l korvast\007", ""},
        {"xterm", "colour reply (OSC, ST)", "\033]11;rgb:0000/0000/0000\033\\", ""},
        {"xterm", "DCS reply", "\033P1$r0m\033\\", ""},
        {"xterm", "APC string", "\033_private\033\\", ""},
        {"screen", "Home", "\033[1~", "#36"},
        {"screen", "End", "\033[4~", "#35"},
        {"screen", "Up (keypad mode)", "\033OA", "#38"},
        {"screen", "Delete", "\033[3~", "#46"},
        {"tmux", "Home", "\033[1~", "#36"},
        {"tmux", "End", "\033[4~", "#35"},
        {"tmux", "Shift+Up", "\033[1;2A", "S-#38"},
        {"tmux", "Ctrl+Left", "\033[1;5D", "C-#37"},
        {"tmux", "Shift+Home", "\033[1;2H", "S-#36"},
        {"tmux", "focus in", "\033[I", ""},
        {"tmux", "bracketed paste", "\033[200~a b\033[201~", "paste[a b]"},
        {"tmux", "stray paste end", "\033[201~", ""},
        {"linux", "Home", "\033[1~", "#36"},
        {"linux", "End", "\033[4~", "#35"},
        {"linux", "Up", "\033[A", "#38"},
        {"linux", "Insert", "\033[2~", "#45"},
        {"linux", "F1", "\033[[A", "#112"},
        {"linux", "F5", "\033[[E", "#116"},
        {"linux", "F6", "\033[17~", "#117"},
        {"rxvt", "F1", "\033[11~", "#112"},
        {"rxvt", "F4", "\033[14~", "#115"},
        {"rxvt", "Home", "\033[7~", "#36"},
        {"rxvt", "End", "\033[8~", "#35"},
        {"rxvt", "Shift+Up", "\033[a", "S-#38"},
        {"rxvt", "Ctrl+Right", "\033Oc", "C-#39"},
    };
    for (const Case& c : cases) {
        // keys() puts a space between events but none before the first, so a swallowed sequence
        // leaves a bare "x".
        const std::string expected = std::string(c.expected) + (*c.expected != '\0' ? " x" : "x");
        // The x arrives at the same time as the sequence, so the decoder has to find the end of
        // the sequence from the bytes alone, not from a pause.
        EXPECT_EQ(keys(decodeBytes(std::string(c.bytes) + "x")), expected) << c.terminal << ": " << c.what;
    }
}

TEST(KeyDecoder, CharactersControlKeysAndAlt) {
    struct Case {
        const char* what;
        const char* bytes;
        const char* expected;
    };
    // Octal 014 is 12, the place of L in the alphabet, and 023 is 19, that of S. ESC with a
    // bracket or O could open a longer sequence, so it becomes an Alt key only once idle shows
    // that nothing follows. Before a non-ASCII character, Escape stays a key of its own.
    const Case cases[] = {
        {"letters and digits", "a1Z", "a 1 Z"},
        {"UTF-8 characters", "\u03B1\u20AC\u4E00", "\u03B1 \u20AC \u4E00"},
        {"Enter, Tab, Backspace", "\r\t\177", "#13 #9 #8"},
        {"Ctrl+L and Ctrl+S", "\014\023", "C-l C-s"},
        {"Alt+letter", "\033c", "A-c"},
        {"Alt+[ alone", "\033[", "A-["},
        {"Alt+O alone", "\033O", "A-O"},
        {"Escape alone", "\033", "#27"},
        {"Escape, Escape", "\033\033", "#27 #27"},
        {"Escape before a UTF-8 character", "\033\u03B1", "#27 \u03B1"},
    };
    for (const Case& c : cases) EXPECT_EQ(keys(decodeBytes(c.bytes)), c.expected) << c.what;
}

TEST(KeyDecoder, ABadByteIsOneRefusedKeyAndTheInputAfterItIsKept) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* expected;
    };
    // A hex escape takes in every hex digit after it, so the literals are split where a letter
    // such as b follows. An incomplete or impossible character is refused as a whole: the three
    // bytes of the surrogate give one "!". In the overlong case C0 can never start a character and
    // AF is then a stray continuation byte, so there are two. The byte that interrupts a character
    // is still read, be it x or an Escape that starts Home.
    const Case cases[] = {
        {"byte UTF-8 never uses",
         "a\xFF"
         "b",
         "a ! b"},
        {"stray continuation byte",
         "\x80"
         "ab",
         "! a b"},
        {"lead byte cut short by ASCII", "\xC3(", "! ("},
        {"three-byte character cut short", "\xE2\x82x\u20AC", "! x \u20AC"},
        {"overlong encoding", "\xC0\xAFz", "! ! z"},
        {"surrogate", "\xED\xA0\x80z", "! z"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80z", "! z"},
        {"cut short by Escape", "\xC3\033[1~", "! #36"},
        {"cut short at the end of the input", "ab\xE2\x82", "a b !"},
    };
    for (const Case& c : cases) EXPECT_EQ(keys(decodeBytes(c.bytes)), c.expected) << c.what;
}

TEST(KeyDecoder, APasteIsOneEventWhateverItHolds) {
    struct Case {
        const char* what;
        std::string bytes;
        std::u32string pasted;
    };
    // Inside a paste, bytes are not read as keys: the escape character is left out and the rest of
    // its sequence stays, so ESC [1~ gives the text [1~ and not Home. Line ends and tabs keep
    // their form.
    const Case cases[] = {
        {"lines and tabs as they came", "\033[200~one\r\ntwo\tthree\n\033[201~", U"one\r\ntwo\tthree\n"},
        {"UTF-8", "\033[200~\u03B1\u4E00\033[201~", U"\u03B1\u4E00"},
        {"a bad byte left out",
         "\033[200~a\xFF"
         "b\033[201~",
         U"ab"},
        {"escape sequences inside are text", "\033[200~a\033[2b\033[201~", U"a[2b"},
        {"keys look-alikes inside are text", "\033[200~\033[1~\033[201~", U"[1~"},
    };
    for (const Case& c : cases) {
        const auto events = decodeBytes(c.bytes);
        // ASSERT rather than EXPECT, because events[0] below would be out of range if nothing came
        // out.
        ASSERT_EQ(events.size(), 1u) << c.what;
        EXPECT_EQ(events[0].kind, EventKind::paste) << c.what;
        EXPECT_EQ(events[0].text, c.pasted) << c.what;
    }
    EXPECT_TRUE(decodeBytes("\033[200~\033[201~").empty());  // nothing pasted, nothing to do
}

TEST(KeyDecoder, APasteArrivingInPartsWaitsForItsEnd) {
    KeyDecoder decoder(25);
    std::vector<Event> events;
    // The gaps of 300 to 600 ms are far longer than the 25 ms escape delay, and the end marker
    // itself is split between 900 and 1400. Neither may end the paste or lose the marker.
    for (const auto& [bytes, at] : std::vector<std::pair<std::string, long>>{
             {"\033[200~first ", 0}, {"second", 300}, {"\033[20", 900}, {"1~z", 1400}}) {
        // No idle call follows, so the paste and the z after it must both come out of feed.
        for (char byte : bytes) {
            const auto more = decoder.feed(static_cast<unsigned char>(byte), at);
            events.insert(events.end(), more.begin(), more.end());
        }
    }
    EXPECT_EQ(keys(events), "paste[first second] z");
}

TEST(KeyDecoder, SequencesCutShortAreGivenUpWithoutTypingThem) {
    // The end marker never comes: the paste is taken as it stands.
    EXPECT_EQ(keys(decodeBytes("\033[200~lost end")), "paste[lost end]");
    KeyDecoder fresh(25);
    std::vector<Event> events;
    // Stops after the semicolon, where a modifier and a final byte would still have to come.
    for (char byte : std::string("\033[1;")) {
        const auto more = fresh.feed(static_cast<unsigned char>(byte), 0);
        events.insert(events.end(), more.begin(), more.end());
    }
    EXPECT_TRUE(fresh.waiting());
    // Once a sequence has begun, the longer sequence timeout applies instead of the escape delay;
    // at 100 ms the plain delay of 25 would long be over.
    EXPECT_EQ(fresh.msUntilDue(100), KeyDecoder::sequenceTimeoutMs - 100);
    EXPECT_TRUE(fresh.idle(KeyDecoder::sequenceTimeoutMs).empty());  // dropped, not typed
    EXPECT_FALSE(fresh.waiting());
    // A key typed after the timeout must not be taken as the next byte of the dropped sequence.
    const auto after = fresh.feed('y', KeyDecoder::sequenceTimeoutMs + 1);
    EXPECT_EQ(keys(after), "y");
    // An OSC string that never ends is given up after a while too.
    KeyDecoder osc(25);
    osc.feed("\033]", 0);
    // All these bytes carry time 0, so the length of the string ends it, not the clock. Results
    // inside the loop are ignored; what counts is that the b afterwards is typed again.
    for (int i = 0; i < 5000; ++i) osc.feed('a', 0);
    EXPECT_EQ(keys(osc.feed('b', 0)), "b");
}

TEST(KeyDecoder, TheTerminalDescriptionNamesKeysFirst) {
    // Both entries go against the built-in meaning: without a table the first sequence is
    // swallowed and the second is Home.
    KeySequences described{{"\033[25~", Event::keyCode(key::del)}, {"\033OH", Event::keyCode(key::end)}};
    KeyDecoder decoder(25, described);
    // Home as ESC [1~ is not in the table and still works, so a table adds to the common sequences
    // rather than replacing them.
    EXPECT_EQ(keys(decodeBytes(decoder, "\033[25~x\033OH\033[1~")), "#46 x #35 #36");
    EXPECT_EQ(keys(decodeBytes("\033[25~x")), "x");  // unknown to anyone: swallowed
}

// A terminal's own key table wins over the Alt rule and over the common
// variants, whatever the sequence looks like (the Linux console's Shift+Tab
// is ESC TAB; rxvt's Shift+Home ends in an intermediate byte).
TEST(KeyDecoder, EveryKeyOfTheTerminalsTableWinsOverTheAltRule) {
    // F1 has code 112, so f1 + 9, + 10 and + 11 are the 121, 122 and 123 expected below. The true
    // argument sets shift, which shows as "S-".
    const KeySequences described{{"\033\t", Event::keyCode(key::tab, true)},
                                 {"\033[7$", Event::keyCode(key::home, true)},
                                 {"\033ab", Event::keyCode(key::f1 + 9)},
                                 {"\033c", Event::keyCode(key::f1 + 10)},
                                 {"\033cd", Event::keyCode(key::f1 + 11)}};
    struct Case {
        const char* what;
        const char* bytes;
        const char* expected;
    };
    // ESC c is a key and also the start of ESC c d, so it has to be held: d makes it 123, while x
    // or a pause makes it 122. ESC a is merely the start of a key, so when b does not follow it
    // falls back to Alt+a, and the x that broke it off is kept.
    const Case cases[] = {
        {"Shift+Tab of the Linux console", "\033\tx", "S-#9 x"},
        {"Tab itself", "\tx", "#9 x"},
        {"a sequence that ends in an intermediate byte", "\033[7$x", "S-#36 x"},
        {"a longer sequence after ESC and a letter", "\033abx", "#121 x"},
        {"its first letter alone is Alt+letter", "\033a", "A-a"},
        {"its first letter and another key", "\033ax", "A-a x"},
        {"a key that starts a longer one, alone", "\033c", "#122"},
        {"a key that starts a longer one, then a key", "\033cx", "#122 x"},
        {"the longer one", "\033cdx", "#123 x"},
        {"Alt+letter that no key starts with", "\033zx", "A-z x"},
    };
    for (const Case& c : cases) {
        KeyDecoder decoder(25, described);
        EXPECT_EQ(keys(decodeBytes(decoder, c.bytes)), c.expected) << c.what;
    }
    // A sequence of the table cut short is given up as Alt and the keys it held.
    KeyDecoder decoder(25, described);
    // Nothing may come out yet, because a b could still follow and make this the table's key.
    EXPECT_TRUE(decoder.feed("\033a", 0).empty());
    EXPECT_TRUE(decoder.waiting());
    EXPECT_EQ(keys(decoder.idle(KeyDecoder::sequenceTimeoutMs)), "A-a");
}

// A terminal in a Latin-1 locale sends Latin-1: each byte is a character of
// its own, and what is shown goes back in Latin-1 (controls never).
TEST(KeyDecoder, ReadsALatin1TerminalInLatin1) {
    // The process id keeps test runs that overlap from sharing a directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("korvast-locales-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // An output name with a slash makes localedef write to that path, so no system directory has
    // to be writable. The quotes keep a temporary path with spaces in one piece.
    const std::string make =
        "localedef -i fr_FR -f ISO-8859-1 '" + (dir / "fr_FR.ISO-8859-1").string() + "' >/dev/null 2>&1";
    const char* oldPath = std::getenv("LOCPATH");
    // Copies are taken because setenv and later setlocale calls may change or invalidate the
    // strings behind the returned pointers.
    const std::string savedPath = oldPath != nullptr ? oldPath : "";
    const std::string savedLocale = std::setlocale(LC_CTYPE, nullptr);
    // Must come before setlocale, which looks in LOCPATH for the new locale.
    setenv("LOCPATH", dir.c_str(), 1);
    // setlocale rather than newlocale: the C library's newlocale keeps a copy of LOCPATH for good.
    const bool made =
        std::system(make.c_str()) == 0 && std::setlocale(LC_CTYPE, "fr_FR.ISO-8859-1") != nullptr;
    // Filled while the Latin-1 locale is in force but used after the old one is back, so the
    // object has to keep what it learned.
    CharacterDecoder characters;
    if (made) {
        characters = CharacterDecoder::ofCurrentLocale();
        // These checks depend on the current locale, so they run before it is restored. They use
        // EXPECT because an ASSERT would leave the function and skip the restoring below.
        EXPECT_EQ(inCurrentCharset(U'\u00E9'), "\xE9");
        EXPECT_EQ(inCurrentCharset(U'\u4E00'), "");  // Latin-1 has none
        EXPECT_EQ(inCurrentCharset(0x85), "");       // a C1 control is never sent
    }
    // Locale and environment belong to the whole process and would otherwise affect the tests that
    // run after this one.
    std::setlocale(LC_CTYPE, savedLocale.c_str());
    if (oldPath != nullptr)
        setenv("LOCPATH", savedPath.c_str(), 1);
    else
        unsetenv("LOCPATH");
    std::filesystem::remove_all(dir);
    // Skipping returns from the test, so it waits until everything has been put back.
    if (!made) GTEST_SKIP() << "cannot make a Latin-1 locale";

    KeyDecoder decoder(25, {}, characters);
    // C3 A9 is two characters here, though it would be a single one in UTF-8, and FF is a letter
    // instead of a refused byte. The three spaces in the expectation are the typed space between
    // two separators.
    EXPECT_EQ(keys(decodeBytes(decoder, "caf\xE9 \xFF\xC3\xA9")), "c a f \u00E9   \u00FF \u00C3 \u00A9");
    EXPECT_EQ(keys(decodeBytes(decoder, "\033\xE9\033[1~")), "#27 \u00E9 #36");
    EXPECT_EQ(keys(decodeBytes(decoder, "\033[200~\xE0 la\033[201~")), "paste[\u00E0 la]");
    // The default stays UTF-8.
    EXPECT_EQ(keys(decodeBytes("\xC3\xA9\xE9")), "\u00E9 !");
}

TEST(ClickTracker, SecondPressOnTheSameCellSoonIsADoubleClick) {
    // The second press has to come within 400 ms of the first, on the same row and column.
    ClickTracker clicks(400);
    EXPECT_EQ(clicks.press(3, 4, 0).kind, EventKind::mouseDown);
    EXPECT_EQ(clicks.press(3, 4, 300).kind, EventKind::doubleClick);
    EXPECT_EQ(clicks.press(3, 4, 350).kind, EventKind::mouseDown);  // a third starts anew
    EXPECT_EQ(clicks.press(3, 5, 360).kind, EventKind::mouseDown);  // another cell
    EXPECT_EQ(clicks.press(3, 5, 900).kind, EventKind::mouseDown);  // too late
    // The press at 900 was too late to complete a pair but starts a new one, so 100 ms later this
    // one is a double click.
    const Event e = clicks.press(3, 5, 1000);
    EXPECT_EQ(e.kind, EventKind::doubleClick);
    EXPECT_EQ(e.row, 3);
    EXPECT_EQ(e.col, 5);
}

TEST(AsciiFallback, BoxLinesAndSymbolsHaveAsciiStandIns) {
    // ASCII passes through unchanged. Lines become - or |, a corner becomes +, and a Greek alpha
    // becomes the letter it resembles.
    EXPECT_EQ(asciiFallback(U'a'), 'a');
    EXPECT_EQ(asciiFallback(U'\u2500'), '-');
    EXPECT_EQ(asciiFallback(U'\u2551'), '|');
    EXPECT_EQ(asciiFallback(U'\u2554'), '+');
    EXPECT_EQ(asciiFallback(U'\u03B1'), 'a');
    EXPECT_EQ(asciiFallback(U'\u2022'), '*');
    EXPECT_EQ(asciiFallback(U'\u4E00'), '?');
}

}  // namespace
}  // namespace korvast::ui
