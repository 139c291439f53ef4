// F1 help on the data fields of the entry forms.
#include "flow/entry_form.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "forms_fixture.h"
#include "text/text.h"

namespace korvast {
namespace {

// What the field is, its unit, the range the form accepts, and its place in the file.
void expectUnitRangeAndCard(const std::string& text, const std::string& key, bool systemKnown) {
    // ASSERT returns from this function only, so the caller goes on to its next control.
    ASSERT_NE(text.find("\rUnit: "), std::string::npos) << key;
    // The unit's kind, and what it is in the file's system, or in both usual systems.
    const std::size_t unitAt = text.find("\rUnit: ");
    // Lines of a help text are divided by '\r'. In "X.\rUnit: a length.\rAccepted" unitAt is 2,
    // the next '\r' is at 18, and the 15 characters from 3 on are the unit line without either
    // divider.
    const std::string unit = text.substr(unitAt + 1, text.find('\r', unitAt + 1) - unitAt - 1);
    const bool none = unit.starts_with("Unit: none,");
    // "foot" is looked for as well, since "pounds per square foot" contains no "feet".
    const bool english = unit.find("feet") != std::string::npos || unit.find("foot") != std::string::npos;
    const bool metric = unit.find("metre") != std::string::npos;
    // A field without a unit takes the else branch even when the system is known, so its line too
    // has to mention both feet and metres. In the first branch a metre is an error because the
    // sample project is in feet and pounds.
    if (systemKnown && !none) {
        EXPECT_NE(unit.find(" in this file (unit weight of water "), std::string::npos) << key << ": " << unit;
        EXPECT_FALSE(metric) << key << ": " << unit;
    } else {
        EXPECT_TRUE(english && metric) << key << ": " << unit;
    }
    EXPECT_TRUE(none || unit.starts_with("Unit: a ")) << key << ": " << unit;
    EXPECT_NE(text.find("\rAccepted: "), std::string::npos) << key;
    // The first letter is left off so that "Data file: " and "data file: " both match.
    EXPECT_NE(text.find("ata file: "), std::string::npos) << key;
    // The help box (text wrapped at 70 columns, six rows of frame and button) fits the screen.
    std::size_t rows = 0;
    // Each line counts with the rows it takes once wrapped, so one of 150 characters adds at least
    // three. With the six rows of the frame, 19 rows of text are the most that fit.
    for (const auto& line : splitLines(fromUtf8(text))) rows += wrapWords(line, 70).size();
    EXPECT_LE(rows + 6, 25u) << key;
}

class FieldHelpTest : public FormTest {
protected:
    // The help of a control of a form shown with the sample data.
    std::optional<std::string> helpOf(const char* form, const std::string& control, int index = -1) {
        // A form that is already loaded is asked as it stands. Otherwise the project data is
        // replaced by the sample first, so a test that needs other data has to set it and show the
        // form itself before calling this.
        auto* shown = dynamic_cast<EntryForm*>(app.form(form));
        if (shown == nullptr) {
            data = testing::sampleProject();
            data.currentIndex = 1;
            show(form);
            shown = dynamic_cast<EntryForm*>(app.form(form));
        }
        // The result of find is dereferenced unchecked, so the control has to exist on the form.
        // The index -1 is for a control that is not an element of an array.
        return shown->fieldHelp(*shown->find(control, index));
    }
};

// The README's section on units gives both systems, as the help does.
TEST(FieldHelp, TheReadmeHasASectionOnUnits) {
    // A file that cannot be opened gives an empty string, and the ASSERT on the heading then
    // fails.
    std::ifstream in(KORVAST_README);
    const std::string readme((std::istreambuf_iterator<char>(in)), {});
    const std::size_t section = readme.find("\n## Units\n");
    ASSERT_NE(section, std::string::npos);
    // The search for the next heading starts one character on, or it would find this section's
    // own. A "\n### " subheading does not end the section, as its third # stands where the blank
    // is expected. If this is the last section, find gives npos and substr stops at the end of the
    // text.
    const std::string text = readme.substr(section, readme.find("\n## ", section + 1) - section);
    for (const char* expected : {"feet", "metres", "days", "62.4", "9.81", "pounds per square foot",
                                 "kilonewtons per square metre", "F1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

// The card lines follow what the writer writes: on a print-time card the void
// ratio is the sixth number and the material the seventh; the first fill card,
// without a print time, holds each one place earlier.
TEST_F(FieldHelpTest, TheCardLinesOfTheFillMaterialFollowTheFile) {
    const struct {
        const char* form;
        const char* control;
        const char* place;
    } cases[] = {
        {formName::newFillLayer, "Text1", "sixth number"},       // initial void ratio
        {formName::newFillLayer, "Text2", "seventh number"},     // material
        {formName::newFillLayer, "Text3", "eighth number"},      // sub-layers
        {formName::firstFillMaterial, "Text1", "fifth number"},  // initial void ratio
        {formName::firstFillMaterial, "Text2", "sixth number"},  // material
        {formName::incompressibleFoundation, "Text4", "card 102, fourth number"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> help = helpOf(c.form, c.control);
        ASSERT_TRUE(help) << c.form << "." << c.control;
        // The search is limited to the text from the card line on, so a number named earlier in
        // the help cannot satisfy it.
        const std::string cardLine = help->substr(help->find("ata file: "));
        EXPECT_NE(cardLine.find(c.place), std::string::npos)
            << c.form << "." << c.control << ": " << cardLine;
    }
}

// The unit weight of water tells the file's system, and the unit line then
// names the unit itself; while it tells none, the line gives both systems.
TEST_F(FieldHelpTest, TheUnitIsNamedInTheFilesSystem) {
    // The weights 62.4 and 9.8 each tell a system. 6.24 is neither and 0 is no weight at all, so
    // both expect the wording with two systems.
    const struct {
        float waterUnitWeight;
        const char* stress;
        const char* depthPerMonth;
    } cases[] = {
        {62.4f, "Unit: a stress, in pounds per square foot in this file (unit weight of water 62.4).",
         "Unit: a depth of water per month, in feet per month in this file (unit weight of water 62.4)."},
        {9.8f, "Unit: a stress, in kilonewtons per square metre in this file (unit weight of water 9.8).",
         "Unit: a depth of water per month, in metres per month in this file (unit weight of water 9.8)."},
        {6.24f, "Unit: a stress, in pounds per square foot (with feet) or kilonewtons per square metre",
         "Unit: a depth of water per month, in feet or in metres per month."},
        {0, "Unit: a stress, in pounds per square foot (with feet) or kilonewtons per square metre",
         "Unit: a depth of water per month, in feet or in metres per month."},
    };
    for (const auto& c : cases) {
        // Unloading makes each pass load both forms afresh, with its own unit weight of water.
        for (const char* form : {formName::propertyTablePage1, formName::climate}) app.unload(form);
        data = testing::sampleProject();
        data.currentIndex = 1;
        // This has to follow the assignment of the sample project, which overwrites the whole data
        // set.
        data.incompressibleFoundation.waterUnitWeight = c.waterUnitWeight;
        // The form is shown here, not left to helpOf, which would load it with fresh sample data
        // and lose the unit weight just set. The same holds for the climate form below.
        show(formName::propertyTablePage1);
        const std::optional<std::string> stress = helpOf(formName::propertyTablePage1, "Text2", 0);
        ASSERT_TRUE(stress);
        // The leading '\r' ties the match to the start of a line. The expected texts for 6.24 and
        // 0 stop before the end of theirs.
        EXPECT_NE(stress->find("\r" + std::string(c.stress)), std::string::npos) << c.waterUnitWeight << *stress;
        show(formName::climate);
        const std::optional<std::string> rainfall = helpOf(formName::climate, "Text2", 0);
        ASSERT_TRUE(rainfall);
        // With a '\r' at both ends the whole line has to match, including the sentence that only
        // the rainfall adds.
        EXPECT_NE(rainfall->find("\r" + std::string(c.depthPerMonth) + " The same unit as the evaporation.\r"),
                  std::string::npos)
            << c.waterUnitWeight << *rainfall;
    }
}

// A field that a plausibility rule judges says what is usual, after what the form accepts.
TEST_F(FieldHelpTest, AJudgedFieldSaysWhatIsUsual) {
    // The '\r' on both sides makes each expected text a complete line of the help.
    const struct {
        const char* form;
        const char* control;
        int index;
        const char* usual;
    } cases[] = {
        {formName::materialProperties, "Text2", -1, "\rUsual: 2.5 to 2.9 for mineral soils.\r"},
        {formName::propertyTablePage1, "Text1", 3, "\rUsual: below 20, even for dredged fill at the lowest stress.\r"},
        {formName::placementArea, "Text4", -1, "\rUsual: 0 to 1 (efficient = 1).\r"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> help = helpOf(c.form, c.control, c.index);
        ASSERT_TRUE(help) << c.form;
        const std::size_t usual = help->find(c.usual);
        EXPECT_NE(usual, std::string::npos) << c.form << ": " << *help;
        // A help text without the "Accepted: " line fails here as well, because npos is not less
        // than any position.
        EXPECT_LT(help->find("\rAccepted: "), usual) << c.form;
    }
    // The counterexample: the thickness of a foundation layer has help but no line on what is
    // usual.
    const std::optional<std::string> thickness = helpOf(formName::foundationLayer, "Text1");
    ASSERT_TRUE(thickness);
    EXPECT_EQ(thickness->find("Usual: "), std::string::npos) << *thickness;
}

TEST_F(FieldHelpTest, ElementsOfAnArrayShareTheirEntry) {
    // Element 11 is the box of the twelfth month, since the indices start at 0.
    EXPECT_TRUE(helpOf(formName::climate, "Text1", 11));
    EXPECT_EQ(helpOf(formName::propertyTablePage1, "Text2", 0),
              helpOf(formName::propertyTablePage1, "Text5", 14));
    // Buttons and labels have no entry, and fieldHelp returns an empty optional for them.
    // EveryHelpText relies on this to pass over such controls.
    EXPECT_FALSE(helpOf(formName::climate, "Command1"));
    EXPECT_FALSE(helpOf(formName::climate, "Label1"));
}

// One run of a form. The flag selects both the sample data and the restart mode, and it becomes
// part of the test's name.
struct Shown {
    const char* name;
    bool restart;
};

class EveryDataControl : public FormTest, public ::testing::WithParamInterface<Shown> {};

// Iterates the forms the program registers, so a form that joins the program
// is covered as soon as it does.
TEST_P(EveryDataControl, HasItsHelpText) {
    if (!app.isRegistered(GetParam().name))
        GTEST_SKIP() << GetParam().name << " is not part of the program yet";
    // The same settings are made in helpTexts below, so both suites look at the forms in the same
    // state. They come before show, and the restart mode comes after the sample that would
    // overwrite it.
    data = GetParam().restart ? testing::sampleRestart() : testing::sampleProject();
    data.restartMode = GetParam().restart ? restartWork : dataFileWork;
    data.secondaryCompression = 1;
    data.currentIndex = 1;
    show(GetParam().name);
    int dataControls = 0;
    for (const auto& control : app.form(GetParam().name)->controls()) {
        // Data controls are told by their type, not by their name or by whether they are enabled,
        // so a disabled box needs its help too.
        const bool isData = dynamic_cast<ui::TextBox*>(control.get()) != nullptr ||
                            dynamic_cast<ui::OptionButton*>(control.get()) != nullptr ||
                            dynamic_cast<ui::ListBox*>(control.get()) != nullptr;
        if (!isData) continue;
        ++dataControls;
        const std::string key = std::string(GetParam().name) + "." + control->name() + "(" +
                                std::to_string(control->index()) + ")";
        const auto* form = dynamic_cast<EntryForm*>(app.form(GetParam().name));
        ASSERT_NE(form, nullptr);
        const std::optional<std::string> help = form->fieldHelp(*control);
        // A control without help ends the test at once, since the next line reads the text. The
        // checks on the text itself let the loop go on.
        ASSERT_TRUE(help) << key;
        // On a restart the system of units does not count as known, so the help has to give both.
        expectUnitRangeAndCard(*help, key, !GetParam().restart);
    }
    // Without this a form with no data controls would pass with nothing checked.
    EXPECT_GT(dataControls, 0);
}

// A form may stand here twice if the flag differs. Both suites below run over this table, so a new
// row also needs a section in the file of expected texts.
const Shown everyForm[] = {
    {formName::problemDescription, false}, {formName::problemDescription, true},
    {formName::executionData, false},      {formName::materialCounts, false},
    {formName::materialProperties, false}, {formName::propertyTablePage1, false},
    {formName::propertyTablePage2, false}, {formName::foundationLayerCount, false},
    {formName::foundationLayer, false},    {formName::incompressibleFoundation, false},
    {formName::firstFill, false},          {formName::firstFillMaterial, false},
    {formName::printTimeCount, false},     {formName::printTime, false},
    {formName::printTime, true},           {formName::newFillLayer, false},
    {formName::desiccation, false},        {formName::climate, false},
    {formName::placementArea, false},      {formName::newFillMaterialCount, true},
    {formName::newFillLayerCount, true},
};

// GoogleTest needs a distinct name for each row, and the suffix separates the two rows of one
// form. StaysWordForWord uses the same name to find the section and to name its output file.
std::string shownName(const ::testing::TestParamInfo<Shown>& info) {
    return std::string(info.param.name) + (info.param.restart ? "Restart" : "");
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryDataControl, ::testing::ValuesIn(everyForm), shownName);

// The help of every data control of every form, word for word as the file of
// expected texts holds it: one section per form, opened by "== " and its name.
class EveryHelpText : public EveryDataControl {
protected:
    std::string helpTexts() {
        data = GetParam().restart ? testing::sampleRestart() : testing::sampleProject();
        data.restartMode = GetParam().restart ? restartWork : dataFileWork;
        data.secondaryCompression = 1;
        data.currentIndex = 1;
        show(GetParam().name);
        const auto* form = dynamic_cast<EntryForm*>(app.form(GetParam().name));
        std::string text;
        for (const auto& control : form->controls()) {
            const std::optional<std::string> help = form->fieldHelp(*control);
            // Here fieldHelp decides what is listed, not the type of the control.
            if (!help) continue;
            std::string lines = *help;
            // Line feeds let the text be stored and compared as ordinary lines.
            std::replace(lines.begin(), lines.end(), '\r', '\n');
            text += control->name() + "(" + std::to_string(control->index()) + ")\n" + lines + "\n\n";
        }
        return text;
    }

    static std::string expectedSection(const std::string& name) {
        // Binary mode keeps the line ends as they are in the file, since the comparison is exact.
        std::ifstream in(KORVAST_FIELD_HELP_TEXTS, std::ios::binary);
        const std::string all((std::istreambuf_iterator<char>(in)), {});
        // The line feed is part of the search, so the name of a form does not match the heading of
        // the same form with "Restart" added.
        const std::string opening = "== " + name + "\n";
        const std::size_t from = all.find(opening);
        if (from == std::string::npos) return {};
        const std::size_t start = from + opening.size();
        // The line feed found before the next heading belongs to this section, hence the end + 1.
        // For "A\n\n== B" the match is at 2 and three characters are returned, "A\n\n", which is
        // how helpTexts ends an entry.
        const std::size_t end = all.find("\n== ", start);
        return all.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
    }
};

TEST_P(EveryHelpText, StaysWordForWord) {
    // The 0 fills the index of the parameter info, which shownName does not read.
    const std::string name = shownName({GetParam(), 0});
    const std::string shown = helpTexts();
    const std::string expected = expectedSection(name);
    EXPECT_FALSE(expected.empty()) << name << " has no section in " << KORVAST_FIELD_HELP_TEXTS;
    // The file written starts with the section's heading, so it has the same form as a section of
    // the expected texts.
    if (shown != expected) {
        // Written beside the test for a diff against the file of expected texts.
        std::ofstream("field_help_" + name + ".actual", std::ios::binary) << "== " << name << "\n" << shown;
        ADD_FAILURE() << name << ": the help differs; see field_help_" << name << ".actual";
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryHelpText, ::testing::ValuesIn(everyForm), shownName);

class HelpKey : public FormTest {};

TEST_F(HelpKey, F1ExplainsTheFocusedFieldAndLeavesTheFormAsItWas) {
    data = testing::sampleProject();
    data.currentIndex = 1;
    show(formName::materialProperties);
    auto& gravity = box(formName::materialProperties, "Text2");
    // The text is typed but the form is not left, so the project data has to keep the sample's 2.7
    // while the box holds 2.71.
    typeInto(gravity, "2.71");
    terminal.pushKey(ui::key::f1);
    // The answer to the help box is queued before run, so that a single run opens the box and
    // closes it again.
    acknowledge();
    run();
    const std::string help = boxTitled(" HELP ");
    EXPECT_NE(help.find("Specific gravity of the material's solids."), std::string::npos) << help;
    EXPECT_NE(help.find("Accepted: greater than 0."), std::string::npos) << help;
    EXPECT_EQ(app.activeFormName(), formName::materialProperties);
    EXPECT_EQ(gravity.text(), "2.71");
    EXPECT_TRUE(gravity.hasFocus());
    EXPECT_EQ(data.materials[1].specificGravity, 2.7f);
    EXPECT_NE(screenText().find("F1 Help"), std::string::npos);
}

TEST_F(HelpKey, F1OnAnOptionGroupAndOnAButton) {
    show(formName::executionData);
    // No key moves the focus first, so this F1 asks about the control that has it when the form
    // opens.
    terminal.pushKey(ui::key::f1);
    acknowledge();
    run();
    EXPECT_NE(boxTitled(" HELP ").find("Program execution option"), std::string::npos);
    // A button has no help of its own, so F1 there gives general advice.
    app.form(formName::executionData)->control<ui::CommandButton>("Command3").setFocus();
    terminal.pushKey(ui::key::f1);
    acknowledge();
    run();
    EXPECT_NE(boxTitled(" HELP ").find("Move to a data field and press F1"), std::string::npos);
    EXPECT_EQ(app.activeFormName(), formName::executionData);
}

}  // namespace
}  // namespace korvast
