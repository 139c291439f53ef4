/*
 * Maps a role to the style it is drawn with, through two independent tables: one gives colour
 * pairs, the other only attributes, for terminals without colours. Both are pure functions sharing
 * no state. A new role has to be considered in both, because each has a fallback that would
 * otherwise draw it without complaint.
 */
#include "ui/theme.h"

namespace korvast::ui {

namespace {
Style colours(Colour fg, Colour bg, bool bold = false) {
    return {.foreground = fg, .background = bg, .bold = bold};
}
}  // namespace

Style colourStyle(Role role) {
    using C = Colour;
    // Without a default label, compilers that warn about unhandled enumerators can point out a
    // missing role; count_ is no real role and goes to the fallback below.
    switch (role) {
        case Role::desktop: return colours(C::white, C::blue);
        case Role::form: return colours(C::black, C::white);
        // Foreground and background are both white, so this frame shows only where bold brightens
        // the foreground.
        case Role::formFrame: return colours(C::white, C::white, true);
        case Role::formCaption: return colours(C::white, C::blue, true);
        case Role::label: return colours(C::black, C::white);
        case Role::textBox: return colours(C::white, C::blue, true);
        case Role::textBoxFocused: return colours(C::yellow, C::blue, true);
        case Role::selection: return colours(C::black, C::cyan);
        case Role::button: return colours(C::black, C::green);
        case Role::buttonFocused: return colours(C::white, C::cyan, true);
        case Role::buttonDefault: return colours(C::cyan, C::green, true);
        case Role::accelerator: return colours(C::yellow, C::green, true);
        case Role::acceleratorFocused: return colours(C::yellow, C::cyan, true);
        case Role::option: return colours(C::black, C::white);
        case Role::optionFocused: return colours(C::white, C::blue, true);
        case Role::optionAccelerator: return colours(C::red, C::white);
        case Role::frame: return colours(C::black, C::white);
        case Role::list: return colours(C::black, C::cyan);
        case Role::listSelected: return colours(C::white, C::blue);
        case Role::listSelectedFocused: return colours(C::yellow, C::blue, true);
        case Role::scrollBar: return colours(C::blue, C::cyan);
        case Role::disabled: return colours(C::black, C::white, true);  // bold black reads as grey
        case Role::messageBox: return colours(C::black, C::white);
        case Role::messageTitle: return colours(C::white, C::red, true);
        case Role::count_: break;
    }
    return colours(C::white, C::black);
}

// Roles not listed, such as label and button, come out plain.
Style monochromeStyle(Role role) {
    Style s;
    switch (role) {
        case Role::formCaption:
        case Role::messageTitle:
        case Role::buttonDefault:
        case Role::formFrame: s.bold = true; break;
        case Role::textBox:
        case Role::accelerator:
        case Role::optionAccelerator: s.underline = true; break;
        case Role::textBoxFocused:
            s.underline = true;
            s.bold = true;
            break;
        case Role::selection:
        case Role::buttonFocused:
        case Role::optionFocused:
        case Role::listSelectedFocused: s.reverse = true; break;
        // Reverse as for the focused button, with the underline of accelerator on top, so the key
        // letter still stands out.
        case Role::acceleratorFocused:
            s.reverse = true;
            s.underline = true;
            break;
        // Reverse is left to listSelectedFocused, so a selection in a list without the focus looks
        // different.
        case Role::listSelected:
            s.bold = true;
            s.underline = true;
            break;
        case Role::disabled: s.dim = true; break;
        default: break;
    }
    return s;
}

}  // namespace korvast::ui
