/*
 * Builds a skill cell from its template and fills it. Create instantiates the template and runs
 * Init, which collects the tweens and finds the controls by child name. SetData then shows an
 * item, or empties the cell through Clear when the item is null. It also resets the level text and
 * both marks, so SetLock and SetLevel must come after it.
 */
#include "ui_menu/UISkillBlock.h"

#include "engine/resources/Instantiate.h"
#include "ui/UICellRegistry.h"

KIVO_REGISTER_CELL(UISkillBlock, UISkillBlock::CELL_TEMPLATE);

namespace {

// Accepts null, so callers can pass a handle's Get() straight in and a control the cell lacks is
// skipped.
void SetShown(engine::Component* component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

}  // namespace

UISkillBlock* UISkillBlock::Create(engine::RectTransform* node) {
    engine::GameObject* cell = engine::Instantiate(CELL_TEMPLATE, node ? node->gameObject() : nullptr, false);
    if (!cell) return nullptr;
    auto* block = cell->AddComponent<UISkillBlock>();
    block->Init();
    return block;
}

void UISkillBlock::Init() {
    // Emptied first, so running Init again does not list the same tweens twice.
    mPlayTweenObject.clear();
    // The leading :: names the tween type; inside this class a plain PlayTween means the method.
    for (::PlayTween* tween : gameObject()->GetComponents<::PlayTween>())
        mPlayTweenObject.emplace_back(tween);
    mImgIcon = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Icon"));
    mImgEquip = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Equip"));
    mImgLock = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Lock"));
    mTxtName = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Name"));
    mTxtLevel = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Level"));
}

// Touches the controls only and leaves mData as it is; SetData stores the null item before calling
// this.
void UISkillBlock::Clear() {
    if (engine::Image* icon = mImgIcon.Get()) icon->SetSprite("");
    SetShown(mImgIcon.Get(), false);
    if (engine::Text* name = mTxtName.Get()) name->SetText("");
    SetShown(mTxtName.Get(), false);
    if (engine::Text* level = mTxtLevel.Get()) level->SetText("");
    SetShown(mTxtLevel.Get(), false);
    SetShown(mImgEquip.Get(), false);
    SetShown(mImgLock.Get(), false);
}

void UISkillBlock::SetData(const ItemInfoPtr& item) {
    mData = item;
    if (!item) {
        Clear();
        return;
    }
    if (engine::Image* icon = mImgIcon.Get()) icon->SetSprite(item->pIconPath());
    SetShown(mImgIcon.Get(), true);
    if (engine::Text* name = mTxtName.Get()) name->SetText(item->pRealName());
    SetShown(mTxtName.Get(), true);
    // The level object is switched on with an empty text here, whereas SetLevel("") switches it
    // off.
    if (engine::Text* level = mTxtLevel.Get()) level->SetText("");
    SetShown(mTxtLevel.Get(), true);
    SetShown(mImgEquip.Get(), false);
    SetShown(mImgLock.Get(), false);
}

void UISkillBlock::SetLock(bool lock) { SetShown(mImgLock.Get(), lock); }

void UISkillBlock::SetLevel(const std::string& text) {
    if (engine::Text* level = mTxtLevel.Get()) level->SetText(text);
    SetShown(mTxtLevel.Get(), !text.empty());
}

void UISkillBlock::PlayTween() {
    for (auto& tween : mPlayTweenObject)
        if (::PlayTween* play = tween.Get()) play->Play(true);
}
