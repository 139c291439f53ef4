// The number of compressible foundation and dredged fill materials, and the
// questions of which materials to erase when a number is lowered.
#pragma once

#include "flow/entry_form.h"

namespace korvast {

class MaterialCountsForm : public EntryForm {
public:
    explicit MaterialCountsForm(ProjectData& data);

private:
    void undo() override;
    bool beforeStoring() override;
    void store() override;
    void proceed() override;

    // Asks for `requests` materials of places first+1 .. first+present to erase
    // and removes each; false when the user stopped with the answer 0.
    bool eraseMaterials(const char* prompt, int first, int present, int requests, bool ask);
    void removePlace(int place);

    int usedPlaces_ = 0;  // places in use while materials are erased
};

}  // namespace korvast
