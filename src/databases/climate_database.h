// Evapload: the sites of EVAPRECI.DAT; the chosen one's twelve months of
// evaporation and rainfall replace the stored climate.
#pragma once

#include "databases/database_form.h"

namespace korvast {

class ClimateDatabaseForm : public DatabaseForm {
public:
    ClimateDatabaseForm(ProjectData& data, std::vector<std::filesystem::path> directories);

private:
    std::optional<ReadFailure> readRecords(std::string_view text) override;
    std::vector<std::string> entries() const override;
    void copy(int index) override;

    std::vector<ClimateRecord> records_;
};

}  // namespace korvast
