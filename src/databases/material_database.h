// Propload: the measured materials of Maproper.dat; the chosen one's points
// replace the table of the material being edited.
#pragma once

#include "databases/database_form.h"

namespace korvast {

class MaterialDatabaseForm : public DatabaseForm {
public:
    MaterialDatabaseForm(ProjectData& data, std::vector<std::filesystem::path> directories);

private:
    std::optional<ReadFailure> readRecords(std::string_view text) override;
    std::vector<std::string> entries() const override;
    void copy(int index) override;
    // The highlighted record's curves, before it is chosen.
    void showHighlightedCurves();

    std::vector<MaterialRecord> records_;
};

}  // namespace korvast
