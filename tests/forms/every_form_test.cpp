// What every entry form does alike: a new data set shows empty boxes, and
// leaving through Main Menu with the values shown stores them unchanged.
#include <vector>

#include "forms_fixture.h"

namespace korvast {
namespace {

struct EntryFormCase {
    const char* name;
    bool restart;
    int index;  // currentIndex of a form shown once per item
};

const EntryFormCase everyEntryForm[] = {
    {formName::problemDescription, false, 1},
    {formName::problemDescription, true, 1},
    {formName::executionData, false, 1},
    {formName::materialCounts, false, 1},
    {formName::materialProperties, false, 2},
    {formName::materialProperties, true, 1},
    {formName::propertyTablePage1, false, 2},
    {formName::propertyTablePage1, true, 1},
    {formName::propertyTablePage2, false, 1},
    {formName::foundationLayerCount, false, 1},
    {formName::foundationLayer, false, 1},
    {formName::incompressibleFoundation, false, 1},
    {formName::firstFill, false, 1},
    {formName::firstFillMaterial, false, 1},
    {formName::printTimeCount, false, 1},
    {formName::printTime, false, 1},
    {formName::printTime, true, 2},
    {formName::newFillLayer, false, 1},
    {formName::newFillLayer, true, 1},
    {formName::desiccation, false, 1},
    {formName::climate, false, 1},
    {formName::placementArea, false, 1},
    {formName::newFillMaterialCount, true, 1},
    {formName::newFillLayerCount, true, 1},
};

class EveryEntryForm : public FormTest, public ::testing::WithParamInterface<EntryFormCase> {
protected:
    std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (const auto& control : app.form(GetParam().name)->controls())
            if (auto* box = dynamic_cast<ui::TextBox*>(control.get())) texts.push_back(box->text());
        return texts;
    }
    // The sample data, with fill added at its print time so every form has values to show.
    void loadSample() {
        if (GetParam().restart) {
            data = testing::sampleRestart();
            data.restartMode = restartWork;
        } else {
            data = testing::sampleProject();
            data.fillSchedule[2].thickness = 3;
            data.fillSchedule[2].initialVoidRatio = 7.5f;
            data.fillSchedule[2].materialId = 2;
            data.fillSchedule[2].subLayers = 4;
            // Page 2 shows the points 31 to 60 of a full table.
            for (int r = 1; r <= 40; ++r)
                data.propertyTables[1][r] =
                    TableRow{3.0f - 0.05f * static_cast<float>(r), 0.5f * r, 1e-7f / r};
            data.materials[1].tableRows = 40;
        }
        data.currentIndex = static_cast<std::int16_t>(GetParam().index);
    }
};

TEST_P(EveryEntryForm, ANewDataSetShowsEmptyBoxes) {
    data.restartMode = GetParam().restart ? restartWork : dataFileWork;
    data.currentIndex = 1;
    show(GetParam().name);
    for (const auto& control : app.form(GetParam().name)->controls()) {
        auto* box = dynamic_cast<ui::TextBox*>(control.get());
        // Boxes that take no input show the defaults they stand for.
        if (box != nullptr && box->enabled()) {
            EXPECT_EQ(box->text(), "") << box->name() << "(" << box->index() << ")";
        }
    }
}

TEST_P(EveryEntryForm, MainMenuStoresTheShownValuesUnchanged) {
    loadSample();
    const std::string before = GetParam().restart ? "" : savedBytes();
    const ProjectData original = data;
    show(GetParam().name);
    const std::vector<std::string> shown = boxTexts();
    pressMainMenu();
    run();
    EXPECT_EQ(app.activeFormName(), GetParam().restart ? formName::restartMenu : formName::mainMenu);
    EXPECT_EQ(testing::firstDifference(data, original), "");
    if (!GetParam().restart) {
        EXPECT_EQ(savedBytes(), before);
    }
    data.currentIndex = static_cast<std::int16_t>(GetParam().index);
    show(GetParam().name);
    EXPECT_EQ(boxTexts(), shown);
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryEntryForm, ::testing::ValuesIn(everyEntryForm), [](const auto& info) {
    return std::string(info.param.name) + (info.param.restart ? "Restart" : "");
});

}  // namespace
}  // namespace korvast
