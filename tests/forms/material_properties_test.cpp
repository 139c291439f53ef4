/*
 * Edits the material that data.currentIndex points to and checks the captions, the two ratios, the
 * refusals and where the buttons lead. The fixture holds two foundation materials followed by two
 * dredged fill ones, and a test picks one by setting the index before it shows the form. What may
 * be typed and stored for the ratios depends on secondary compression and on restart work, so
 * several tests replace the fixture's data first.
 */
#include "forms/material_properties.h"

#include "forms_fixture.h"

namespace korvast {
namespace {

constexpr const char* maproper = formName::materialProperties;

class MaterialProperties : public FormCaseTest {
protected:
    // Material m gets number 10m and specific gravity 2.5 + 0.1m, so material 3 is 30 with 2.8.
    // The ratios 0.05 and 0.2 differ from the defaults 0.04 and 0.15 that the form can put in.
    MaterialProperties() {
        data.foundationMaterialCount = 2;
        data.fillMaterialCount = 2;
        for (int m = 1; m <= 4; ++m) {
            data.materials[m].materialId = static_cast<float>(10 * m);
            data.materials[m].specificGravity = 2.5f + 0.1f * static_cast<float>(m);
            data.materials[m].alphaRatio = 0.05f;
            data.materials[m].recompressionRatio = 0.2f;
        }
        data.currentIndex = 1;
    }
    std::string text(int n) { return box(maproper, "Text" + std::to_string(n)).text(); }
    void type(int n, std::string_view value) { typeInto(box(maproper, "Text" + std::to_string(n)), value); }
    // Looks the index up at each call, so a check made after leaving the form counts on the index
    // not having moved.
    Material& material() { return data.materials[data.currentIndex]; }
};

// The fill is numbered from 1 again: index 3 less two foundation materials is dredged fill No.1.
TEST_F(MaterialProperties, CaptionsNumberFoundationAndDredgedFillMaterialsApart) {
    for (auto [index, caption] : {std::pair{1, "PROPERTIES OF COMPRESSIBLE FOUNDATION MATERIAL No.1"},
                                  std::pair{2, "PROPERTIES OF COMPRESSIBLE FOUNDATION MATERIAL No.2"},
                                  std::pair{3, "PROPERTIES OF DREDGED FILL MATERIAL No.1"},
                                  std::pair{4, "PROPERTIES OF DREDGED FILL MATERIAL No.2"}}) {
        data.currentIndex = static_cast<std::int16_t>(index);
        show(maproper);
        EXPECT_NE(screenText().find(caption), std::string::npos) << index;
        // Unloaded so that the next pass opens the form anew for its own index.
        app.unload(maproper);
    }
    show(maproper);
    std::string screen = screenText();
    for (const char* text : {"A.", "Material Identification Number:", "B.",
                             "Specific Gravity of Solids:", "C.", "C\u03b1/Cc:", "D.", "Cr/Cc:"})
        EXPECT_NE(screen.find(text), std::string::npos) << text;
    EXPECT_TRUE(box(maproper, "Text1").hasFocus());
}

// The boxes are disabled but their contents are still stored, so the default 0.04 replaces the
// 0.07 held in the record.
TEST_F(MaterialProperties, WithoutSecondaryCompressionTheDefaultRatiosAreShownAndStored) {
    material() = Material{};
    material().alphaRatio = 0.07f;  // a stored value other than the default is not shown
    show(maproper);
    EXPECT_EQ(text(1), "");
    EXPECT_EQ(text(2), "");
    EXPECT_EQ(text(3), "0.04");
    EXPECT_EQ(text(4), "0.15");
    EXPECT_FALSE(box(maproper, "Text3").enabled());
    EXPECT_FALSE(box(maproper, "Text4").enabled());
    type(1, "7");
    type(2, "2.65");
    pressContinue();
    run();
    EXPECT_EQ(app.activeFormName(), formName::propertyTablePage1);
    EXPECT_FLOAT_EQ(material().materialId, 7);
    EXPECT_FLOAT_EQ(material().specificGravity, 2.65f);
    EXPECT_FLOAT_EQ(material().alphaRatio, 0.04f);
    EXPECT_FLOAT_EQ(material().recompressionRatio, 0.15f);
}

// Undo puts the record's own ratios back in place of the defaults. Continue stores what the boxes
// hold, so the zeros of the empty record are kept and 0.04 and 0.15 do not return.
TEST_F(MaterialProperties, ContinueAfterUndoStoresTheRatiosUndoShowedNotTheDefaults) {
    material() = Material{};
    show(maproper);
    pressUndo();
    // The Undo is played out here, before the number and the specific gravity are filled in.
    run();
    type(1, "7");
    type(2, "2.6");
    pressContinue();
    run();
    EXPECT_FLOAT_EQ(material().alphaRatio, 0);
    EXPECT_FLOAT_EQ(material().recompressionRatio, 0);
}

// With secondary compression on, the ratios are the user's to type, so an empty one becomes 0 and
// no default steps in.
TEST_F(MaterialProperties, WithSecondaryCompressionRatiosLeftEmptyAreStoredAsZero) {
    data.secondaryCompression = 1;
    material() = Material{};
    show(maproper);
    type(1, "8");
    type(2, "2.7");
    pressContinue();
    run();
    EXPECT_FLOAT_EQ(material().alphaRatio, 0);
    EXPECT_FLOAT_EQ(material().recompressionRatio, 0);
}

// The first dredged fill material (30, 2.8) shown; typed: A. number, B.
// specific gravity; stored: its number and specific gravity.
class MaterialChecks : public MaterialProperties, public ::testing::WithParamInterface<EntryCase> {};

// Index 3 has materials of both kinds around it, so a duplicate can be looked for on either side.
TEST_P(MaterialChecks, RefuseOnContinueWithNothingStored) {
    data.currentIndex = 3;
    show(maproper);
    runCase(GetParam(), [this] {
        return std::vector<float>{material().materialId, material().specificGravity};
    });
}

// The one-line texts are for finding a message on the screen; the rows use the whole text with its
// line break.
constexpr const char* idLine1 = "The Material Identification Number";
constexpr const char* idMessage = "The Material Identification Number\nmust be an Integer Greater than Zero.";
constexpr const char* usedLine1 = "This Material Identification Number has already been";
constexpr const char* usedMessage =
    "This Material Identification Number has already been\nused to Define a Different Material.";
const std::vector<float> unchanged{30, 2.8f};

// 10 belongs to a foundation material and 40 to the other fill material, so the search for
// duplicates must cover both kinds. 31 is free, which leaves the specific gravity as the only
// thing wrong in its row. 10000000 is whole, positive and unused, so it is refused for its size
// alone.
const EntryCase materialChecks[] = {
    {.name = "FractionalNumber",
     .typed = {"2.5", "2.6"},
     .button = enterKey,
     .answer = U'\r',
     .message = idMessage,
     .next = maproper,
     .stored = unchanged},
    {.name = "ZeroNumber",
     .typed = {"0", "2.6"},
     .button = enterKey,
     .answer = U'\r',
     .message = idMessage,
     .next = maproper,
     .stored = unchanged},
    {.name = "NegativeNumber",
     .typed = {"-3", "2.6"},
     .button = enterKey,
     .answer = U'\r',
     .message = idMessage,
     .next = maproper,
     .stored = unchanged},
    {.name = "EmptyNumber",
     .typed = {"", "2.6"},
     .button = enterKey,
     .answer = U'\r',
     .message = idMessage,
     .next = maproper,
     .stored = unchanged},
    {.name = "AFoundationMaterialsNumber",
     .typed = {"10", "2.6"},
     .button = enterKey,
     .answer = U'\r',
     .message = usedMessage,
     .next = maproper,
     .stored = unchanged},
    {.name = "AnotherFillMaterialsNumber",
     .typed = {"40", "2.6"},
     .button = enterKey,
     .answer = U'\r',
     .message = usedMessage,
     .next = maproper,
     .stored = unchanged},
    {.name = "ZeroSpecificGravity",
     .typed = {"31", "0"},
     .button = enterKey,
     .answer = U'\r',
     .message = "The Specific Gravity of the Material\nmust be Greater than Zero.",
     .next = maproper,
     .stored = unchanged},
    {.name = "ANumberTooLargeForItsField",
     .typed = {"10000000", "2.6"},
     .button = enterKey,
     .answer = U'\r',
     .message = "This Number is too Large to be Kept\nin its Field, Please try again.",
     .next = maproper,
     .stored = unchanged},
};

INSTANTIATE_TEST_SUITE_P(Cases, MaterialChecks, ::testing::ValuesIn(materialChecks), caseName);

// Continue is pressed with the stored 20 still in the box. The search for duplicates has to pass
// over the material being edited, or an unchanged form could never be left this way.
TEST_F(MaterialProperties, AMaterialKeepsItsOwnNumber) {
    data.currentIndex = 2;
    show(maproper);
    pressContinue();
    run();
    EXPECT_EQ(app.activeFormName(), formName::propertyTablePage1);
}

// The empty number counts as 0, which is not greater than zero and also equals the number of
// material 4. Main Menu reports the duplicate, the later of the two failures, whereas Continue
// answers an empty number with the message about integers.
TEST_F(MaterialProperties, MainMenuReportsTheLastFailingCheck) {
    data.materials[4].materialId = 0;  // an empty identification box matches it
    data.currentIndex = 3;
    show(maproper);
    type(1, "");
    type(2, "2.6");
    pressMainMenu();
    answer(U'n');
    run();
    std::string shown = messageShown(usedLine1);
    EXPECT_NE(shown.find("Data is incorrect, 'Exit' anyway?."), std::string::npos) << shown;
    EXPECT_EQ(messageShown(idLine1), "");
    EXPECT_EQ(app.activeFormName(), maproper);
    pressMainMenu();
    answer(U'y');
    run();
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    // Leaving with y drops what was typed: the number is still 30 although its box was emptied.
    EXPECT_FLOAT_EQ(material().materialId, 30);
    EXPECT_EQ(data.currentIndex, 3);
}

// In restart work the materials are counted by newFillMaterialCount, and Main Menu leads to the
// restart menu instead of the main one.
TEST_F(MaterialProperties, RestartWorkChecksTheNewMaterialsForDuplicates) {
    // Clears the fixture's four materials, whose two foundation ones would otherwise shift the
    // numbering of the fill.
    data.reset();
    data.restartMode = restartWork;
    data.newFillMaterialCount = 2;
    data.materials[1].materialId = 5;
    data.materials[1].specificGravity = 2.6f;
    data.currentIndex = 2;
    show(maproper);
    EXPECT_NE(screenText().find("PROPERTIES OF DREDGED FILL MATERIAL No.2"), std::string::npos);
    EXPECT_TRUE(box(maproper, "Text3").enabled());  // restart work types the ratios
    type(1, "5");
    type(2, "2.7");
    pressContinue();
    acknowledge();
    run();
    EXPECT_NE(messageShown(usedLine1), "");
    // The refused 5 was not stored, so the second material still has no number.
    EXPECT_FLOAT_EQ(material().materialId, 0);
    pressMainMenu();
    answer(U'y');
    run();
    EXPECT_EQ(app.activeFormName(), formName::restartMenu);
}

}  // namespace
}  // namespace korvast
