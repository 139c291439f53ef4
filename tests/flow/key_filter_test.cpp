/*
 * Checks which keys the numeric, title and file name boxes accept, and how a locale with a decimal
 * comma is recognised. A filter does not change text: it leaves its verdict in the data's
 * keyFilterStatus, either "NO ERROR" or the text as it stood before the refused key.
 * keyRuleValidator joins such a filter to a text box, and the later tests send typed and pasted
 * events through a headless program to see what stays in the box. The last test works on the
 * process's environment variables and puts them back when it ends.
 */
#include "flow/key_filter.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include <langinfo.h>
#include <locale.h>

#include "decimal_comma_locale.h"
#include "text/text.h"
#include "ui/app.h"
#include "ui/backend.h"
#include "ui/form.h"

namespace korvast {
namespace {

// The key the toolkit reports with this code: a named key where there is one,
// else the character.
ui::Event keyCode(int code) {
    using namespace ui::key;
    // Some codes mean both a key and a character, such as an arrow and the percent sign. Here the
    // named key wins; typed() below is the way to get the character.
    const bool named = code == backspace || code == tab || code == enter || code == shift || code == alt ||
                       code == escape || (code >= pageUp && code <= down) || code == insert || code == del ||
                       (code >= f1 && code <= f12);
    return named ? ui::Event::keyCode(code) : ui::Event::character(static_cast<char32_t>(code));
}
// The step through unsigned char matters where char is signed: a byte above 127 would otherwise
// become a negative number and then a huge character code.
ui::Event typed(char c) { return ui::Event::character(static_cast<unsigned char>(c)); }

TEST(NumericKeyFilter, AcceptsExactlyTheNumericKeyCodes) {
    // Holds the expected verdict for all 256 codes, so the loop also catches a code that is
    // accepted but should not be.
    bool accepted[256] = {};
    for (int c = '0'; c <= '9'; ++c) accepted[c] = true;
    for (int c : {37, 38, 39, 40, 127, 45, 46, 16, 27, 8, 33, 34, 35, 18, int{'e'}, int{'E'}})
        accepted[c] = true;
    ProjectData data;
    for (int code = 0; code < 256; ++code) {
        // The same data object serves all codes, so the filter has to write its status on each
        // call. One that wrote nothing on success would leave the "12" of an earlier refusal
        // behind.
        numericKeyFilter(data, keyCode(code), "12");
        EXPECT_EQ(data.keyFilterStatus, accepted[code] ? "NO ERROR" : "12") << "code " << code;
    }
}

TEST(NumericKeyFilter, TypedCharactersPassOnlyWhenTheyBelongInANumber) {
    ProjectData data;
    for (char c : std::string("0123456789-.eE")) {
        numericKeyFilter(data, typed(c), "7");
        EXPECT_EQ(data.keyFilterStatus, "NO ERROR") << c;
    }
    // These share a code with an arrow, End, Page Up or Page Down; the keys pass, the characters not.
    for (char c : std::string("%&'(!\"#ad +,")) {
        numericKeyFilter(data, typed(c), "7");
        EXPECT_EQ(data.keyFilterStatus, "7") << c;
    }
}

TEST(NumericKeyFilter, RefusalRemembersTheTextBeforeTheKey) {
    ProjectData data;
    // Refused in an empty box, the status is an empty string. Empty therefore does not mean
    // accepted; that is said by "NO ERROR" alone.
    numericKeyFilter(data, typed('a'), "");
    EXPECT_EQ(data.keyFilterStatus, "");
    numericKeyFilter(data, keyCode(ui::key::home), "3.5");
    EXPECT_EQ(data.keyFilterStatus, "3.5");
    // The rule judges the key and not the number it would make: a second minus after "1-" still
    // passes.
    numericKeyFilter(data, typed('-'), "1-");
    EXPECT_EQ(data.keyFilterStatus, "NO ERROR");
}

// The apostrophe shares its code with an arrow key, so an arrow is among the keys that must pass.
// The filter has to tell a key from a character and cannot go by the code alone.
TEST(TitleKeyFilter, RefusesTheApostropheOnly) {
    ProjectData data;
    titleKeyFilter(data, typed('\''), "IT");
    EXPECT_EQ(data.keyFilterStatus, "IT");
    for (const ui::Event& key :
         {keyCode(ui::key::right), typed('"'), typed('a'), typed('%'), keyCode(ui::key::home)}) {
        titleKeyFilter(data, key, "IT");
        EXPECT_EQ(data.keyFilterStatus, "NO ERROR") << key.code;
    }
}

TEST(FileNameKeyFilter, RefusesWildcardsAndColon) {
    ProjectData data;
    for (char c : {'*', '?', ':'}) {
        fileNameKeyFilter(data, typed(c), "A.VRK");
        EXPECT_EQ(data.keyFilterStatus, "A.VRK") << c;
    }
    // Both slashes and the dot pass, so a path with folders can be typed, though a colon cannot.
    for (const ui::Event& key :
         {typed('a'), typed(' '), typed('\\'), typed('/'), typed('.'), typed('8'), keyCode(ui::key::right)}) {
        fileNameKeyFilter(data, key, "A.VRK");
        EXPECT_EQ(data.keyFilterStatus, "NO ERROR") << key.code;
    }
}

// A key the numeric rule refuses but that changes no text keeps its move, as
// it did when only the text was put back after a refused key.
TEST(KeyRuleValidator, HomeInANumericBoxStillMovesTheCaret) {
    ProjectData data;
    ui::HeadlessBackend backend;
    ui::App app(backend);
    app.registerForm("Test", [&data] {
        auto form = std::make_unique<ui::Form>("TEST", 2, 5, 10, 60);
        form->add<ui::TextBox>("Text1", 1, 2, 1, 40).setValidator(keyRuleValidator(data, numericKeyFilter));
        return form;
    });
    auto& box = app.show("Test").control<ui::TextBox>("Text1");
    box.setFocus();
    for (char32_t ch : std::u32string(U"25")) app.dispatch(ui::Event::character(ch));
    app.dispatch(ui::Event::keyCode(ui::key::home));
    EXPECT_EQ(data.keyFilterStatus, "25");
    // Shows where the caret is. Typed at the front, the 1 makes "125"; had the refused Home left
    // the caret at the end, it would be "251".
    app.dispatch(ui::Event::character(U'1'));
    EXPECT_EQ(box.text(), "125");
}

// Every rule leaves the same text whether its characters are typed one by
// one or pasted at once: into an empty box, and over a selected text.
TEST(KeyRuleValidator, APasteLeavesWhatTypingTheSameCharactersLeaves) {
    // Space to tilde, then three characters beyond ASCII, so each rule meets characters it takes
    // and characters it refuses within one paste.
    std::u32string characters;
    for (char32_t ch = U' '; ch < 0x7F; ++ch) characters.push_back(ch);
    characters += U"\u00E9\u03B1\u20AC";
    struct Rule {
        const char* name;
        KeyRule rule;
    };
    for (const Rule& rule : {Rule{"numeric", numericKeyFilter}, Rule{"title", titleKeyFilter},
                             Rule{"file name", fileNameKeyFilter}}) {
        for (const std::string selected : {"", "7'*", "a"}) {
            // The loop variable hides the helper typed() here. The short texts put an accepted or
            // a refused character first, which matters when it meets a selected text.
            for (const std::u32string& typed : {characters, std::u32string(U"a"), std::u32string(U"'7")}) {
                // Built anew for each combination, so no status or text carries over. The program
                // refers to the backend and its form to the data, so both are declared before it
                // and outlive it.
                ProjectData data;
                ui::HeadlessBackend backend;
                ui::App app(backend);
                app.registerForm("Test", [&data, &rule] {
                    auto form = std::make_unique<ui::Form>("TEST", 2, 5, 10, 60);
                    for (const char* name : {"Typed", "Pasted"})
                        form->add<ui::TextBox>(name, 1, 2, 1, 40)
                            .setValidator(keyRuleValidator(data, rule.rule));
                    return form;
                });
                ui::Form& form = app.show("Test");
                auto& typedInto = form.control<ui::TextBox>("Typed");
                auto& pastedInto = form.control<ui::TextBox>("Pasted");
                for (ui::TextBox* box : {&typedInto, &pastedInto}) {
                    // The text is set from code, so it may hold characters the rule refuses. Focus
                    // and selection come after it, so that the first key or the paste falls on the
                    // whole old text.
                    box->setText(selected);
                    box->setFocus();
                    box->selectAll();
                    if (box == &typedInto)
                        for (char32_t ch : typed) app.dispatch(ui::Event::character(ch));
                    else
                        app.dispatch(ui::Event::paste(typed));
                }
                // The typed box is the measure for the pasted one; what the text should be is left
                // to the tests of the rules.
                EXPECT_EQ(pastedInto.text(), typedInto.text())
                    << rule.name << ", over \"" << selected << "\", " << toUtf8(typed);
                EXPECT_EQ(pastedInto.edited(), typedInto.edited())
                    << rule.name << ", over \"" << selected << "\"";
            }
        }
    }
}


// Sets or clears the locale variables for a test, and gives them back after it.
class LocaleVariables {
public:
    LocaleVariables() {
        // Copies the values, because a pointer from getenv may not hold once the variable is set
        // again. A variable that was not set stays empty in former_, and the destructor then
        // removes it instead of setting it to "".
        for (std::size_t i = 0; i < names.size(); ++i)
            if (const char* value = std::getenv(names[i])) former_[i] = value;
    }
    ~LocaleVariables() {
        for (std::size_t i = 0; i < names.size(); ++i)
            set(names[i], former_[i] ? former_[i]->c_str() : nullptr);
    }
    // A copy would put the variables back a second time, at a moment of its own.
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;
    // Null removes the variable, while "" sets it to an empty value. The cases below need both.
    static void set(const char* name, const char* value) {
        if (value == nullptr)
            unsetenv(name);
        else
            setenv(name, value, 1);
    }
    void setAll(const char* all, const char* numeric, const char* lang) const {
        set("LC_ALL", all);
        set("LC_NUMERIC", numeric);
        set("LANG", lang);
    }

private:
    static constexpr std::array<const char*, 3> names{"LC_ALL", "LC_NUMERIC", "LANG"};
    std::array<std::optional<std::string>, 3> former_;
};

TEST(UserLocale, TheDecimalCommaComesFromLcAllElseLcNumericElseLang) {
    testing::DecimalCommaLocale available;
    ASSERT_TRUE(available.active()) << "no locale with a decimal comma could be set or made";
    std::string comma;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        // Makes a locale object on the side, without touching the program's own locale. Zero means
        // the system does not have this name, and the next spelling is tried.
        const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
        if (locale == static_cast<locale_t>(0)) continue;
        if (comma.empty() && std::strcmp(nl_langinfo_l(RADIXCHAR, locale), ",") == 0) comma = name;
        freelocale(locale);
    }
    ASSERT_FALSE(comma.empty());
    // Gives the comparisons at the end of the loop a known start.
    std::setlocale(LC_ALL, "C");
    const char* c = comma.c_str();
    struct Case {
        const char* all;
        const char* numeric;
        const char* lang;
        bool decimalComma;
    };
    // The first variable with a non-empty value decides: "C" in LC_ALL beats two commas, while ""
    // there passes the choice on to LC_NUMERIC. A name the system does not know also decides, and
    // counts as no comma rather than falling back to the next variable.
    const Case cases[] = {
        {c, nullptr, nullptr, true},  {nullptr, c, nullptr, true},
        {nullptr, nullptr, c, true},  {"C", c, c, false},
        {"", c, "C", true},           {nullptr, "C.UTF-8", c, false},
        {nullptr, "", c, true},       {nullptr, nullptr, nullptr, false},
        {"xx_NO.WHERE", c, c, false},
    };
    const LocaleVariables variables;
    for (const Case& each : cases) {
        variables.setAll(each.all, each.numeric, each.lang);
        EXPECT_EQ(userLocaleWritesDecimalComma(), each.decimalComma)
            << (each.all ? each.all : "-") << " " << (each.numeric ? each.numeric : "-") << " "
            << (each.lang ? each.lang : "-");
        // The program's own locale is left as it was.
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
        // The decimal point is checked beside the locale's name, as number reading and writing in
        // the C library depend on it.
        EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    }
}

}  // namespace
}  // namespace korvast
