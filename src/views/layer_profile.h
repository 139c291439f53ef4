// The problem drawn to scale from the project data: the incompressible
// foundation, the compressible foundation layers and the first dredged fill
// stacked on it, the external water table, and the fill schedule on a time axis.
#pragma once

#include <string>
#include <vector>

#include "data/project_data.h"
#include "figures/profile.h"
#include "ui/app.h"
#include "ui/form.h"

namespace korvast {

class ProfileDiagram;

class LayerProfileView : public ui::Form {
public:
    explicit LayerProfileView(const ProjectData& data);
    const bool& closed() const { return closed_; }

private:
    ProfileDiagram& diagram_;
    bool closed_ = false;
};

// Shows the view over the menu until Escape.
void showLayerProfile(ui::App& app, const ProjectData& data);

}  // namespace korvast
