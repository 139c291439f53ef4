// Builds the text of a data or restart data file: numbered lines, CR LF ends.
#pragma once

#include <string>

namespace korvast {

class CardLines {
public:
    explicit CardLines(std::size_t expectedLength);

    // A length to expect for a file of this many lines holding this many numbers.
    static std::size_t expectedLength(int lines, int numbers) { return 8u * lines + 12u * numbers; }

    // Card 100: the title in apostrophes, then the two digits with their sign
    // positions and no trailing blank.
    void titleLine(const std::string& title, int fileKind, int continuationOption);

    // Ends the line in progress and starts the next card.
    CardLines& line();
    CardLines& number(float value);
    CardLines& integer(int value);

    // Ends the last line and hands over the text.
    std::string finish();

    // False once a value was not finite: such a file cannot be read back.
    bool allFinite() const { return allFinite_; }

private:
    void endLine();
    // Where the next characters go, with room for at least `needed` of them.
    char* room(std::size_t needed);

    // Sized ahead of the text; length_ tells how much of it is written.
    std::string text_;
    std::size_t length_ = 0;
    int nextCard_ = 100;
    bool lineOpen_ = false;
    bool allFinite_ = true;
};

}  // namespace korvast
