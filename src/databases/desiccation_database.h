// Fdesload: the sites of FDESICAT.DAT; the chosen one's desiccation limit,
// shrinkage limit and depth of second-stage drying replace the stored ones.
#pragma once

#include "databases/database_form.h"

namespace korvast {

class DesiccationDatabaseForm : public DatabaseForm {
public:
    DesiccationDatabaseForm(ProjectData& data, std::vector<std::filesystem::path> directories);

private:
    std::optional<ReadFailure> readRecords(std::string_view text) override;
    std::vector<std::string> entries() const override;
    void copy(int index) override;

    std::vector<DesiccationRecord> records_;
};

}  // namespace korvast
