/*
 * Takes the numbers of foundation and dredged fill materials and keeps the material list in step
 * with them. Both kinds share one list, the foundation materials first and the dredged fill
 * materials right after them, so a change in the first number moves the second group.
 * beforeStoring compares the boxes with the counts still in the data, has materials erased or
 * places opened, and can call off the change; it has to run before store replaces the old counts.
 * proceed then starts the loop over the materials at the first one.
 */
#include "forms/material_counts.h"

#include <algorithm>

#include "data/material_places.h"
#include "data/whole_number.h"
#include "flow/form_names.h"
#include "text/number_text.h"

namespace korvast {

namespace {

constexpr const char* eraseTitle = "ENTER MATERIAL TO ERASE";
constexpr const char* foundationPrompt =
    "Please Enter the Compressible Foundation Material Identification Number for the Material No.";
constexpr const char* fillPrompt =
    "Please enter the Dredged Fill Material Identification Number for the Material No.";

}  // namespace

MaterialCountsForm::MaterialCountsForm(ProjectData& data)
    : EntryForm(data, "NUMBER OF COMPRESSIBLE FOUNDATION AND DREDGED FILL MATERIALS", 3, 4, 15, 70) {
    using enum Text;
    // The check on the total reads the other box as it stands on the screen, not the stored count:
    // 12 foundation with 18 dredged fill materials pass, 12 with 19 make 31 and are refused.
    declareRows(
        {.letterLeft = 0, .captionLeft = 2, .boxLeft = 54, .boxWidth = 12},
        {
            {Text1,
             FieldId::foundationMaterialCount,
             2,
             nullptr,
             {{3, 1, 51, "No. of Different Compressible Foundation Materials:"}},
             {{{[](double f) { return f >= 0 && isWhole(f); }, "a whole number, 0 or more"},
               "The Number of Different Compressible Foundation Layers\rmust be an Integer Greater or Equal "
               "to "
               "Zero.",
               false, 2},
              // The list has 30 places for both kinds together.
              {{[this](double f) { return f + value(box(Text2)) <= maxMaterials; },
                "; foundation and dredged fill materials together at most 30"},
               "The Total Number of Materials can't be\rGreater than Thirty (30).", false, 4}},
             {"Number of different compressible foundation materials. Lowering it asks which materials to "
              "erase; raising it opens empty places before the dredged fill materials."}},
            {Text2,
             FieldId::fillMaterialCount,
             6,
             nullptr,
             {{7, 1, 51, "Number of Different Dredged Fill Materials:"}},
             {{aboveZero, "The Number of Different Dredged Fill\rLayers can't be Equal to Zero", false, 1},
              {{isWhole, "a whole number greater than 0"},
               "The Number of Different Dredged Fill Layers\rmust be an Integer Greater than Zero.",
               false,
               3}},
             // The total is checked on the box above.
             {.about = "Number of different dredged fill materials.",
              .acceptedNote = "; foundation and dredged fill materials together at most 30"}},
        });
    buttons(10, {{Command::Command1, EntryButton::continueButton, 7},
                 {Command::Command2, EntryButton::mainMenu, 27, 13},
                 {Command::Command3, EntryButton::undo, 47}});
    fillWhen([&data] { return data.fillMaterialCount != 0; });
    continueTo(formName::materialProperties);
}

// Zero foundation materials is a valid entry and is always shown again. Zero dredged fill
// materials is not, so then the second box is left as it is.
void MaterialCountsForm::undo() {
    showNumber(box(Text::Text1), data.foundationMaterialCount);
    if (data.fillMaterialCount != 0) showNumber(box(Text::Text2), data.fillMaterialCount);
}

// The erase needs the number of places in use before the removal, so the count is lowered only
// afterwards. Several removals in a row rely on it being right each time.
void MaterialCountsForm::removePlace(int place) {
    eraseMaterialPlace(data, place, usedPlaces_);
    --usedPlaces_;
}

bool MaterialCountsForm::eraseMaterials(const char* prompt, int first, int present, int requests, bool ask) {
    for (int k = 1; k <= requests; ++k) {
        // Without a question the place to erase is the first one.
        if (!ask) {
            // The list closes up after each removal, so the same place is erased again: for 3
            // materials from place 1 on, place 1 is erased three times.
            removePlace(first + 1);
            continue;
        }
        for (;;) {
            std::string question = std::string(prompt) + " " + formatGeneral(k) + " that you want to erase.";
            const std::string typed = app().inputBox(question, eraseTitle);
            // "13x" would read as 13 and erase a material the user did not quite name.
            if (!readsAsOneNumber(typed)) {
                app().messageBox(notANumberMessage("Material Identification Number", typed),
                                 ui::MessageButtons::ok, errorTitle);
                continue;
            }
            const double answer = readNumber(typed);
            // The range to search shrinks with each erased material. With 5 present at the start,
            // the third question (k = 3) looks through 5 - 2 = 3 places, so a number from the
            // other kind's places is not accepted.
            const int remaining = present - (k - 1);
            const int found = findMaterial(data, static_cast<float>(answer), first + 1, first + remaining);
            if (found != 0) {
                removePlace(found);
                break;
            }
            // The answer 0 is looked up before it is taken as a wish to stop, so it stops the
            // erasing only if no material in the range carries the number 0.
            if (answer == 0) return false;
            app().messageBox(undefinedMaterialMessage, ui::MessageButtons::ok, errorTitle);
        }
    }
    return true;
}

bool MaterialCountsForm::beforeStoring() {
    const int oldFoundation = data.foundationMaterialCount;
    const int oldFill = data.fillMaterialCount;
    // The new counts come from the boxes while data still holds the old ones; the differences
    // between the two decide what is erased or opened.
    const int newFoundation = storeCount(value(box(Text::Text1)));
    const int newFill = storeCount(value(box(Text::Text2)));
    usedPlaces_ = std::min(oldFoundation + oldFill, maxMaterials);

    // Stopping an erase puts back what this click removed, so the list keeps matching the counts.
    const auto savedMaterials = data.materials;
    const auto savedTables = data.propertyTables;
    auto stop = [&] {
        data.materials = savedMaterials;
        data.propertyTables = savedTables;
        app().setVisible(name(), true);
        return false;
    };

    // When no foundation material is to remain there is nothing to choose, so the user is asked
    // only if the new count is above zero.
    if (newFoundation < oldFoundation) {
        app().hide(name());
        if (!eraseMaterials(foundationPrompt, 0, oldFoundation, oldFoundation - newFoundation,
                            newFoundation > 0))
            return stop();
    }
    // The dredged fill materials start right after the foundation materials that are left at this
    // point. Lowered from 4 to 2, they start at place 3; raised from 4 to 6, they still start at
    // place 5, because the new places are not open yet.
    const int foundationLeft = std::min(oldFoundation, newFoundation);
    if (newFill < oldFill) {
        app().hide(name());
        if (!eraseMaterials(fillPrompt, foundationLeft, oldFill, oldFill - newFill, true)) return stop();
    }
    // Places are opened last, so that erased materials have already made room. Going from 10 and
    // 20 to 12 and 18, the list first drops to 28 and then grows to 30; opening the places first
    // would need 32.
    if (newFoundation > oldFoundation)
        insertMaterialPlaces(data, oldFoundation + 1, newFoundation - oldFoundation,
                             std::min(oldFill, newFill));
    return true;
}

void MaterialCountsForm::store() {
    EntryForm::store();
    // A layer must name a foundation material, so without such materials no layers can remain. The
    // test needs the new count and therefore follows the base class's store.
    if (data.foundationMaterialCount == 0) data.foundationLayerCount = 0;
}

void MaterialCountsForm::proceed() {
    // The material forms pick their material by currentIndex, so it is set before the next form
    // opens.
    data.currentIndex = 1;
    EntryForm::proceed();
}

}  // namespace korvast
