/*
 * Looks up a named tween group by asking PlayTween on the node's object; a null node gives null.
 */
#include "ui/UIShowHideGroup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/PlayTween.h"

UIShowHideGroup* UIShowHideGroup::Find(engine::Transform* node, std::string_view name) {
    return node ? PlayTween::GetPlayTween(node->gameObject(), std::string(name)) : nullptr;
}
