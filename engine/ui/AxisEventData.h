#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/BaseEventData.h"

namespace engine {

/// A navigation move (arrow keys, stick).
class AxisEventData : public BaseEventData {
public:
    enum class MoveDirection { Left, Up, Right, Down, None };
    using BaseEventData::BaseEventData;

    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine
