// The layer profile, shown by F4 over the main menu.
#include "views/layer_profile.h"

#include <limits>

#include "data/test_support.h"
#include "text/number_text.h"
#include "flow/program_fixture.h"

namespace korvast {
namespace {

// Checks the layer profile both as data and as drawn. buildProfile turns the project and a number
// of rows into bands, lowest layer first and the fill last, and a schedule; tests on it compare
// rows, flags and elevations. openProfile takes the way a user does, from the main menu with F4,
// and returns the drawn screen as text. Both work from the fixture's data, so a test changes that
// before it calls either.
constexpr int f4 = ui::key::f1 + 3;

class LayerProfile : public ProgramTest {
protected:
    LayerProfile() { data = testing::sampleProject(); }
    std::string profileScreen() { return terminal.screenWith("LAYER PROFILE:"); }
    // F4, the given keys in the view, then Escape.
    std::string openProfile(std::vector<int> keys = {}) {
        // All keys are queued before run() handles them. Escape brings back the menu, so the
        // result comes from the recorded screens: the last one with the profile's heading, which
        // shows the view after the given keys.
        show(formName::mainMenu);
        terminal.pushKey(f4);
        for (int key : keys) terminal.pushKey(key);
        terminal.pushKey(ui::key::escape);
        run();
        return profileScreen();
    }
    // Replaces the foundation layers, given from the bottom up. The project counts them from 1,
    // hence i + 1. Each gets material 1 and 2 sub-layers, which the labels expected below repeat.
    void layers(std::vector<float> thicknesses) {
        data.foundationLayerCount = static_cast<std::int16_t>(thicknesses.size());
        for (std::size_t i = 0; i < thicknesses.size(); ++i)
            data.foundationLayers[i + 1] = FoundationLayer{thicknesses[i], 1, 2};
    }
};

TEST_F(LayerProfile, TheSampleToScale) {
    data.currentFileName = "sample.vrk";
    // The frame is compared character by character, so any change to a label, column or border has
    // to be made here too. The elevations add up from the foundation top: 0 + 20 for layer 1 and +
    // 5 for the fill give 25, where the water table stands as well.
    EXPECT_EQ(openProfile(),
              "╔═════════════════════════ LAYER PROFILE: sample.vrk ══════════════════════════╗\n"
              "║       25 ~~~~~~~~~~ Water table, el. 25                 FILL SCHEDULE        ║\n"
              "║       25│..........│First fill: material 2              █                    ║\n"
              "║         │..........│5 sub-layers, 5 thick               █                    ║\n"
              "║         │..........│                                    █                    ║\n"
              "║         │..........│                                    █                    ║\n"
              "║       20│░░░░░░░░░░│Layer 1: material 1                 █                    ║\n"
              "║         │░░░░░░░░░░│5 sub-layers, 20 thick              █                    ║\n"
              "║         │░░░░░░░░░░│                                    █                    ║\n"
              "║         │░░░░░░░░░░│                                    █                    ║\n"
              "║         │░░░░░░░░░░│                                    █                    ║\n"
              "║         │░░░░░░░░░░│                                    +───────────────────+║\n"
              "║         │░░░░░░░░░░│                                    0                 365║\n"
              "║         │░░░░░░░░░░│                                    time periods (days)  ║\n"
              "║         │░░░░░░░░░░│                                    First fill at 0: +5  ║\n"
              "║         │░░░░░░░░░░│                                    Print 1 at 365: +0   ║\n"
              "║         │░░░░░░░░░░│                                                         ║\n"
              "║        0 ██████████ Incompressible foundation                                ║\n"
              "║          ██████████ top el. 0                                                ║\n"
              "║                                                                              ║\n"
              "║ Every layer has a thickness in proportion to its neighbours.                 ║\n"
              "║                                                                              ║\n"
              "║                                                                              ║\n"
              "║                                                                              ║\n"
              "╚════════════════════════════ Esc Back to the Menu ════════════════════════════╝");
    EXPECT_EQ(app.activeFormName(), formName::mainMenu);
}

// A print time not later than the one before it is marked on the axis and in the list.
TEST_F(LayerProfile, APrintTimeOutOfOrderIsMarked) {
    data.printRowCount = 3;
    // Row 1 is the first fill and row 2 is print 1 at 365, so row 3, a copy with the time set to
    // 100, is print 2 and comes too early.
    data.fillSchedule[3] = data.fillSchedule[2];
    data.fillSchedule[3].printTime = 100;
    const std::string shown = openProfile();
    EXPECT_NE(shown.find("! Print 2 at 100: +0"), std::string::npos) << shown;
    // The blanks stand where the mark would be, so this also shows that print 1 is not marked.
    EXPECT_NE(shown.find("   Print 1 at 365: +0"), std::string::npos) << shown;
    // 100 of 365 days is a little over a quarter of the axis, which puts the mark after four
    // dashes.
    EXPECT_NE(shown.find("+────!────"), std::string::npos) << shown;
    EXPECT_NE(shown.find("! Print 2 at 100 is not later than the print time before it."), std::string::npos)
        << shown;
    // The schedule counts from 0 with the first fill in front, so print 2 is entry 2.
    const Profile profile = buildProfile(data, 10);
    ASSERT_EQ(profile.schedule.size(), 3u);
    EXPECT_FALSE(profile.schedule[1].outOfOrder);
    EXPECT_TRUE(profile.schedule[2].outOfOrder);
}

TEST_F(LayerProfile, TheMenuIsAsItWasAfterEscape) {
    show(formName::mainMenu);
    terminal.pushKey(ui::key::down);
    terminal.pushKey(ui::key::down);
    terminal.pushKey(f4);
    terminal.pushKey(ui::key::escape);
    run();
    // Without this the checks below would also pass if F4 had opened nothing.
    EXPECT_NE(profileScreen(), "");
    EXPECT_TRUE(app.form(formName::mainMenu)->element<ui::OptionButton>("Option1", 2).value());
    const std::string menu = screenText();
    EXPECT_NE(menu.find("F4 Profile"), std::string::npos);
    EXPECT_EQ(menu.find("LAYER PROFILE"), std::string::npos);
}

TEST_F(LayerProfile, ManyThinLayersTakeARowEachAndScroll) {
    // Forty layers and the fill need at least 41 rows, more than the screen has. A band one row
    // high has no second line for its details, so its label is the short form with "mat".
    layers(std::vector<float>(40, 0.5f));
    const std::string top = openProfile();
    EXPECT_NE(top.find("Up and Down scroll"), std::string::npos) << top;
    EXPECT_NE(top.find("Up/Down Scroll"), std::string::npos);
    EXPECT_NE(top.find("First fill: mat 2, 5 sub-layers, 5"), std::string::npos) << top;
    EXPECT_NE(top.find("Layer 40: mat 1, 2 sub-layers, 0.5"), std::string::npos);
    // The view opens at its top end, with the foundation still out of sight.
    EXPECT_EQ(top.find("Incompressible foundation"), std::string::npos);
    const std::string bottom = openProfile({ui::key::pageDown, ui::key::pageDown, ui::key::pageDown});
    EXPECT_NE(bottom.find("Layer 1: mat 1, 2 sub-layers, 0.5"), std::string::npos) << bottom;
    EXPECT_NE(bottom.find("Incompressible foundation"), std::string::npos);
    // The elevations run on: 40 layers of 0.5 above 0.
    EXPECT_NE(top.find("       20│"), std::string::npos) << top;
}

TEST_F(LayerProfile, AMissingOrOutOfProportionThicknessIsFlaggedAndKeptReadable) {
    // Layer 2 is 1000 times as thick as layer 1 and layer 3 has no thickness. They get 2 rows and
    // 1 row of the 15, whatever the scale.
    layers({20, 20000, 0, 10});
    const Profile profile = buildProfile(data, 15);
    ASSERT_EQ(profile.bands.size(), 5u);
    EXPECT_EQ(profile.bands[0].flag, "");
    EXPECT_NE(profile.bands[1].flag.find("100 times thicker"), std::string::npos);
    EXPECT_EQ(profile.bands[1].rows, 2);
    EXPECT_NE(profile.bands[2].flag.find("no thickness"), std::string::npos);
    EXPECT_EQ(profile.bands[2].rows, 1);
    // The others share the rows left by thickness: 20, 10 and the fill's 5 on 12 rows.
    EXPECT_EQ(profile.bands[0].rows + profile.bands[3].rows + profile.bands[4].rows, 12);
    EXPECT_GT(profile.bands[0].rows, profile.bands[3].rows);
    // Rounding to whole rows may make these two equal, so only the order is asked for.
    EXPECT_GE(profile.bands[3].rows, profile.bands[4].rows);
    // Elevations keep the true thicknesses even where the drawing does not: 20 + 20000 + 0 + 10 +
    // 5.
    EXPECT_EQ(profile.bands[4].top, 20035);
    const std::string shown = openProfile();
    EXPECT_NE(shown.find("! Layer 2: 100 times thicker than a neighbour or more, drawn out of scale"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("! Layer 3: no thickness (0), drawn one row high"), std::string::npos);
    EXPECT_NE(shown.find("│! Layer 3: mat 1, 2 sub-layers, 0"), std::string::npos);
}

TEST_F(LayerProfile, TheWaterTableStandsAtItsHeight) {
    struct Case {
        float elevation;
        const char* aboveLabel;  // the label on the row above the water line
        const char* suffix;
    };
    // The sample reaches from 0 to 25. Water at 30 is above everything, so the frame's heading is
    // the row above it; at 10 it lies inside layer 1; at -5 it is drawn under the last layer row,
    // with the suffix.
    for (const Case& c : {Case{30, "LAYER PROFILE", ""}, Case{10, "│░░░░░░░░░░│", ""},
                          Case{-5, "│░░░░░░░░░░│", " (below the foundation top)"}}) {
        data.incompressibleFoundation.waterTableElevation = c.elevation;
        // Keeps a case from finding the screen of the one before.
        terminal.screens.clear();
        const std::string shown = openProfile();
        const std::string line = "Water table, el. " + formatGeneral(c.elevation) + c.suffix;
        const std::size_t at = shown.find(line);
        ASSERT_NE(at, std::string::npos) << shown;
        const std::size_t lineStart = shown.rfind('\n', at);
        // Starts one character earlier, or it would find the same line break again. When the row
        // above is the first of the screen there is no earlier break, and the row starts at 0.
        const std::size_t before = shown.rfind('\n', lineStart - 1);
        const std::size_t above = before == std::string::npos ? 0 : before;
        EXPECT_NE(shown.substr(above, lineStart - above).find(c.aboveLabel), std::string::npos) << shown;
    }
}

TEST_F(LayerProfile, AThicknessThatIsNotANumberIsFlaggedLikeAMissingOne) {
    layers({20, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()});
    const Profile profile = buildProfile(data, 15);
    EXPECT_NE(profile.bands[1].flag.find("no thickness"), std::string::npos);
    EXPECT_NE(profile.bands[2].flag.find("no thickness"), std::string::npos);
    // Both count as 0 in the elevations, 20 + 0 + 0 + 5, so an infinity or a NaN does not spread
    // to the bands above.
    EXPECT_EQ(profile.bands[3].top, 25);
    // The two flagged layers take one row each of the 15.
    EXPECT_EQ(profile.bands[0].rows + profile.bands[3].rows, 13);
}

TEST_F(LayerProfile, NoDataAtAllStillDraws) {
    // No layers are left and the fill has thickness 0, so there is no total to scale by; the fill
    // still gets its row.
    data.reset();
    const std::string shown = openProfile();
    EXPECT_NE(shown.find("! First fill: no thickness (0), drawn one row high"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Incompressible foundation"), std::string::npos);
}

}  // namespace
}  // namespace korvast
