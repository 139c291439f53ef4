#pragma once

#include <string>

namespace korvast::ui {

// Key codes delivered to key handlers. A character key reports its own
// character code instead ("." is 46 like del, "'" is 39 like right), so an
// Event also says whether it is a character.
namespace key {
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int shift = 16;
inline constexpr int alt = 18;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int pageUp = 33;
inline constexpr int pageDown = 34;
inline constexpr int end = 35;
inline constexpr int home = 36;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int insert = 45;
inline constexpr int del = 46;
// Function keys F1 to F12: f1 + n - 1.
inline constexpr int f1 = 112;
inline constexpr int f2 = f1 + 1;
inline constexpr int f12 = 123;
}  // namespace key

enum class EventKind {
    key,
    mouseDown,
    mouseUp,
    doubleClick,  // the second press of a double click (the first came as mouseDown)
    wheelUp,
    wheelDown,
    paste,      // text pasted in the terminal, held in text
    resize,     // the terminal changed size
    terminate,  // a termination signal arrived; code holds its number
    wakeUp,     // the time asked for with Backend::wakeAfter has come
};

struct Event {
    EventKind kind = EventKind::key;

    // Keys: code as in namespace key, or the character code for a character.
    int code = 0;
    char32_t ch = 0;  // the character of a character key, 0 for other keys
    bool shift = false;
    bool alt = false;
    bool ctrl = false;

    // Mouse: cell of the 80 by 25 screen.
    int row = -1;
    int col = -1;

    // Paste: the pasted text as it came, line breaks and all.
    std::u32string text{};

    // Resize: the terminal's new size.
    int terminalRows = 0;
    int terminalColumns = 0;

    bool isCharacter() const { return kind == EventKind::key && ch != 0; }
    bool isKey(int keyCode) const { return kind == EventKind::key && ch == 0 && code == keyCode; }
    // Ctrl+C or Ctrl+\: the user wants to leave the program.
    bool isInterrupt() const { return kind == EventKind::key && ctrl && !alt && (ch == U'c' || ch == U'\\'); }
    bool isMouse() const {
        return kind == EventKind::mouseDown || kind == EventKind::mouseUp || kind == EventKind::doubleClick ||
               kind == EventKind::wheelUp || kind == EventKind::wheelDown;
    }

    // A typed character; shift is set for the letters A to Z.
    static Event character(char32_t c);
    // A key that is not a character (key::left, key::tab, ...); key::space
    // gives the character ' ', which is what the space bar types.
    static Event keyCode(int code, bool shift = false);
    static Event altKey(char32_t letter);  // Alt+letter
    static Event ctrlKey(char32_t letter);
    static Event click(int row, int col);  // a mouse press
    static Event release(int row, int col);
    static Event doubleClick(int row, int col);
    static Event wheel(int row, int col, bool up);
    static Event paste(std::u32string text);
    static Event resize(int terminalRows, int terminalColumns);
    static Event terminate(int signalNumber);
    static Event wakeUp();
};

}  // namespace korvast::ui
