#pragma once

#include "engine/ui/Shadow.h"

namespace engine {

/// Four shadow copies around the graphic (the diagonal offsets of the effect distance).
class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& mesh) override;
};

}  // namespace engine
