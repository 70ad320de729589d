/*
 * Builds a gun cell from its template, binds its children by name and lets the owner fill and
 * switch them. Unlike the driver cell, the power arrives as an argument, so filling the cell does
 * not read pData. Select state is kept in a flag beside the image, while the lock state is read
 * back from the lock image itself.
 */
#include "ui_menu/UIGunButton.h"

#include "engine/resources/Instantiate.h"
#include "ui/UICellRegistry.h"

KIVO_REGISTER_CELL(UIGunButton, UIGunButton::TEMPLATE_PATH);

namespace {

void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

}  // namespace

UIGunButton* UIGunButton::Create(engine::RectTransform* node) {
    if (!node) return nullptr;
    engine::GameObject* go = engine::Instantiate(TEMPLATE_PATH, node->gameObject(), false);
    if (!go) return nullptr;
    auto* cell = go->AddComponent<UIGunButton>();
    cell->Init();
    return cell;
}

// Binding starts from an empty tween list, so running it again replaces the entries rather than
// doubling them. The logo is looked up under the template's name "CarLogo"; renaming a child there
// means changing the string here.
void UIGunButton::OnComponentInit() {
    engine::Transform* root = pRectTransform();
    mPlayTweenObject.clear();
    for (::PlayTween* tween : gameObject()->GetComponents<::PlayTween>()) mPlayTweenObject.emplace_back(tween);
    mRank = engine::Handle<engine::Image>(CheckTypeAndGetComp<engine::Image>(root, "Rank"));
    mGunLogo = engine::Handle<engine::Image>(CheckTypeAndGetComp<engine::Image>(root, "CarLogo"));
    mPower = engine::Handle<engine::Text>(CheckTypeAndGetComp<engine::Text>(root, "Power"));
    mSelect = engine::Handle<engine::Image>(CheckTypeAndGetComp<engine::Image>(root, "Select"));
    mLock = engine::Handle<engine::Image>(CheckTypeAndGetComp<engine::Image>(root, "Lock"));
    mImgActivity = engine::Handle<engine::Image>(CheckTypeAndGetComp<engine::Image>(root, "Img_Activity"));
}

// The rank sprite is assigned although its image stays hidden, so pieces of the cell can be set in
// any order. An empty logo path hides the logo without clearing its sprite.
void UIGunButton::SetData(const std::string& rankPath, const std::string& logoPath, uint32_t power) {
    if (engine::Image* rank = mRank.Get()) {
        if (!rankPath.empty()) rank->SetSprite(rankPath);
        SetShown(rank, false);
    }
    if (engine::Image* logo = mGunLogo.Get()) {
        if (!logoPath.empty()) logo->SetSprite(logoPath);
        SetShown(logo, !logoPath.empty());
    }
    RefreshPower(power);
}

void UIGunButton::RefreshPower(uint32_t power) {
    if (engine::Text* text = mPower.Get()) text->SetText(std::to_string(power));
}

void UIGunButton::SetPower(uint32_t power) { RefreshPower(power); }

void UIGunButton::SetLock(bool locked) { SetShown(mLock.Get(), locked); }

// The flag is stored even when the image is missing, so pIsSelect still reports the last value
// set.
void UIGunButton::SetSelect(bool select, bool) {
    SetShown(mSelect.Get(), select);
    mIsSelect = select;
}

void UIGunButton::SetActivityVisible(bool visible) { SetShown(mImgActivity.Get(), visible); }

// Runs forward whatever the cell's active state, and without stopping the tweens first, unlike the
// driver cell's method of the same name.
void UIGunButton::PlayTween() {
    for (auto& tween : mPlayTweenObject)
        if (tween.Get()) tween->Play(true);
}

void UIGunButton::Play(bool forward) {
    for (auto& tween : mPlayTweenObject)
        if (tween.Get()) tween->Play(forward);
}

void UIGunButton::ResetPlayTweenBeginning(bool forward) {
    for (auto& tween : mPlayTweenObject) {
        if (!tween.Get()) continue;
        tween->ResetToBeginning(forward);
        tween->Play(forward);
    }
}

bool UIGunButton::pIsLock() const {
    engine::Image* lock = mLock.Get();
    // A missing image counts as locked here, whereas UICharacterButton reads it as not locked.
    return !lock || lock->gameObject()->ActiveSelf();
}
