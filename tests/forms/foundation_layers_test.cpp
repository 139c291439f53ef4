#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms_fixture.h"

namespace korvast {
namespace {

// First line of the refusal only; CheckStoreAndGoOn looks for the second line itself, so the table
// does not have to repeat it in each refused case.
constexpr const char* countRefused = "The Number of Compressible Foundation Layers can't be";

using FoundationLayerCountTest = FormCaseTest;

// Three layers stored before; stored: the count.
class FoundationLayerCountCases : public FoundationLayerCountTest,
                                  public ::testing::WithParamInterface<EntryCase> {};

// The seeds are chosen to make changes visible. A refused count must leave the 3 in place, and the
// index of 5 must be back at 1 once the first layer is shown. Typing "2" gives a stored list of
// {2}, while typing "101" keeps {3} and the same form stays active.
TEST_P(FoundationLayerCountCases, CheckStoreAndGoOn) {
    const EntryCase& c = GetParam();
    defineMaterials(1, 1);
    data.foundationLayerCount = 3;
    data.currentIndex = 5;
    show(formName::foundationLayerCount);
    // The count is turned into a float because EntryCase::stored is a list of floats. The lambda
    // is called by runCase after the keys have been handled, so it reads the value as the form
    // left it.
    runCase(c, [this] { return std::vector<float>{static_cast<float>(data.foundationLayerCount)}; });
    // errorShown reads the last error box, which can still be read after the answer has closed it,
    // so the second line can be checked here once runCase is done.
    if (c.message != nullptr) {
        EXPECT_TRUE(errorShown("Lower than Zero or Greater than One Hundred (100)."));
    }
    // next is a plain char pointer, so it is wrapped in a std::string to compare the text and not
    // the addresses. Counts of zero go on to the incompressible foundation instead, and refused or
    // Main Menu cases never reach a layer, so the index is checked just for the cases that do.
    if (std::string(c.next) == formName::foundationLayer) {
        EXPECT_EQ(data.currentIndex, 1);
    }
}

const EntryCase foundationLayerCountCases[] = {
    {.name = "TwoLayers",
     .typed = {"2"},
     .button = enterKey,
     .next = formName::foundationLayer,
     .stored = {2}},
    {.name = "NoLayers",
     .typed = {"0"},
     .button = enterKey,
     .next = formName::incompressibleFoundation,
     .stored = {0}},
    {.name = "AnEmptyCountIsNoLayers",
     .typed = {""},
     .button = enterKey,
     .next = formName::incompressibleFoundation,
     .stored = {0}},
    // A fraction is rounded as counts are, halves to even.
    {.name = "AHalfRoundsToEven",
     .typed = {"2.5"},
     .button = enterKey,
     .next = formName::foundationLayer,
     .stored = {2}},
    {.name = "OneHundred",
     .typed = {"100"},
     .button = enterKey,
     .next = formName::foundationLayer,
     .stored = {100}},
    {.name = "Negative",
     .typed = {"-1"},
     .button = enterKey,
     .answer = U'\r',
     .message = countRefused,
     .next = formName::foundationLayerCount,
     .stored = {3}},
    {.name = "OneHundredAndOne",
     .typed = {"101"},
     .button = enterKey,
     .answer = U'\r',
     .message = countRefused,
     .next = formName::foundationLayerCount,
     .stored = {3}},
    {.name = "AboveOneHundredBeforeRounding",
     .typed = {"100.6"},
     .button = enterKey,
     .answer = U'\r',
     .message = countRefused,
     .next = formName::foundationLayerCount,
     .stored = {3}},
    {.name = "MainMenuNoStays",
     .typed = {"-1"},
     .button = escapeKey,
     .answer = U'n',
     .message = countRefused,
     .next = formName::foundationLayerCount,
     .stored = {3}},
    {.name = "MainMenuYesLeavesWithoutStoring",
     .typed = {"-1"},
     .button = escapeKey,
     .answer = U'y',
     .message = countRefused,
     .next = formName::mainMenu,
     .stored = {3}},
    {.name = "MainMenuYesFarAbove",
     .typed = {"250"},
     .button = escapeKey,
     .answer = U'y',
     .message = countRefused,
     .next = formName::mainMenu,
     .stored = {3}},
    {.name = "MainMenuStores",
     .typed = {"4"},
     .button = escapeKey,
     .next = formName::mainMenu,
     .stored = {4}},
};

INSTANTIATE_TEST_SUITE_P(Ncfounda, FoundationLayerCountCases, ::testing::ValuesIn(foundationLayerCountCases),
                         caseName);

// The caption is read from the form object, while the label is searched for in the drawn screen,
// so the label must really be visible.
TEST_F(FoundationLayerCountTest, TheFormShowsItsCaptionAndLabel) {
    show(formName::foundationLayerCount);
    EXPECT_EQ(app.form(formName::foundationLayerCount)->caption(), "COMPRESSIBLE FOUNDATION");
    EXPECT_NE(screenText().find("Number of Compressible Foundation Layers:"), std::string::npos);
}

// ---------------------------------------------------------------- Maprocom

class FoundationLayerTest : public FormCaseTest {
protected:
    // Layer 1 starts out valid, with thickness 7, material 12 and 3 sub-layers. The Continue case
    // types a different value for all three, so a field that is not stored shows up as a mismatch.
    FoundationLayerTest() {
        defineMaterials(2, 1);  // foundation 11, 12; fill 21
        data.foundationLayerCount = 2;
        data.currentIndex = 1;
        data.foundationLayers[1] = FoundationLayer{7, 12, 3};
    }
    // The result is a char pointer, so compare it with EXPECT_STREQ; EXPECT_EQ would compare
    // addresses.
    const char* caption() { return app.form(formName::foundationLayer)->caption().c_str(); }
};

// Typed: A. material, B. thickness, C. sub-layers. Stored: the thickness,
// material and sub-layers of layer 1, then currentIndex.
constexpr const char* thicknessMessage = "The Initial Thickness of the Compressible Foundation";
// Given for a number that can't be an identification number at all, such as 0 or 11.5.
constexpr const char* idMessage = "The Material Identification Number must be";
// Given when the number is well formed but belongs to no foundation material. With the fixture's
// materials 11 and 12 are accepted, while 21 (a fill material) and 13 (no material) are refused.
constexpr const char* notDefined = "This Material Identification Number is not";
// Covers both a fraction such as 2.5 and an empty box. Unlike the layer count, an empty box is not
// accepted here.
constexpr const char* subLayerMessage = "The Number of Sub-Layers of the Compressible Foundation";
// Layer 1 as the fixture seeds it, followed by the index 1. Keep it in step with the constructor,
// as each refused case expects it.
const std::vector<float> unchanged{7, 12, 3, 1};

class FoundationLayerCases : public FoundationLayerTest, public ::testing::WithParamInterface<EntryCase> {};

// The stored list is not in typing order: typing 11, 5.5, 4 is checked as {5.5, 11, 4, 2},
// thickness first and the index last.
TEST_P(FoundationLayerCases, CheckStoreAndGoOn) {
    show(formName::foundationLayer);
    runCase(GetParam(), [this] {
        // Row 1 is read by a fixed number, because after an accepted Continue currentIndex already
        // points to layer 2.
        const FoundationLayer& layer = data.foundationLayers[1];
        return std::vector<float>{layer.thickness, layer.materialId, layer.subLayers,
                                  static_cast<float>(data.currentIndex)};
    });
}

const EntryCase foundationLayerCases[] = {
    {.name = "ContinueStoresAndShowsTheNextLayer",
     .typed = {"11", "5.5", "4"},
     .button = enterKey,
     .next = formName::foundationLayer,
     .stored = {5.5f, 11, 4, 2}},
    {.name = "ZeroThickness",
     .typed = {"11", "0", "4"},
     .button = enterKey,
     .answer = U'\r',
     .message = thicknessMessage,
     .next = formName::foundationLayer,
     .stored = unchanged},
    {.name = "ZeroMaterial",
     .typed = {"0", "5", "4"},
     .button = enterKey,
     .answer = U'\r',
     .message = idMessage,
     .absent = notDefined,
     .next = formName::foundationLayer,
     .stored = unchanged},
    {.name = "FractionalMaterial",
     .typed = {"11.5", "5", "4"},
     .button = enterKey,
     .answer = U'\r',
     .message = idMessage,
     .next = formName::foundationLayer,
     .stored = unchanged},
    // A dredged fill material, and a number no material has.
    {.name = "AFillMaterial",
     .typed = {"21", "5", "4"},
     .button = enterKey,
     .answer = U'\r',
     .message = notDefined,
     .next = formName::foundationLayer,
     .stored = unchanged},
    {.name = "AMaterialNoneHas",
     .typed = {"13", "5", "4"},
     .button = enterKey,
     .answer = U'\r',
     .message = notDefined,
     .next = formName::foundationLayer,
     .stored = unchanged},
    {.name = "FractionalSubLayers",
     .typed = {"11", "5", "2.5"},
     .button = enterKey,
     .answer = U'\r',
     .message = subLayerMessage,
     .next = formName::foundationLayer,
     .stored = unchanged},
    {.name = "EmptySubLayers",
     .typed = {"11", "5", ""},
     .button = enterKey,
     .answer = U'\r',
     .message = subLayerMessage,
     .next = formName::foundationLayer,
     .stored = unchanged},
    // Main Menu keeps the last failure.
    {.name = "MainMenuKeepsTheLastFailure",
     .typed = {"11", "0", "2.5"},
     .button = escapeKey,
     .answer = U'n',
     .message = subLayerMessage,
     .absent = thicknessMessage,
     .next = formName::foundationLayer,
     .stored = unchanged},
    {.name = "MainMenuLookUpIsTheLastFailure",
     .typed = {"0", "-1", "4"},
     .button = escapeKey,
     .answer = U'n',
     .message = notDefined,
     .absent = thicknessMessage,
     .next = formName::foundationLayer,
     .stored = unchanged},
    {.name = "MainMenuYesLeavesWithoutStoring",
     .typed = {"11", "0", "4"},
     .button = escapeKey,
     .answer = U'y',
     .message = thicknessMessage,
     .next = formName::mainMenu,
     .stored = unchanged},
    {.name = "MainMenuStores",
     .typed = {"12", "6", "5"},
     .button = escapeKey,
     .next = formName::mainMenu,
     .stored = {6, 12, 5, 1}},
};

INSTANTIATE_TEST_SUITE_P(Maprocom, FoundationLayerCases, ::testing::ValuesIn(foundationLayerCases), caseName);

// The fixture fills in layer 1 only, so layer 2 has no entries and Main Menu asks its question,
// which the queued 'y' answers. Without the return to 1, the next pass would begin in the middle
// of the layers.
TEST_F(FoundationLayerTest, MainMenuFromALaterLayerStartsTheNextPassAtLayerOne) {
    data.currentIndex = 2;
    show(formName::foundationLayer);
    terminal.pushKey(ui::key::escape);
    terminal.push(ui::Event::character(U'y'));
    run();
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_EQ(data.currentIndex, 1);
}

TEST_F(FoundationLayerTest, TheLoopShowsEachLayerThenTheIncompressibleFoundation) {
    // Clears what the fixture stored, so that the forms open as they do for a new data set.
    data.foundationLayerCount = 0;
    data.foundationLayers[1] = {};
    show(formName::foundationLayerCount);
    typeInOrder({"2"});
    press(enterKey);
    // ASSERT ends the test if the wrong form is active, since the lines below read the layer
    // form's caption and boxes.
    ASSERT_EQ(app.activeFormName(), formName::foundationLayer);
    EXPECT_STREQ(caption(), "PROPERTIES OF COMPRESIBLE FOUNDATION LAYER No. 1");
    // The labels are matched letter for letter against the drawn screen, so a changed label must
    // be changed here too.
    const std::string screen = screenText();
    for (const char* text : {"Material Identification Number:", "Initial Thickness of Layer:",
                             "Number of Sub-Layers:", "(Recomended 4 to 10 Sub-Layers)"})
        EXPECT_NE(screen.find(text), std::string::npos) << text;
    // A new data set shows empty boxes for every layer.
    EXPECT_EQ(boxText(formName::foundationLayer, "Text2"), "");
    // Typed in tab order: material into Text2, thickness into Text1, sub-layers into Text3.
    typeInOrder({"11", "4", "5"});
    press(enterKey);
    ASSERT_EQ(app.activeFormName(), formName::foundationLayer);
    EXPECT_STREQ(caption(), "PROPERTIES OF COMPRESIBLE FOUNDATION LAYER No. 2");
    // The 4 typed for layer 1 must not be carried over into layer 2's box.
    EXPECT_EQ(boxText(formName::foundationLayer, "Text1"), "");
    typeInOrder({"12", "6", "8"});
    press(enterKey);
    EXPECT_EQ(app.activeFormName(), formName::incompressibleFoundation);
    EXPECT_EQ(data.currentIndex, 2);  // the last layer leaves the index as it is
    EXPECT_FLOAT_EQ(data.foundationLayers[1].thickness, 4);
    EXPECT_FLOAT_EQ(data.foundationLayers[2].materialId, 12);
    EXPECT_FLOAT_EQ(data.foundationLayers[2].subLayers, 8);

    // A second pass shows the stored values.
    app.unload(formName::incompressibleFoundation);
    show(formName::foundationLayerCount);
    EXPECT_EQ(boxText(formName::foundationLayerCount, "Text1"), "2");
    // Nothing is typed, so the stored count of 2 is accepted as it stands. The index was left at 2
    // by the first pass, so finding 11, 4 and 5 in the boxes also shows that the walk went back to
    // layer 1.
    press(enterKey);
    EXPECT_EQ(boxText(formName::foundationLayer, "Text2"), "11");
    EXPECT_EQ(boxText(formName::foundationLayer, "Text1"), "4");
    EXPECT_EQ(boxText(formName::foundationLayer, "Text3"), "5");
}

// The typed lists in this fixture's tests rely on this order. If Text1 came before Text2, each
// material number would land in the thickness box.
TEST_F(FoundationLayerTest, FocusStartsAtTheMaterialAndTabFollowsTheLetters) {
    show(formName::foundationLayer);
    ui::Form& form = *app.form(formName::foundationLayer);
    std::vector<std::string> order;
    for (ui::Control* control : form.tabOrder()) order.push_back(control->name());
    EXPECT_EQ(order,
              (std::vector<std::string>{"Text2", "Text1", "Text3", "Command1", "Command2", "Command3"}));
    EXPECT_EQ(form.focused()->name(), "Text2");
}

TEST_F(FoundationLayerTest, AnIndexOutOfTheTableIsKeptWithinIt) {
    data.currentIndex = 500;
    data.foundationLayerCount = 100;
    // The last row gets values that pass the checks, with 11 being a defined foundation material,
    // so Continue is not stopped by a message.
    data.foundationLayers[100] = FoundationLayer{2, 11, 4};
    // The index of 500 is brought down to 100, the last layer. Both the caption and the thickness
    // of 2 come from that row.
    show(formName::foundationLayer);
    EXPECT_STREQ(caption(), "PROPERTIES OF COMPRESIBLE FOUNDATION LAYER No. 100");
    EXPECT_EQ(boxText(formName::foundationLayer, "Text1"), "2");
    press(enterKey);
    // Layer 100 equals the layer count, so Continue ends the walk and does not ask for another
    // layer.
    EXPECT_EQ(app.activeFormName(), formName::incompressibleFoundation);
}

}  // namespace
}  // namespace korvast
