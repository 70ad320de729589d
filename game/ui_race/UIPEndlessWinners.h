#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "race/IEndlessWinners.h"
#include "ui_race/EndlessListPage.h"
#include "ui_race/UIEndlessWinnerUnit.h"

/// The past prize winners of one endless map, up to 30 rows, with the map toggles and the button that claims
/// the player's own prize. Kept while hidden and refilled at every opening.
class UIPEndlessWinners : public EndlessListPage, public IEndlessWinners {
public:
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked) override;
    /// The claim button reset to grey and untappable, rows for the entries before the first without a rank,
    /// and the button by the player's own entry; none clears the rows.
    void RefreshScrollList(std::shared_ptr<const G2C_EndlessWinnerList> g2cData) override;
    void SetAwardGot(const std::string& label) override;
    /// Destroy the rows.
    void ClearScrollList();

    engine::GameObject* pBtnGetAward() const { return mBtnGetAward.Get(); }
    /// The claim button's label: the first text among its children.
    engine::Text* pAwardLabel() const;
    const std::vector<engine::Handle<UIEndlessWinnerUnit>>& pWinnerUnitList() const { return mWinnerUnitList; }

protected:
    void OnCreateChild() override;

private:
    /// The claim button's label, image material and ray-cast target.
    void SetAwardButton(const std::string& labelKey, bool tappable);

    engine::Handle<engine::GameObject> mBtnGetAward;
    /// Found but never written.
    engine::Handle<engine::Text> mTxtTipMsg;
    std::vector<engine::Handle<UIEndlessWinnerUnit>> mWinnerUnitList;
};
