/*
 * Lists the winners of a map and keeps the award button in step with the player's own entry.
 * RefreshScrollList locks the button, rebuilds the rows and unlocks it only on finding an entry of
 * this player whose award is still open. Claiming, changing the map and closing are passed to
 * LogicEndless. SetAwardGot is the separate way to mark the award as taken without a new list.
 */
#include "ui_race/UIPEndlessWinners.h"

#include "app/GameConfig.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "foundation/Common.h"
#include "foundation/TextSystem.h"
#include "net/messages/G2C_EndlessWinnerList.h"
#include "race/LogicEndless.h"
#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPEndlessWinners);

void UIPEndlessWinners::OnCreateChild() {
    BindCommon();
    engine::RectTransform* award = GetChildCtrl("BtnGetAward");
    mBtnGetAward = engine::Handle<engine::GameObject>(award ? award->gameObject() : nullptr);
    mTxtTipMsg = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("TxtTipMsg"));
    Listen(mBtnGetAward.Get());
}

engine::Text* UIPEndlessWinners::pAwardLabel() const {
    engine::GameObject* button = mBtnGetAward.Get();
    return button ? button->GetComponentInChildren<engine::Text>() : nullptr;
}

void UIPEndlessWinners::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    LogicEndless& endless = LogicEndless::instance();
    if (clicked == mBtnClose.Get()) {
        endless.CloseWinnersPage();
    } else if (clicked == mBtnGetAward.Get()) {
        endless.BeginGetEndlessAward();
    } else if (int32_t map = ToggledMap(clicked)) {
        // The id has to be in LogicEndless before ShowWinnersPage, which is not told the map.
        endless.pCurMapId(map);
        endless.ShowWinnersPage();
    }
}

void UIPEndlessWinners::SetAwardButton(const std::string& labelKey, bool tappable) {
    if (engine::Text* label = pAwardLabel()) label->SetText(TextSystem::instance().pGameText().GetData(labelKey));
    engine::GameObject* button = mBtnGetAward.Get();
    if (auto* image = button ? button->GetComponent<engine::Image>() : nullptr) {
        // An untappable button is drawn with the grey material and also stops receiving raycasts,
        // so the look and the behaviour change together.
        image->SetMaterial(tappable ? std::string() : GameConfig::MATERIAL_UI_GRAY()->ShaderName());
        image->SetRaycastTarget(tappable);
    }
}

void UIPEndlessWinners::ClearScrollList() {
    for (auto& row : mWinnerUnitList)
        if (UIEndlessWinnerUnit* unit = row.Get()) engine::GameObject::Destroy(unit->gameObject());
    mWinnerUnitList.clear();
}

void UIPEndlessWinners::RefreshScrollList(std::shared_ptr<const G2C_EndlessWinnerList> g2cData) {
    // The locked state is the default for every answer, including a null one or a list without the
    // player. A button unlocked for one map therefore does not stay unlocked for the next.
    SetAwardButton("EndlessAward.Btn.GetAward", false);
    ClearScrollList();
    if (!g2cData) return;
    engine::ScrollRect* scroll = mScrollList.Get();
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    const std::string& me = KivoUtility::Common::GetIMEICode();
    for (const WinnerInfoUnit& entry : g2cData->mWinnerList) {
        // Ranking 0 ends the list: later entries get no row and are not checked for the award
        // either.
        if (entry.mRanking == 0) break;
        UIEndlessWinnerUnit* row = UIEndlessWinnerUnit::Create(content);
        if (!row) continue;
        row->SetData(&entry);
        mWinnerUnitList.emplace_back(row);
        // Only the entry with this device's code decides the button: award taken gives the
        // "HasGot" label and stays locked, award open gives "GetAward" and unlocks it.
        if (entry.GetIMEI() != me) continue;
        if (entry.GetIfGetAward()) SetAwardButton("EndlessAward.Btn.HasGot", false);
        else SetAwardButton("EndlessAward.Btn.GetAward", true);
    }
    StartStopMove();
}

void UIPEndlessWinners::SetAwardGot(const std::string& label) {
    // The label is shown as given, while SetAwardButton expects a text key.
    if (engine::Text* text = pAwardLabel()) text->SetText(label);
    engine::GameObject* button = mBtnGetAward.Get();
    if (auto* control = button ? button->GetComponent<engine::Button>() : nullptr) control->SetEnabled(false);
}
