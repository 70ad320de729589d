/*
 * Gives page code small helpers that switch objects, buttons and images, find nodes by path and
 * look up game texts. A null object or missing component makes a setter do nothing and a query
 * return false or null, so callers can pass what a handle yields without testing it.
 */
#include "ui_shop/EventPageTools.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/StringFormat.h"
#include "foundation/TextSystem.h"
#include "ui_shop/ShopPageServices.h"

void EventPageTools::SetShown(engine::Component* control, bool shown) {
    if (control) control->gameObject()->SetActive(shown);
}

void EventPageTools::SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void EventPageTools::SetButtonEnabled(engine::GameObject* go, bool enabled) {
    // Only the Button component is switched; the object itself stays as visible as it was.
    if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr) button->SetEnabled(enabled);
}

bool EventPageTools::IsButtonEnabled(engine::GameObject* go) {
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    return button && button->IsEnabled();
}

void EventPageTools::SetGray(engine::GameObject* go) {
    // The material name is asked for on each call, so services installed later take effect from
    // the next call.
    if (auto* image = go ? go->GetComponent<engine::Image>() : nullptr)
        image->SetMaterial(ShopPageServices::Current().GrayMaterialName());
}

engine::GameObject* EventPageTools::FindObject(engine::Component* root, const std::string& path) {
    engine::Transform* node = root ? root->transform()->Find(path) : nullptr;
    return node ? node->gameObject() : nullptr;
}

std::string EventPageTools::Text(const std::string& key) { return TextSystem::instance().pGameText().GetData(key); }

std::string EventPageTools::Text(const std::string& key, uint32_t a, uint32_t b) {
    // The text is looked up first and the numbers are then put into its placeholders, so their
    // order in the sentence stays with the text data.
    return KivoUtility::StringFormat::Format(Text(key), a, b);
}

std::string EventPageTools::Text(const std::string& key, uint32_t a) { return KivoUtility::StringFormat::Format(Text(key), a); }
