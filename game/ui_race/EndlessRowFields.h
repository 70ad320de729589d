#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace engine {
class Transform;
}

/// The controls of a top-list or winner row, found by direct child name, and their filling.
class EndlessRowFields {
public:
    /// Find the controls under the row's node.
    void Bind(engine::Transform* row);
    /// Rank, name and score in decimal; the "me" mark exactly for this device's id; the medal of ranks 1-3.
    void Fill(uint32_t ranking, const std::string& name, uint32_t score, const std::string& userId);

    engine::Handle<engine::Text> mTxtRank, mTxtName, mTxtScore;
    engine::Handle<engine::GameObject> mImgMe;
    /// The medals of ranks 1, 2 and 3.
    engine::Handle<engine::GameObject> mTxtRank1, mTxtRank2, mTxtRank3;
};
