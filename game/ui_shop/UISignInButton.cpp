/*
 * Builds a calendar cell from its template, binds its children by name and pushes one day's state
 * into them. Create runs Init before it hands the cell out, so SetData finds the handles already
 * bound. The null checks here skip a child that was not found.
 */
#include "ui_shop/UISignInButton.h"

#include "engine/resources/Instantiate.h"
#include "ui/PlayTween.h"
#include "ui/UICellRegistry.h"

KIVO_REGISTER_CELL(UISignInButton, UISignInButton::TEMPLATE_PATH);

namespace {

// Takes the result of a handle's Get() directly, so an unbound child makes this a no-op.
void SetShown(engine::Component* control, bool shown) {
    if (control) control->gameObject()->SetActive(shown);
}

}  // namespace

UISignInButton* UISignInButton::Create(engine::RectTransform* parent) {
    if (!parent) return nullptr;
    engine::GameObject* go = engine::Instantiate(TEMPLATE_PATH, parent->gameObject(), false);
    if (!go) return nullptr;
    auto* cell = go->AddComponent<UISignInButton>();
    cell->Init();
    return cell;
}

void UISignInButton::Init() {
    mImaItem = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("SignInIma"));
    mTexItem = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("SignInText"));
    mImgRedTip = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Image"));
    mHaveSignInIma = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("HaveSignIn"));
    mCanSignInIma = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("CanSignIn"));
}

void UISignInButton::SetData(uint32_t, uint32_t rewardCount, const std::string& iconPath, bool haveSignIn, bool canSign) {
    if (engine::Text* text = mTexItem.Get()) text->SetText("×" + std::to_string(rewardCount));
    if (engine::Image* icon = mImaItem.Get()) {
        // With an empty path the icon object is switched off and keeps its former sprite, since
        // SetSprite is skipped.
        icon->gameObject()->SetActive(!iconPath.empty());
        if (!iconPath.empty()) icon->SetSprite(iconPath);
        if (canSign) {
            engine::Transform* t = icon->gameObject()->transform();
            engine::Vector3 p = t->Position();
            p.z -= 1.0f;
            t->SetPosition(p);
        }
    }
    if (canSign)
        if (PlayTween* tween = PlayTween::GetPlayTween(gameObject(), std::string(HINT_TWEEN))) tween->Play(true);
    // Follows canSign both ways, so a later call with false hides the tip that an earlier one
    // showed.
    SetShown(mImgRedTip.Get(), canSign);
    if (haveSignIn) SetShown(mHaveSignInIma.Get(), true);
}

void UISignInButton::DestroyTiShiEffect() {
    // The effect is destroyed before its pointer is released, and the reset makes a second call
    // skip this block.
    if (mTiShiEffect) {
        mTiShiEffect->Destroy();
        mTiShiEffect.reset();
    }
    if (PlayTween* tween = PlayTween::GetPlayTween(gameObject(), std::string(HINT_TWEEN))) tween->Stop();
    SetShown(mImgRedTip.Get(), false);
}
