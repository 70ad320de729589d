/*
 * Builds one cell of the pet list and switches its marks, which are child images found by path.
 * Create instantiates the template, adds the component and calls Init, which binds the handles;
 * the setters skip a child that was not found. The equipped state is kept in a flag beside its
 * image, while the lock state lives only in the lock image.
 */
#include "ui_menu/UIPetButton.h"

#include "engine/resources/Instantiate.h"
#include "ui/UICellRegistry.h"

KIVO_REGISTER_CELL(UIPetButton, UIPetButton::CELL_TEMPLATE);

namespace {

void SetShown(engine::Component* component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

}  // namespace

UIPetButton* UIPetButton::Create(engine::RectTransform* node) {
    engine::GameObject* cell = engine::Instantiate(CELL_TEMPLATE, node ? node->gameObject() : nullptr, false);
    if (!cell) return nullptr;
    auto* button = cell->AddComponent<UIPetButton>();
    button->Init();
    return button;
}

void UIPetButton::Init() {
    mRank = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Rank"));
    mPetLogo = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("PetLogo"));
    mPower = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Power/CC_Text"));
    mSelect = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Select"));
    mLock = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Lock"));
    mImgActivity = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Img_Activity"));
    // Clearing first keeps a repeated Init from listing the same tweens twice, which would play
    // them twice.
    mPlayTweenObject.clear();
    for (::PlayTween* tween : gameObject()->GetComponents<::PlayTween>()) mPlayTweenObject.emplace_back(tween);
}

void UIPetButton::SetLock(bool lock) { SetShown(mLock.Get(), lock); }

void UIPetButton::SetData(const std::string& rankPath, const std::string& logoPath, const std::string& levelLine) {
    if (engine::Image* rank = mRank.Get()) {
        if (!rankPath.empty()) rank->SetSprite(rankPath);
        SetShown(rank, false);
    }
    if (engine::Image* logo = mPetLogo.Get()) {
        // An empty path leaves the old sprite in place, but the next line hides the logo.
        if (!logoPath.empty()) logo->SetSprite(logoPath);
        SetShown(logo, !logoPath.empty());
    }
    if (engine::Text* power = mPower.Get()) power->SetText(levelLine);
}

void UIPetButton::PlayTween() {
    for (auto& tween : mPlayTweenObject)
        if (::PlayTween* play = tween.Get()) play->Play(true);
}

void UIPetButton::SetSelect(bool select, bool) {
    SetShown(mSelect.Get(), select);
    // The flag is set even when the cell has no Select image.
    mIsSelect = select;
}

void UIPetButton::SetActivityVisible(bool visible) { SetShown(mImgActivity.Get(), visible); }

bool UIPetButton::pIsLock() const {
    engine::Image* lock = mLock.Get();
    // ActiveSelf reads the image's own flag, so hiding a parent does not change the answer.
    return !lock || lock->gameObject()->ActiveSelf();
}
