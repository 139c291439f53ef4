/*
 * Changes the two material counts on the form and checks how the material records and their
 * property tables move. Both kinds share one array counted from 1, foundation materials first and
 * dredged fill right after them, so a new foundation count shifts the fill. The fixture fills the
 * places, types the counts with the answers to the erase questions, and reads the numbers back. A
 * second suite feeds in counts that must be refused and compares the saved bytes before and after.
 */
#include "forms/material_counts.h"

#include <vector>

#include "forms_fixture.h"

namespace korvast {
namespace {

constexpr const char* ntMaterial = formName::materialCounts;

// Foundation materials 11, 12, 13 and the dredged fill material 21, each with a
// table row that tells it apart.
class MaterialCounts : public FormCaseTest {
protected:
    // Places are filled without gaps: {11, 12, 13} and {21} take places 1 to 4. The layer count
    // starts at 2 so that a test can see it being cleared.
    void setMaterials(std::vector<float> foundation, std::vector<float> fill) {
        data.foundationMaterialCount = static_cast<std::int16_t>(foundation.size());
        data.fillMaterialCount = static_cast<std::int16_t>(fill.size());
        data.foundationLayerCount = 2;
        int place = 1;
        for (float id : foundation) place = setPlace(place, id);
        for (float id : fill) place = setPlace(place, id);
    }
    // Returns the next free place, which lets the fill loop carry on where the foundation loop
    // stopped. The void ratio in row 1 is a tenth of the number, so 13 marks its table with 1.3
    // and a table left behind by its material is noticed.
    int setPlace(int place, float id) {
        data.materials[place].materialId = id;
        data.materials[place].specificGravity = 2.6f;
        data.propertyTables[place][1].voidRatio = id / 10;
        return place + 1;
    }
    // Reads past the places in use, so that a record not cleared after a move shows up as a number
    // where 0 is expected.
    std::vector<float> ids(int places = 6) {
        std::vector<float> result;
        for (int p = 1; p <= places; ++p) result.push_back(data.materials[p].materialId);
        return result;
    }
    // Types the new counts and presses Continue, answering the erase questions.
    void change(const char* foundation, const char* fill, std::vector<const char*> answers) {
        show(ntMaterial);
        typeInto(box(ntMaterial, "Text1"), foundation);
        typeInto(box(ntMaterial, "Text2"), fill);
        pressContinue();
        // The answers are queued behind Continue and run() plays them in order, so they must be
        // listed in the order the form asks. An empty string sends Enter alone.
        for (const char* a : answers) {
            terminal.pushText(a);
            terminal.pushKey(ui::key::enter);
        }
        run();
    }
};

TEST_F(MaterialCounts, TheFormShowsItsCaption) {
    show(ntMaterial);
    EXPECT_NE(screenText().find("NUMBER OF COMPRESSIBLE FOUNDATION AND DREDGED FILL MATERIALS"),
              std::string::npos);
}

// Erasing 12 from place 2 moves 13 from place 3 to 2 and 21 from place 4 to 3, and place 4 must
// end up empty.
TEST_F(MaterialCounts, LoweringTheFoundationCountErasesTheMaterialNamed) {
    setMaterials({11, 12, 13}, {21});
    change("2", "1", {"12"});
    EXPECT_EQ(ids(), (std::vector<float>{11, 13, 21, 0, 0, 0}));
    EXPECT_FLOAT_EQ(data.propertyTables[2][1].voidRatio, 1.3f);  // the table moved with its material
    EXPECT_FLOAT_EQ(data.propertyTables[4][1].voidRatio, 0);
    EXPECT_EQ(data.foundationMaterialCount, 2);
    EXPECT_EQ(app.activeFormName(), formName::materialProperties);
    // Continue starts the next form at the first material.
    EXPECT_EQ(data.currentIndex, 1);
    std::string question = messageShown("ENTER MATERIAL TO ERASE");
    for (const char* line : {"Please Enter the Compressible Foundation Material",
                             "Identification Number for the Material No. 1 that you", "want to erase."})
        EXPECT_NE(question.find(line), std::string::npos) << question;
    // The form is hidden while it asks.
    EXPECT_EQ(question.find("No. of Different Compressible Foundation Materials:"), std::string::npos);
}

// Going from 3 to 1 asks twice. Here the last material goes first and then the middle one, and 21
// moves from place 4 to 2.
TEST_F(MaterialCounts, TwoErasuresInAnyOrder) {
    setMaterials({11, 12, 13}, {21});
    change("1", "1", {"13", "12"});
    EXPECT_EQ(ids(), (std::vector<float>{11, 21, 0, 0, 0, 0}));
}

// With a count of 0 there is nothing to choose, so no question appears. The fill moves up to
// places 1 and 2, and the layers are cleared because no foundation material is left for them.
TEST_F(MaterialCounts, NoFoundationLeftErasesWithoutAskingAndClearsTheLayers) {
    setMaterials({11, 12}, {21, 22});
    change("0", "2", {});
    EXPECT_EQ(ids(), (std::vector<float>{21, 22, 0, 0, 0, 0}));
    EXPECT_EQ(data.foundationLayerCount, 0);
    EXPECT_EQ(messageShown("ENTER MATERIAL TO ERASE"), "");
    EXPECT_EQ(app.activeFormName(), formName::materialProperties);
}

// Going from 1 to 3 moves 21 and 22 from places 2 and 3 to 4 and 5. Place 2 held the table of 21,
// so it has to be cleared and not just copied.
TEST_F(MaterialCounts, RaisingTheFoundationCountOpensEmptyPlacesBeforeTheDredgedFill) {
    setMaterials({11}, {21, 22});
    change("3", "2", {});
    EXPECT_EQ(ids(), (std::vector<float>{11, 0, 0, 21, 22, 0}));
    EXPECT_FLOAT_EQ(data.propertyTables[5][1].voidRatio, 2.2f);
    EXPECT_FLOAT_EQ(data.propertyTables[2][1].voidRatio, 0);
    EXPECT_EQ(data.foundationMaterialCount, 3);
}

// Once 11 is erased, 22 stands in place 3 and no longer in 4, so the search for the answer has to
// use the places as they are after the first erasure.
TEST_F(MaterialCounts, AFillMaterialMovedDownIsStillFoundByItsNumber) {
    setMaterials({11, 12}, {21, 22});
    change("1", "1", {"11", "22"});
    EXPECT_EQ(ids(), (std::vector<float>{12, 21, 0, 0, 0, 0}));
}

// Two erasures are due. 12 is erased, 21 is refused, and 0 then gives up the whole change, so 12
// must return to place 2 with its table. The empty entry sends a bare Enter between the refused
// number and the 0.
TEST_F(MaterialCounts, AnUnknownNumberIsAskedAgainAndZeroStopsPuttingBackWhatWasErased) {
    setMaterials({11, 12, 13}, {21});
    // 21 is a dredged fill material, not a foundation one.
    change("1", "1", {"12", "21", "", "0"});
    EXPECT_NE(messageShown("This Material Identification Number is not").find("Defined, Please try again."),
              std::string::npos);
    EXPECT_EQ(ids(), (std::vector<float>{11, 12, 13, 21, 0, 0}));
    EXPECT_FLOAT_EQ(data.propertyTables[2][1].voidRatio, 1.2f);
    EXPECT_EQ(data.foundationMaterialCount, 3);
    EXPECT_EQ(app.activeFormName(), ntMaterial);
    // The form hides itself while it asks, so giving up has to bring it back.
    EXPECT_TRUE(app.form(ntMaterial)->visible());
}

// Reading 13x as 13 would erase that material and leave 11, 12, 21. The expected 11, 13, 21 shows
// that only the later answer 12 counted.
TEST_F(MaterialCounts, AnAnswerThatIsNotOneNumberIsQuotedAndAskedAgain) {
    setMaterials({11, 12, 13}, {21});
    change("2", "1", {"13x", "", "12"});
    EXPECT_NE(messageShown("Material Identification Number: \"13x\"").find("is not a Number"),
              std::string::npos);
    EXPECT_EQ(ids(), (std::vector<float>{11, 13, 21, 0, 0, 0}));
    EXPECT_EQ(app.activeFormName(), formName::materialProperties);
}

// 0 gives up only when no material has that number; here place 2 holds 0, so the answer names it.
TEST_F(MaterialCounts, AMaterialNeverNumberedIsErasedByTheAnswerZero) {
    setMaterials({11, 0}, {21});
    change("1", "1", {"0"});
    EXPECT_EQ(ids(), (std::vector<float>{11, 21, 0, 0, 0, 0}));
}

// One material of each kind and two layers stored; typed: A. foundation
// materials, B. fill materials; stored: both counts and the layer count.
class RefusedCounts : public MaterialCounts, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(RefusedCounts, ChangeNothingOnContinueOrMainMenu) {
    setMaterials({11}, {21});
    // Taken before the form is shown, so a change made merely by showing it would be caught too.
    const std::string before = savedBytes();
    show(ntMaterial);
    runCase(GetParam(), [this] {
        return std::vector<float>{static_cast<float>(data.foundationMaterialCount),
                                  static_cast<float>(data.fillMaterialCount),
                                  static_cast<float>(data.foundationLayerCount)};
    });
    // Main Menu asks; Yes leaves with nothing changed.
    press(U'm', U'y');
    // The question is joined to the end of the message, so a row has to give its message through
    // to the last line.
    EXPECT_TRUE(errorShown(std::string(GetParam().message) + "\n" + exitAnywayQuestion));
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_EQ(savedBytes(), before);
}

// A negative fill count gets this message as well, while a fractional one gets the message about
// integers.
constexpr const char* zeroFill = "The Number of Different Dredged Fill\nLayers can't be Equal to Zero";
constexpr const char* foundationNotWhole =
    "The Number of Different Compressible Foundation Layers\nmust be an Integer Greater or Equal to Zero.";
const std::vector<float> unchanged{1, 1, 2};

// 20 and 11 make 31, one above the limit. 40000 does not fit in 16 signed bits, which end at
// 32767; it would break the limit of thirty as well, so the size of the field must be checked
// before the total.
const EntryCase refusedCounts[] = {
    {.name = "NoFill",
     .typed = {"1", "0"},
     .button = enterKey,
     .answer = U'\r',
     .message = zeroFill,
     .next = ntMaterial,
     .stored = unchanged},
    {.name = "NegativeFill",
     .typed = {"1", "-2"},
     .button = enterKey,
     .answer = U'\r',
     .message = zeroFill,
     .next = ntMaterial,
     .stored = unchanged},
    {.name = "FractionalFoundation",
     .typed = {"1.5", "1"},
     .button = enterKey,
     .answer = U'\r',
     .message = foundationNotWhole,
     .next = ntMaterial,
     .stored = unchanged},
    {.name = "NegativeFoundation",
     .typed = {"-1", "1"},
     .button = enterKey,
     .answer = U'\r',
     .message = foundationNotWhole,
     .next = ntMaterial,
     .stored = unchanged},
    {.name = "FractionalFill",
     .typed = {"1", "1.5"},
     .button = enterKey,
     .answer = U'\r',
     .message = "The Number of Different Dredged Fill Layers\nmust be an Integer Greater than Zero.",
     .next = ntMaterial,
     .stored = unchanged},
    {.name = "MoreThanThirty",
     .typed = {"20", "11"},
     .button = enterKey,
     .answer = U'\r',
     .message = "The Total Number of Materials can't be\nGreater than Thirty (30).",
     .next = ntMaterial,
     .stored = unchanged},
    {.name = "ACountTooLargeForItsField",
     .typed = {"40000", "1"},
     .button = enterKey,
     .answer = U'\r',
     .message = "This Number is too Large to be Kept\nin its Field, Please try again.",
     .next = ntMaterial,
     .stored = unchanged},
};

INSTANTIATE_TEST_SUITE_P(Cases, RefusedCounts, ::testing::ValuesIn(refusedCounts), caseName);

TEST_F(MaterialCounts, MainMenuStoresTheCountsAndKeepsTheIndex) {
    setMaterials({11}, {21});
    // Continue would set the index to 1, so starting at 2 shows that Main Menu leaves it alone.
    data.currentIndex = 2;
    show(ntMaterial);
    typeInto(box(ntMaterial, "Text2"), "3");
    pressMainMenu();
    run();
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
    EXPECT_EQ(data.fillMaterialCount, 3);
    EXPECT_EQ(data.currentIndex, 2);
}

}  // namespace
}  // namespace korvast
