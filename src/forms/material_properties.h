// A material's identification number, specific gravity and compression ratios.
#pragma once

#include "flow/entry_form.h"

namespace korvast {

class MaterialPropertiesForm : public EntryForm {
public:
    explicit MaterialPropertiesForm(ProjectData& data);

private:
    int fieldIndex() const override;
    FieldChecks::Keep mainMenuKeeps() const override { return FieldChecks::Keep::last; }
    std::string loadedCaption() const override;
    void load() override;
    void undo() override;
    Material& material() const;
    // Without secondary compression the ratios are the defaults, shown but not typed.
    bool ratiosEntered() const;
};

}  // namespace korvast
