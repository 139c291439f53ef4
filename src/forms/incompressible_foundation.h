// The incompressible foundation beneath the compressible layers.
#pragma once

#include "flow/entry_form.h"

namespace korvast {

class IncompressibleFoundationForm : public EntryForm {
public:
    explicit IncompressibleFoundationForm(ProjectData& data);

private:
    void load() override;
};

}  // namespace korvast
