// Conversion of a data file of the older program TEMBRIX into the VOREN model.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/consistency_check.h"
#include "data/project_data.h"

namespace korvast {

// Reads an older-format file into data (expected freshly reset): collects the
// materials defined inline with the layers, numbers them foundation materials
// first, gives every material the ratios .04 and .15, and leaves every
// sub-layer count 0. Then runs the relaxed check into status. Status 2: the
// file holds restart data (file kind 2), cannot be read, defines more than
// the arrays hold, or fails the relaxed check. Values read before a failure stay.
// A card of the older format that holds values of a VOREN card: the older
// program's own, in its order, which no change to VOREN's cards alters.
struct OlderCard {
    DataCard vorenCard;
    std::span<const FieldId> fields;
};
std::span<const OlderCard> olderCards();

void convertOlderFile(ProjectData& data, const std::string& fileName, FileStatus& status,
                      FileReport* report = nullptr);
void convertOlderText(ProjectData& data, std::string_view text, FileStatus& status,
                      FileReport* report = nullptr);

}  // namespace korvast
