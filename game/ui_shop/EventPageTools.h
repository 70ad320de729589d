#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

/// Small steps the task, achievement and activity pages share.
class EventPageTools {
public:
    /// Show or hide the control's object; nothing for none.
    static void SetShown(engine::Component* control, bool shown);
    static void SetShown(engine::GameObject* go, bool shown);
    static bool IsShown(engine::GameObject* go) { return go && go->ActiveSelf(); }
    /// The object's button behaviour on or off (its Button component).
    static void SetButtonEnabled(engine::GameObject* go, bool enabled);
    static bool IsButtonEnabled(engine::GameObject* go);
    /// The object's image drawn with the grey UI material.
    static void SetGray(engine::GameObject* go);
    /// The object at the path below the control, or none.
    static engine::GameObject* FindObject(engine::Component* root, const std::string& path);
    /// A game text with its arguments.
    static std::string Text(const std::string& key);
    static std::string Text(const std::string& key, uint32_t a, uint32_t b);
    static std::string Text(const std::string& key, uint32_t a);
};
