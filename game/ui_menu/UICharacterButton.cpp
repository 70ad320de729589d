/*
 * Builds a driver cell from its template, looks up its child controls once and then only switches
 * and fills them. The owner sets pData first and then calls SetData, which ends by writing the
 * level from pData. Child controls are held through handles and tested before use, so a control
 * that is gone is skipped.
 */
#include "ui_menu/UICharacterButton.h"

#include "data/config/CharacterCfg.h"
#include "engine/resources/Instantiate.h"
#include "ui/UICellRegistry.h"

KIVO_REGISTER_CELL(UICharacterButton, UICharacterButton::TEMPLATE_PATH);

namespace {

void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

}  // namespace

UICharacterButton* UICharacterButton::Create(engine::RectTransform* node) {
    if (!node) return nullptr;
    engine::GameObject* go = engine::Instantiate(TEMPLATE_PATH, node->gameObject(), false);
    if (!go) return nullptr;
    auto* cell = go->AddComponent<UICharacterButton>();
    cell->Init();
    return cell;
}

// The tween list is emptied before it is gathered, so a second run does not enter the same tween
// twice. The child names must match the template letter for letter, "DirverLogo" included.
void UICharacterButton::OnComponentInit() {
    engine::Transform* root = pRectTransform();
    mPlayTweenObject.clear();
    for (::PlayTween* tween : gameObject()->GetComponents<::PlayTween>()) mPlayTweenObject.emplace_back(tween);
    mMaxLevel = engine::Handle<engine::Image>(CheckTypeAndGetComp<engine::Image>(root, "MaxLevel"));
    mDirverLogo = engine::Handle<engine::Image>(CheckTypeAndGetComp<engine::Image>(root, "DirverLogo"));
    mLevel = engine::Handle<engine::Text>(CheckTypeAndGetComp<engine::Text>(root, "Level"));
    mEquip = engine::Handle<engine::Image>(CheckTypeAndGetComp<engine::Image>(root, "Equip"));
    mLock = engine::Handle<engine::Image>(CheckTypeAndGetComp<engine::Image>(root, "Lock"));
    mRank = engine::Handle<engine::Image>(CheckTypeAndGetComp<engine::Image>(root, "Rank"));
}

void UICharacterButton::SetData(const std::string& rankPath, const std::string& logoPath) {
    if (engine::Image* logo = mDirverLogo.Get()) {
        // An empty path leaves the old sprite in place and hides the logo instead.
        if (!logoPath.empty()) logo->SetSprite(logoPath);
        SetShown(logo, !logoPath.empty());
    }
    if (engine::Image* rank = mRank.Get()) {
        if (!rankPath.empty()) rank->SetSprite(rankPath);
        SetShown(rank, false);
    }
    SetLevel(pData);
}

// Without a driver or its config the text becomes empty, so a reused cell does not keep the
// previous driver's power.
void UICharacterButton::SetLevel(const ItemInfoPtr& data) {
    engine::Text* level = mLevel.Get();
    if (!level) return;
    level->SetText(data && data->characterCfg ? std::to_string(data->characterCfg->mPower) : std::string());
    SetShown(level, false);
    SetShown(mMaxLevel.Get(), false);
}

void UICharacterButton::SetLock(bool locked) { SetShown(mLock.Get(), locked); }

void UICharacterButton::SetEquip(bool equip, bool) {
    SetShown(mEquip.Get(), equip);
    mIsEquip = equip;
}

void UICharacterButton::PlayTween() {
    // The direction is read once before the loop, so all tweens run the same way even if one of
    // them changes the cell's active state.
    const bool forward = !gameObject()->ActiveInHierarchy();
    for (auto& tween : mPlayTweenObject) {
        if (!tween.Get()) continue;
        tween->Stop();
        tween->Play(forward);
    }
}

void UICharacterButton::Play(bool forward) {
    for (auto& tween : mPlayTweenObject)
        if (tween.Get()) tween->Play(forward);
}

// Unlike Play, this first puts each tween at the start of the given direction, so a half-finished
// run does not carry over.
void UICharacterButton::ResetPlayTweenBeginning(bool forward) {
    for (auto& tween : mPlayTweenObject) {
        if (!tween.Get()) continue;
        tween->ResetToBeginning(forward);
        tween->Play(forward);
    }
}
