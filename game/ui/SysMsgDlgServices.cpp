/*
 * Keeps one replaceable service object for the message dialog and supplies the fallback behaviour.
 * The fallback calls its callbacks before returning, so callers must be ready for a result while
 * still inside the call.
 */
#include "ui/SysMsgDlgServices.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// Built on first use, and never null afterwards because Install turns a null argument into a fresh
// base object.
std::unique_ptr<SysMsgDlgServices>& Installed() {
    static std::unique_ptr<SysMsgDlgServices> services = std::make_unique<SysMsgDlgServices>();
    return services;
}

engine::Text* TextAt(engine::RectTransform* button, std::string_view path) {
    if (!button) return nullptr;
    engine::Transform* node = button->Find(path);
    return node ? node->gameObject()->GetComponent<engine::Text>() : nullptr;
}
}  // namespace

SysMsgDlgServices& SysMsgDlgServices::Current() { return *Installed(); }

// The previous services are destroyed here, so a reference obtained from Current must not be kept
// across an Install.
void SysMsgDlgServices::Install(std::unique_ptr<SysMsgDlgServices> services) {
    Installed() = services ? std::move(services) : std::make_unique<SysMsgDlgServices>();
}

void SysMsgDlgServices::InitBuyButton(engine::RectTransform*) {}

void SysMsgDlgServices::SetBuyText(engine::RectTransform* button, const std::string& text) {
    if (auto* caption = TextAt(button, "Text")) caption->SetText(text);
}

void SysMsgDlgServices::SetBuyPrices(engine::RectTransform* button, EPayType, uint32_t prices, EBuyTargetType) {
    if (auto* price = TextAt(button, "Price/Text")) price->SetText(std::to_string(prices));
}

void SysMsgDlgServices::ShowRewardedVideo(std::function<void(EAdRes)> onFinish) {
    if (onFinish) onFinish(EAdRes::NoAd);
}

void SysMsgDlgServices::ShowAdReward(const std::string&, const std::string&, std::function<void()> onHide) {
    if (onHide) onHide();
}

void SysMsgDlgServices::GrantAdReward(uint32_t) {}
