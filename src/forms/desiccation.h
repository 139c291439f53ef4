// The desiccation parameters: the dredged fill's limits and drying depth, and
// the parameters of the fill and the placement area.
#pragma once

#include "flow/entry_form.h"

namespace korvast {

class DesiccationForm : public EntryForm {
public:
    explicit DesiccationForm(ProjectData& data);
};

// The last form of the data-file sequence: Main Menu is its default button.
class PlacementAreaForm : public EntryForm {
public:
    explicit PlacementAreaForm(ProjectData& data);
};

}  // namespace korvast
