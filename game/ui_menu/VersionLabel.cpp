/*
 * On Awake, writes "v" followed by MainObj::kGameVersion into the object's Text; without a Text it
 * does nothing.
 */
#include "ui_menu/VersionLabel.h"

#include <string>

#include "app/MainObj.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Text.h"

void VersionLabel::Awake() {
    if (auto* text = GetComponent<engine::Text>()) text->SetText(std::string("v") + MainObj::kGameVersion);
}

KIVO_REGISTER_COMPONENT(VersionLabel, "VersionLabel") {}
