#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

/// Holds the scene objects a section shows; set in the scene, read by nothing.
class SectionVision : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> VisibleSections;

protected:
    void Start() override {}
};
