#pragma once

#include <cstdint>

#include "ui/screen.h"

namespace korvast::ui {

enum class Colour : std::uint8_t { black, red, green, yellow, blue, magenta, cyan, white };

struct Style {
    Colour foreground = Colour::white;
    Colour background = Colour::black;
    bool bold = false;
    bool dim = false;
    bool underline = false;
    bool reverse = false;
    bool operator==(const Style&) const = default;
};

// Classic text-mode scheme: blue desktop, grey forms, green buttons.
Style colourStyle(Role role);
// For terminals without colours: attributes only (colours are ignored).
Style monochromeStyle(Role role);

}  // namespace korvast::ui
