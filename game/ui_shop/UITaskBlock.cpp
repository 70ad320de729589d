/*
 * Fills one task row from values its caller pushes in; nothing here reads task data. Create binds
 * the children once through Init, and the setters then each touch their own part of the row. The
 * three state setters share two buttons and leave one of them shown: the claimed one, or the claim
 * one dressed by SetClaimButton.
 */
#include "ui_shop/UITaskBlock.h"

#include "engine/resources/Instantiate.h"
#include "engine/ui/Image.h"
#include "foundation/EPayType.h"
#include "meta/PayUI.h"
#include "ui/UICellRegistry.h"
#include "ui_shop/EventPageTools.h"

KIVO_REGISTER_CELL(UITaskBlock, UITaskBlock::TEMPLATE_PATH);

using Tools = EventPageTools;

UITaskBlock* UITaskBlock::Create(engine::RectTransform* node) {
    if (!node) return nullptr;
    engine::GameObject* go = engine::Instantiate(TEMPLATE_PATH, node->gameObject(), false);
    if (!go) return nullptr;
    auto* row = go->AddComponent<UITaskBlock>();
    row->Init();
    return row;
}

void UITaskBlock::Init() {
    mTopSpecial = engine::Handle<engine::RectTransform>(GetChildCtrl("Top_Special"));
    mTopNormal = engine::Handle<engine::RectTransform>(GetChildCtrl("Top_Normal"));
    mStarBright1 = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Top_Normal/Star_Bright1"));
    mStarBright2 = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Top_Normal/Star_Bright2"));
    mStarBright3 = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Top_Normal/Star_Bright3"));
    mLogoReward = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Layout_Reward/Logo_Reward"));
    mCntReward = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Layout_Reward/Count_Reward"));
    mContent = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Text_Content"));
    mRequire = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Text_Require"));
    engine::RectTransform* get = GetChildCtrl("Button_Get");
    engine::RectTransform* hasGet = GetChildCtrl("Button_HasGet");
    // GetChildCtrl gives a RectTransform, so a missing button has to become an empty handle here
    // instead of being dereferenced.
    mBtnGet = engine::Handle<engine::GameObject>(get ? get->gameObject() : nullptr);
    mBtnHasGet = engine::Handle<engine::GameObject>(hasGet ? hasGet->gameObject() : nullptr);
    // Greyed once here; the state setters below change only whether this button is enabled and
    // shown.
    Tools::SetGray(mBtnHasGet.Get());
}

void UITaskBlock::SetStar(uint32_t count) {
    // Out-of-range counts become 0 instead of being clamped: 2 lights stars 1 and 2, while 5 gives
    // lit = 0 and switches all three off.
    const uint32_t lit = count >= 1 && count <= 3 ? count : 0;
    Tools::SetShown(mStarBright1.Get(), lit >= 1);
    Tools::SetShown(mStarBright2.Get(), lit >= 2);
    Tools::SetShown(mStarBright3.Get(), lit >= 3);
}

void UITaskBlock::SetTaskType(int32_t type) {
    // Returning early keeps both headers as they were; without it the two lines below would hide
    // both for a type such as 3.
    if (type != 1 && type != 2) return;
    Tools::SetShown(mTopSpecial.Get(), type == 1);
    Tools::SetShown(mTopNormal.Get(), type == 2);
}

void UITaskBlock::SetTaskDesc(const std::string& text) {
    if (engine::Text* content = mContent.Get()) content->SetText(text);
}

void UITaskBlock::AwardType(int32_t type) {
    if (type == 1) PayUI::SetPayIcon(mLogoReward.Get(), EPayType::Diamond);
    else if (type == 2) PayUI::SetPayIcon(mLogoReward.Get(), EPayType::Coin);
}

void UITaskBlock::SetAward(uint32_t count) {
    if (engine::Text* text = mCntReward.Get()) text->SetText(std::to_string(count));
}

void UITaskBlock::SetTaskSchedule(uint32_t done, uint32_t needed) {
    if (engine::Text* text = mRequire.Get()) text->SetText(Tools::Text("Common.Progress", done, needed));
}

engine::Text* UITaskBlock::pBtnGetLabel() const {
    engine::GameObject* get = mBtnGet.Get();
    if (!get) return nullptr;
    if (auto* own = get->GetComponent<engine::Text>()) return own;
    return get->GetComponentInChildren<engine::Text>(true);
}

bool UITaskBlock::pBtnGetEnabled() const { return Tools::IsButtonEnabled(mBtnGet.Get()); }

void UITaskBlock::SetTaskState_HasGetAward() {
    // The claimed button is shown as a notice only, so its button behaviour goes off before it
    // appears.
    Tools::SetButtonEnabled(mBtnHasGet.Get(), false);
    Tools::SetShown(mBtnGet.Get(), false);
    Tools::SetShown(mBtnHasGet.Get(), true);
}

void UITaskBlock::SetTaskState_Finish() { SetClaimButton("DailyTask.Get", true, 1.0f, 1.0f); }

// With red fixed at 1 in SetClaimButton, these green and blue values make a yellow label; the
// finished state's 1 and 1 make it white.
void UITaskBlock::SetTaskState_None() { SetClaimButton("DailyTask.NoFinish", false, 0.92156863f, 0.015686275f); }

// Sets each part that differs between the two unclaimed states, so a row can move between them, or
// back from claimed, in any order.
void UITaskBlock::SetClaimButton(const std::string& textKey, bool enabled, float green, float blue) {
    Tools::SetButtonEnabled(mBtnGet.Get(), enabled);
    Tools::SetShown(mBtnGet.Get(), true);
    // A task still in progress shows the flat, striped face: plainly nothing to press yet.
    if (engine::Image* face = mBtnGet.Get() ? mBtnGet.Get()->GetComponent<engine::Image>() : nullptr)
        face->SetSprite(enabled ? "Kit/Button" : "Kit/ButtonBusy");
    Tools::SetShown(mBtnHasGet.Get(), false);
    if (engine::Text* label = pBtnGetLabel()) {
        label->SetText(Tools::Text(textKey));
        label->SetColor(engine::Color(1.0f, green, blue, 1.0f));
    }
}
