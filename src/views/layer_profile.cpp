/*
 * Turns the project data into a character drawing with a list of remarks below it.
 * LayerProfileView builds a Profile, reads the remarks from it and then gives it to
 * ProfileDiagram, which flattens bands, water line and foundation into stack_, one entry per drawn
 * row. Drawing shows the part of stack_ that starts at scroll_, beside a fill schedule that does
 * not scroll. The arrow and page keys move scroll_ within limits worked out by the view, and
 * Escape sets the flag handed to the modal loop.
 */
#include "views/layer_profile.h"

#include <algorithm>
#include <cmath>

#include "text/number_text.h"
#include "ui/controls.h"

namespace korvast {

namespace {

constexpr int diagramRows = 18;  // client rows 0 to 17; notes below
constexpr int baseRows = 2;
constexpr int noteRows = 4;
// Client columns from left to right: elevations 0 to 8, the border at 9, the pattern 10 to 19, the
// border at 20, labels 21 to 55, the schedule 57 to 77. scheduleLeft is a plain number and does
// not follow a change of the widths before it.
constexpr int elevationWidth = 9;
constexpr int columnLeft = elevationWidth + 1;
constexpr int columnWidth = 10;
constexpr int labelLeft = columnLeft + columnWidth + 1;
constexpr int labelWidth = 35;
constexpr int scheduleLeft = 57;
constexpr int scheduleWidth = 21;
// The schedule's title, bars, axis, end values, caption and list take 1 + 9 + 1 + 1 + 1 + 5 = 18
// rows, the whole height of the diagram, so a row added to one has to come from another.
constexpr int barRows = 9;
constexpr int scheduleListRows = 5;

std::string number(double value) { return formatGeneral(value); }

std::string fitted(std::string text, int width) {
    if (static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(width));
    return text;
}

// One row of the drawn stack, from the top down.
struct StackRow {
    enum Kind { band, water, base } kind = band;
    int bandIndex = -1;
    bool firstOfBand = false;
    bool secondOfBand = false;
};

}  // namespace

// Kept out of the unnamed namespace because the header declares this class for the view's diagram_
// member.
class ProfileDiagram : public ui::Control {
public:
    using Control::Control;

    // Rebuilds the row list from the top down, while the bands are stored from the bottom up.
    // Exactly one water row results: waterPlaced stops a second one, and water below the lowest
    // band goes in just above the foundation. scroll_ is left as it is, so a caller that puts in a
    // shorter profile has to set it again.
    void setProfile(Profile profile) {
        profile_ = std::move(profile);
        stack_.clear();
        bool waterPlaced = false;
        const double water = profile_.waterTable;
        for (int i = static_cast<int>(profile_.bands.size()) - 1; i >= 0; --i) {
            const ProfileBand& band = profile_.bands[static_cast<std::size_t>(i)];
            // The water line goes in at its height: above the band, or among its rows.
            int waterAfter = -1;
            if (!waterPlaced && water >= band.top) {
                waterAfter = 0;
            } else if (!waterPlaced && water > band.bottom) {
                // Water lies strictly between bottom and top here, so the divisor is above zero.
                // With top 10, bottom 0, 5 rows and water at 6 this gives 4 / 10 * 5 = 2, and the
                // line goes in after two rows.
                waterAfter =
                    static_cast<int>(std::lround((band.top - water) / (band.top - band.bottom) * band.rows));
            }
            for (int r = 0; r < band.rows; ++r) {
                if (r == waterAfter) {
                    stack_.push_back({StackRow::water});
                    waterPlaced = true;
                }
                stack_.push_back({StackRow::band, i, r == 0, r == 1});
            }
            // Rounding can give the full row count, as water at 0.5 does in a band from 10 to 0
            // with 5 rows (4.75 becomes 5). The loop has no row of that number, so the line
            // follows the band's last row.
            if (!waterPlaced && waterAfter >= band.rows) {
                stack_.push_back({StackRow::water});
                waterPlaced = true;
            }
        }
        if (!waterPlaced) stack_.push_back({StackRow::water});
        for (int r = 0; r < baseRows; ++r) stack_.push_back({StackRow::base, -1, r == 0, r == 1});
        markDirty();
    }
    int stackRows() const { return static_cast<int>(stack_.size()); }
    int scroll() const { return scroll_; }
    // Does no clamping: drawStack indexes stack_ from this value, so the caller must keep it
    // between 0 and the last offset that still fills the diagram, or at 0 for a shorter stack.
    void setScroll(int scroll) {
        scroll_ = scroll;
        markDirty();
    }

    void draw(ui::Screen& screen) const override {
        const ui::Rect r = screenRect();
        ui::ClipScope clip(screen, r);
        drawStack(screen, r);
        drawSchedule(screen, r);
    }

private:
    void put(ui::Screen& screen, int row, int col, const std::string& text) const {
        screen.put(row, col, text, ui::Role::label);
    }

    void drawStack(ui::Screen& screen, const ui::Rect& r) const {
        const int shown = std::min(diagramRows, stackRows() - scroll_);
        for (int i = 0; i < shown; ++i) {
            const StackRow& row = stack_[static_cast<std::size_t>(scroll_ + i)];
            const int at = r.top + i;
            const int left = r.left;
            switch (row.kind) {
                case StackRow::water: {
                    for (int c = 0; c < columnWidth; ++c)
                        screen.set(at, left + columnLeft + c, U'~', ui::Role::label);
                    const std::string text = number(profile_.waterTable);
                    put(screen, at, left + elevationWidth - static_cast<int>(text.size()), text);
                    put(screen, at, left + labelLeft,
                        "Water table, el. " + text +
                            (profile_.waterTable < profile_.baseTop ? " (below the foundation top)" : ""));
                    break;
                }
                case StackRow::base: {
                    for (int c = 0; c < columnWidth; ++c)
                        screen.set(at, left + columnLeft + c, ui::glyph::block, ui::Role::label);
                    if (row.firstOfBand) {
                        const std::string text = number(profile_.baseTop);
                        put(screen, at, left + elevationWidth - static_cast<int>(text.size()), text);
                        put(screen, at, left + labelLeft, "Incompressible foundation");
                    } else {
                        put(screen, at, left + labelLeft, "top el. " + number(profile_.baseTop));
                    }
                    break;
                }
                case StackRow::band: {
                    const ProfileBand& band = profile_.bands[static_cast<std::size_t>(row.bandIndex)];
                    // Foundation layers alternate between two patterns by the parity of their
                    // index, so that adjoining ones can be told apart.
                    const char32_t pattern = band.fill                ? U'.'
                                             : row.bandIndex % 2 == 0 ? ui::glyph::shade
                                                                      : U':';
                    screen.set(at, left + columnLeft - 1, ui::glyph::vertical, ui::Role::label);
                    screen.set(at, left + columnLeft + columnWidth, ui::glyph::vertical, ui::Role::label);
                    for (int c = 0; c < columnWidth; ++c)
                        screen.set(at, left + columnLeft + c, pattern, ui::Role::label);
                    const std::string mark = band.flag.empty() ? "" : "! ";
                    if (row.firstOfBand) {
                        const std::string text = number(band.top);
                        put(screen, at, left + elevationWidth - static_cast<int>(text.size()), text);
                        // A band of one row has no second row for its sub-layers and thickness, so
                        // all of it goes on one line in shorter words, cut at the label width.
                        const std::string label = band.rows > 1
                                                      ? band.name + ": material " + number(band.materialId)
                                                      : band.name + ": mat " + number(band.materialId) +
                                                            ", " + number(band.subLayers) + " sub-layers, " +
                                                            number(band.thickness);
                        put(screen, at, left + labelLeft, fitted(mark + label, labelWidth));
                    } else if (row.secondOfBand) {
                        put(screen, at, left + labelLeft + static_cast<int>(mark.size()),
                            fitted(
                                number(band.subLayers) + " sub-layers, " + number(band.thickness) + " thick",
                                labelWidth - static_cast<int>(mark.size())));
                    }
                    break;
                }
            }
        }
    }

    void drawSchedule(ui::Screen& screen, const ui::Rect& r) const {
        const int left = r.left + scheduleLeft;
        put(screen, r.top, left, "FILL SCHEDULE");
        // Starting at 1 keeps lastTime from being a zero divisor when the schedule is empty or its
        // times are all zero. Values that are not finite take no part in either scale.
        double lastTime = 1;
        double thickest = 0;
        for (const ScheduleEntry& e : profile_.schedule) {
            if (std::isfinite(e.time)) lastTime = std::max(lastTime, e.time);
            if (std::isfinite(e.thickness)) thickest = std::max(thickest, e.thickness);
        }
        const int axisRow = r.top + 1 + barRows;
        for (int c = 0; c < scheduleWidth; ++c)
            screen.set(axisRow, left + c, ui::glyph::horizontal, ui::Role::label);
        for (const ScheduleEntry& e : profile_.schedule) {
            const double time = std::isfinite(e.time) ? std::clamp(e.time, 0.0, lastTime) : 0;
            const int col = left + static_cast<int>(std::lround(time / lastTime * (scheduleWidth - 1)));
            screen.set(axisRow, col, e.outOfOrder ? U'!' : U'+', ui::Role::label);
            // The negated test skips NaN as well as zero and negative thicknesses; such an entry
            // still has its mark on the axis, set just before.
            if (!(e.thickness > 0) || thickest <= 0) continue;
            // The thickest entry fills all nine rows and a thin one still gets one: 0.1 against 4
            // comes to 0.225, which would round to no bar.
            const int height = std::max(1, static_cast<int>(std::lround(e.thickness / thickest * barRows)));
            for (int h = 1; h <= height; ++h) screen.set(axisRow - h, col, ui::glyph::block, ui::Role::label);
        }
        put(screen, axisRow + 1, left, "0");
        const std::string end = number(lastTime);
        put(screen, axisRow + 1, left + scheduleWidth - static_cast<int>(end.size()), end);
        put(screen, axisRow + 2, left, "time periods (days)");
        const int listed = static_cast<int>(profile_.schedule.size());
        for (int i = 0; i < std::min(listed, scheduleListRows); ++i) {
            const ScheduleEntry& e = profile_.schedule[static_cast<std::size_t>(i)];
            std::string line =
                (e.outOfOrder ? "! " : "") + e.name + " at " + number(e.time) + ": +" + number(e.thickness);
            // The fifth row shows the fifth entry when there are no more, else a count that
            // includes it: 8 entries list four and then "... 4 more".
            if (i == scheduleListRows - 1 && listed > scheduleListRows)
                line = "... " + std::to_string(listed - scheduleListRows + 1) + " more";
            put(screen, axisRow + 3 + i, left, fitted(line, scheduleWidth));
        }
    }

    Profile profile_;
    std::vector<StackRow> stack_;
    int scroll_ = 0;
};

LayerProfileView::LayerProfileView(const ProjectData& data)
    : Form("LAYER PROFILE: " +
               (data.currentFileName.empty() ? std::string("UNTITLED.VRK") : data.currentFileName),
           0, 0, 25, 80),
      diagram_(add<ProfileDiagram>("Diagram", 0, 0, diagramRows, 78)) {
    setWindowState(ui::WindowState::maximized);
    // Leaves 18 - 2 - 1 = 15 rows for the bands, so that the stack just fits together with the
    // foundation and the water line. More band rows than that make it scroll.
    const int bandRows = diagramRows - baseRows - 1;
    Profile profile = buildProfile(data, bandRows);
    std::vector<std::string> notes;
    for (const ProfileBand& band : profile.bands)
        if (!band.flag.empty()) notes.push_back("! " + band.name + ": " + band.flag);
    for (std::size_t k = 1; k < profile.schedule.size(); ++k)
        if (profile.schedule[k].outOfOrder)
            notes.push_back("! " + profile.schedule[k].name + " at " + number(profile.schedule[k].time) +
                            " is not later than the print time before it.");
    // The notes above read the profile, so they have to be built before it is moved away, and the
    // row count below is known only once the diagram has it.
    diagram_.setProfile(std::move(profile));
    const bool scrolls = diagram_.stackRows() > diagramRows;
    // Goes in front so that the cut below cannot drop it; the notes counted as hidden are then all
    // flagged ones. With 6 notes, 3 stay and 3 are reported.
    if (scrolls)
        notes.insert(notes.begin(), "The layers take more rows than the screen: Up and Down scroll.");
    if (notes.empty()) notes.push_back("Every layer has a thickness in proportion to its neighbours.");
    if (static_cast<int>(notes.size()) > noteRows) {
        const std::size_t hidden = notes.size() - noteRows + 1;
        notes.resize(noteRows - 1);
        notes.push_back("... and " + std::to_string(hidden) + " more flagged");
    }
    for (std::size_t i = 0; i < notes.size(); ++i)
        addElement<ui::Label>("Note", static_cast<int>(i), diagramRows + 1 + static_cast<int>(i), 1, 1, 76)
            .setCaption(notes[i]);
    const auto scrollBy = [this](int rows) {
        return [this, rows](const ui::Event&) {
            // With 25 stack rows the last offset is 7, so Page Down from 0 asks for 18 and gets 7.
            // A stack that fits gives 0, and the keys then leave the drawing where it is.
            const int last = std::max(0, diagram_.stackRows() - diagramRows);
            diagram_.setScroll(std::clamp(diagram_.scroll() + rows, 0, last));
        };
    };
    addKeys({{ui::key::up, scrollBy(-1), scrolls ? "Up/Down Scroll" : ""},
             {ui::key::down, scrollBy(1)},
             {ui::key::pageUp, scrollBy(-diagramRows)},
             {ui::key::pageDown, scrollBy(diagramRows)},
             {ui::key::escape, [this](const ui::Event&) { closed_ = true; }, "Esc Back to the Menu"}});
}

void showLayerProfile(ui::App& app, const ProjectData& data) {
    LayerProfileView view(data);
    app.runModal(view, view.closed());
}

}  // namespace korvast
