/*
 * Stacks the foundation layers and the first fill on the incompressible foundation, shares the
 * drawing rows among them and lists the fill schedule. The bands are collected first, from the
 * bottom up, because flagging one needs the thickness of both neighbours. A second pass sets
 * elevations and picks the bands drawn to scale, and only then can the remaining rows be divided.
 */
#include "figures/profile.h"

#include <algorithm>
#include <cmath>

#include "data/save_findings.h"
#include "text/number_text.h"

namespace korvast {

namespace {

// A band this many times thicker than a neighbour would squash the others.
constexpr double outOfProportion = 100;

std::string number(double value) { return formatGeneral(value); }

}  // namespace

Profile buildProfile(const ProjectData& data, int rows) {
    Profile profile;
    profile.baseTop = data.incompressibleFoundation.topElevation;
    profile.waterTable = data.incompressibleFoundation.waterTableElevation;
    // The stored count is held within the layer array, whose elements are read from 1.
    const int layers = std::clamp<int>(data.foundationLayerCount, 0, maxFoundationLayers);
    std::vector<double> thickness;
    for (int i = 1; i <= layers; ++i) {
        const FoundationLayer& layer = data.foundationLayers[i];
        ProfileBand band;
        band.name = "Layer " + std::to_string(i);
        band.materialId = layer.materialId;
        band.subLayers = layer.subLayers;
        band.thickness = layer.thickness;
        profile.bands.push_back(band);
        thickness.push_back(layer.thickness);
    }
    const ScheduleRow& first = data.fillSchedule[1];
    ProfileBand fill;
    fill.fill = true;
    fill.name = "First fill";
    fill.materialId = first.materialId;
    fill.subLayers = first.subLayers;
    fill.thickness = first.thickness;
    profile.bands.push_back(fill);
    thickness.push_back(first.thickness);

    // Each band starts where the one below ended. A thickness that is zero, negative or not finite
    // adds nothing, so the bands above it keep usable elevations.
    double elevation = profile.baseTop;
    const std::size_t count = profile.bands.size();
    std::vector<bool> scaled(count, false);
    double scaledThickness = 0;
    int fixedRows = 0;
    for (std::size_t i = 0; i < count; ++i) {
        ProfileBand& band = profile.bands[i];
        const double t = thickness[i];
        const bool usable = t > 0 && std::isfinite(t);
        band.bottom = elevation;
        band.top = elevation + (usable ? t : 0);
        elevation = band.top;
        // A neighbour without thickness is left out of the comparison, or every band beside it
        // would count as too thick. The limit itself counts: 500 beside 5 is flagged.
        auto dwarfs = [&](std::size_t j) { return thickness[j] > 0 && t >= outOfProportion * thickness[j]; };
        if (!usable) {
            band.flag = "no thickness (" + number(t) + "), drawn one row high";
            fixedRows += band.rows = 1;
        } else if ((i > 0 && dwarfs(i - 1)) || (i + 1 < count && dwarfs(i + 1))) {
            band.flag =
                number(outOfProportion) + " times thicker than a neighbour or more, drawn out of scale";
            fixedRows += band.rows = 2;
        } else {
            scaled[i] = true;
            scaledThickness += t;
        }
    }
    // One row each, then the rows left over shared by thickness.
    const int scaledCount = static_cast<int>(std::count(scaled.begin(), scaled.end(), true));
    // With thicknesses 2, 3 and 5 in 20 rows, 17 are left after one each. The shares 3.4, 5.1 and
    // 8.5 give 3, 5 and 8, and the last row goes to the largest remainder, so the bands get 4, 6
    // and 10. When rows is too small, extra is 0 and the bands together take more than rows.
    const int extra = std::max(0, rows - fixedRows - scaledCount);
    std::vector<std::pair<double, std::size_t>> remainders;
    int given = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (!scaled[i]) continue;
        const double share = thickness[i] / scaledThickness * extra;
        const int whole = static_cast<int>(std::floor(share));
        profile.bands[i].rows = 1 + whole;
        given += whole;
        remainders.emplace_back(share - whole, i);
    }
    // A stable sort, so of equal remainders the lower band gets its extra row first.
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t k = 0; k < remainders.size() && given < extra; ++k, ++given)
        ++profile.bands[remainders[k].second].rows;

    // Entry i of the schedule stands for fill row i + 1. The warnings below are placed by that
    // rule: warning number 3 marks entry 2, which is Print 2.
    profile.schedule.push_back({"First fill", 0, first.thickness});
    // The row count includes the first fill, so a count of 3 gives Print 1 and Print 2, and a
    // count of 0 or 1 gives none.
    const int printTimes = std::clamp<int>(data.printRowCount - 1, 0, maxScheduleRows - 1);
    for (int k = 1; k <= printTimes; ++k) {
        const ScheduleRow& row = data.fillSchedule[k + 1];
        profile.schedule.push_back({"Print " + std::to_string(k), row.printTime, row.thickness});
    }
    // The same print times that F2 warns of.
    for (const CheckFinding& warning : warningsBeforeSave(data))
        if (warning.number - 1 < static_cast<int>(profile.schedule.size()))
            profile.schedule[static_cast<std::size_t>(warning.number - 1)].outOfOrder = true;
    return profile;
}

}  // namespace korvast
