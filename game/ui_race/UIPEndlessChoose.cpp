/*
 * Shows the endless maps from LogicEndless and the player archive, and turns taps into calls on
 * the logic systems. OnCreateChild binds the controls and sends their taps to UIPointerClick;
 * OnShow writes placeholders, which the refresh methods then replace. The selected map id lives in
 * LogicEndless, not here, so a map tap stores it there and RefreshMapCheck reads it back. A start
 * takes two steps: the go button only opens the mission info page, while BeginEndless makes the
 * last checks, spends the ticket and enters the mode.
 */
#include "ui_race/UIPEndlessChoose.h"

#include <string>
#include <vector>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "foundation/TextSystem.h"
#include "meta/EGiftID.h"
#include "meta/LogicGiftSystem.h"
#include "meta/MetaHooks.h"
#include "net/messages/G2C_TopList.h"
#include "race/LogicEndless.h"
#include "ui/EventClickListener.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"

KIVO_REGISTER_PAGE(UIPEndlessChoose);

namespace {

constexpr const char* MISSION_INFO_PAGE = "UIPMissionInfo";
constexpr const char* MISSION_INFO_FOLDER = "QyxUI/Page/";
// Both key tables are indexed by map id minus one, so map 2 reads entry 1. They need one entry per
// map up to MAP_COUNT, because IsMap is the only range check before the lookup.
constexpr const char* DESC_KEYS[] = {"Endless.Map1Desc", "Endless.Map2Desc", "Endless.Map3Desc"};
constexpr const char* LOCKED_TIP_KEYS[] = {"EndlessTip.PlayMap1", "EndlessTip.PlayMap2", "EndlessTip.PlayMap3"};

const engine::Color BELOW_RANGE{1.0f, 0.0f, 0.0f, 1.0f};
const engine::Color ABOVE_RANGE{1.0f, 0.0f, 1.0f, 1.0f};
const engine::Color IN_RANGE{1.0f, 1.0f, 1.0f, 1.0f};

std::string Text(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

// A null control is skipped, so a text that the layout does not have leaves the rest of a refresh
// working.
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

/// The stored best score and unlock flag of map 1 to 3.
uint32_t BestScore(const PlayerArchiveInfo& info, int32_t map) {
    // Any id other than 1 and 2 falls through to map 3, here and in UnLock. Callers therefore test
    // IsMap first or pass ids from a loop over 1 to 3.
    return map == 1 ? info.pMap1BestScore() : map == 2 ? info.pMap2BestScore() : info.pMap3BestScore();
}
int32_t UnLock(const PlayerArchiveInfo& info, int32_t map) {
    return map == 1 ? info.pMap1UnLock() : map == 2 ? info.pMap2UnLock() : info.pMap3UnLock();
}

// The test is signed, so 0 and negative ids fail here before "map - 1" is turned into an array
// index.
bool IsMap(int32_t map) { return map >= 1 && map <= static_cast<int32_t>(UIPEndlessChoose::MAP_COUNT); }

}  // namespace

void UIPEndlessChoose::OnCreateChild() {
    auto object = [this](const std::string& path) {
        // A missing path yields a handle built from null instead of a crash on gameObject().
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    auto text = [this](const std::string& path) { return engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(path)); };
    mBtnRule = object("BtnRule");
    mBtnWinners = object("BtnWinners");
    mBtnTopList = object("BtnTopList");
    mBtnPlus = object("ImgTicket/BtnPlus");
    mBtnGo = object("Bottom_Bar/BtnGO");
    mBtnReturn = object("Bottom_Bar/BtnReturn");
    mBtnGift = object("Bottom_Bar/BtnGift");
    mMyTicketTips = object("ImgTicket");
    mTxtMyTicket = text("ImgTicket/ImgTicket/TxtNum");
    mTxtMyName = text("PlayerInfo/ImgPlayerName/TxtName");
    mTxtMyScore = text("PlayerInfo/ImgScore/TxtScore");
    mTxtMyRank = text("PlayerInfo/ImgRank/TxtRank");
    mTxtMapDesc = text("MapInfo/ScrollView_Contain/Layout/Text_Desc");
    mTxtMyBest = text("PlayerInfo/ImgBest/TxtBest");
    for (uint32_t i = 0; i < MAP_COUNT; ++i) {
        // Array slots count from 0 but the layout's names count from 1: slot 0 binds
        // "MapInfo/ImgMap1Bg" and its two child marks.
        std::string map = "MapInfo/ImgMap" + std::to_string(i + 1) + "Bg";
        mImgMapCheck[i] = object(map + "/ImgCheck");
        mImgMapBg[i] = object(map);
        mImgMapLock[i] = object(map + "/ImgLock");
    }
    mCurDps = text("MapInfo/CC_Text1");
    mBetterDps = text("MapInfo/CC_Text2");
    mDPSText = text("MapInfo/CC_Text1");

    std::vector<engine::GameObject*> targets = {mMyTicketTips.Get(), mImgMapBg[0].Get(), mImgMapBg[1].Get(),
                                                mImgMapBg[2].Get(), mBtnRule.Get(),      mBtnWinners.Get(),
                                                mBtnTopList.Get(),  mBtnPlus.Get(),      mBtnGo.Get(),
                                                mBtnReturn.Get(),   mBtnGift.Get()};
    // All targets share one handler, which tells them apart by object pointer. A new button needs
    // an entry in this list and a branch in UIPointerClick.
    for (engine::GameObject* go : targets)
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
}

engine::GameObject* UIPEndlessChoose::pImgMapBg(uint32_t map) const {
    // Ids count from 1 as in LogicEndless; 0 or anything above MAP_COUNT returns null. The two
    // getters below keep the same rule.
    return map >= 1 && map <= MAP_COUNT ? mImgMapBg[map - 1].Get() : nullptr;
}

engine::GameObject* UIPEndlessChoose::pImgMapCheck(uint32_t map) const {
    return map >= 1 && map <= MAP_COUNT ? mImgMapCheck[map - 1].Get() : nullptr;
}

engine::GameObject* UIPEndlessChoose::pImgMapLock(uint32_t map) const {
    return map >= 1 && map <= MAP_COUNT ? mImgMapLock[map - 1].Get() : nullptr;
}

void UIPEndlessChoose::OnShow() {
    UIPageCore::OnShow();
    LogicEndless& endless = LogicEndless::instance();
    SetText(mTxtMyName.Get(), endless.pMyName());
    // The placeholders clear what an earlier visit left on the screen. They must be written before
    // RefreshMapCheck, which puts the stored best score over the "0"; score and rank stay as
    // placeholders until RefreshMyInfo gets an answer.
    SetText(mTxtMyScore.Get(), "0");
    SetText(mTxtMyBest.Get(), "0");
    SetText(mTxtMyRank.Get(), Text("Endless.NoRank"));
    // The rule page's first showing asks for the player's entry itself.
    if (endless.pWasShowRulePage()) endless.BeginGetMyInfo();
    else endless.ShowRulePage();
    RefreshMapCheck();
    RefreshTicketShow();
    RefreshGiftBtn();
}

void UIPEndlessChoose::RefreshMapCheck() {
    LogicEndless& endless = LogicEndless::instance();
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
    const int32_t map = endless.pSelectedMapId();
    // Clearing every mark first leaves at most one lit. With an id outside 1 to 3 none is lit, and
    // the description and best score keep their earlier text.
    for (auto& check : mImgMapCheck) SetShown(check.Get(), false);
    if (IsMap(map)) {
        SetShown(mImgMapCheck[static_cast<size_t>(map - 1)].Get(), true);
        SetText(mTxtMapDesc.Get(), Text(DESC_KEYS[map - 1]));
        if (info) SetText(mTxtMyBest.Get(), std::to_string(BestScore(*info, map)));
    }
    for (uint32_t i = 0; i < MAP_COUNT; ++i) {
        // Without an archive no map counts as open, so all three locks are shown.
        bool open = info && UnLock(*info, static_cast<int32_t>(i + 1)) > 0;
        SetShown(mImgMapLock[i].Get(), !open);
    }

    const LogicEndless::EndlessMapInfo* range = LogicEndless::GetEndlessMap(map);
    // A map without range data gets 0 for both bounds, and a missing archive gives a power of 0.
    // The power is that of the current gun alone.
    uint32_t lower = range ? range->mDpsLower : 0;
    uint32_t upper = range ? range->mDpsUpper : 0;
    uint32_t power = info ? archive.GetGunDps(info->pCurGunId()) : 0;
    const GameTextCollector& texts = TextSystem::instance().pGameText();
    SetText(mBetterDps.Get(), texts.GetData("Endless.PowerRange", Text("Mission.BetterDps.Text"), lower, upper));
    if (engine::Text* current = mCurDps.Get()) {
        current->SetText(texts.GetData("Endless.PowerValue", Text("Mission.CurDps.Text"), power));
        // Both bounds belong to the range. For 100 to 200, a power of 99 is red, 100 and 200 are
        // white and 201 is magenta. With both bounds at 0, any power above 0 takes the ABOVE_RANGE
        // colour.
        current->SetColor(power < lower ? BELOW_RANGE : power > upper ? ABOVE_RANGE : IN_RANGE);
    }
}

void UIPEndlessChoose::RefreshTicketShow() {
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
    uint32_t maximum = info ? info->pMaxEndlessCnt() : 0;
    // Held tickets come before the maximum, so 3 tickets with a maximum of 5 read "3/5". Without
    // an archive the maximum is shown as 0.
    SetText(mTxtMyTicket.Get(), std::to_string(archive.GetEndlessTicket()) + "/" + std::to_string(maximum));
}

void UIPEndlessChoose::RefreshMyInfo(std::shared_ptr<const G2C_TopList> data) {
    if (!data) return;
    SetText(mTxtMyScore.Get(), std::to_string(data->mScore));
    // Rank 0 in the answer means unranked and shows the same text as the placeholder from OnShow.
    SetText(mTxtMyRank.Get(), data->mRank == 0 ? Text("Endless.NoRank") : std::to_string(data->mRank));
}

void UIPEndlessChoose::RefreshGiftBtn() {
    engine::GameObject* gift = mBtnGift.Get();
    // This only ever hides the button. Once it is inactive the purchase is not looked up again,
    // and nothing in this class shows it again.
    if (gift && gift->ActiveSelf() && LogicGiftSystem::instance().IsEverBuy(EGiftID::AwesomeGun)) gift->SetActive(false);
}

void UIPEndlessChoose::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // A null click has to stop here: it would compare equal to the empty handle of a control that
    // was not found and run that control's branch.
    if (!clicked) return;
    LogicEndless& endless = LogicEndless::instance();
    if (clicked == mBtnReturn.Get()) {
        endless.Return();
    } else if (clicked == mBtnGift.Get()) {
        LogicGiftSystem::instance().ShowGiftPage(EGiftID::AwesomeGun, EGiftID::None);
    } else if (clicked == mBtnRule.Get()) {
        endless.ShowRulePage();
    } else if (clicked == mBtnTopList.Get()) {
        endless.ShowTopListPage();
    } else if (clicked == mBtnWinners.Get()) {
        endless.ShowWinnersPage();
    } else if (clicked == mBtnPlus.Get()) {
        endless.ShowBuyTicketPage("EndlessTicket.Buy.Desc");
    } else if (clicked == mMyTicketTips.Get()) {
        ItemSystem::instance().ShowItemInfoUI(PlayerArchiveMgr::ENDLESSTICKET_ITEM_ID, "");
    } else if (clicked == mImgMapBg[0].Get() || clicked == mImgMapBg[1].Get() || clicked == mImgMapBg[2].Get()) {
        // A locked map can be chosen too; its start is refused.
        endless.pSelectedMapId(clicked == mImgMapBg[0].Get() ? 1 : clicked == mImgMapBg[1].Get() ? 2 : 3);
        // The id is stored before this point because RefreshMapCheck reads it back from
        // LogicEndless. The redraw covers the marks, texts and power of the new map, but the score
        // and rank lines change only through RefreshMyInfo.
        endless.BeginGetMyInfo();
        RefreshMapCheck();
    } else if (clicked == mBtnGo.Get()) {
        ShowMissionInfo();
    }
}

void UIPEndlessChoose::ShowMissionInfo() {
    const LogicEndless::EndlessMapInfo* map = LogicEndless::GetEndlessMap(LogicEndless::instance().pSelectedMapId());
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage(MISSION_INFO_FOLDER, MISSION_INFO_PAGE);
    if (!page) return;
    // With no map data the lookup uses mission id 0; if that finds no mission, the method ends
    // before the page is shown.
    ItemInfoPtr mission = ItemSystem::instance().pMissionCfgMgr().GetData(map ? map->mMissionId : 0);
    if (!mission) return;
    // The data goes through a hook, so this file needs no header of the mission info page. It is
    // set before AnimationShow so that the page opens with its mission already filled in.
    MetaHooks::Current().mUIPMissionInfoSetInfoData(page, mission);
    page->AnimationShow();
}

void UIPEndlessChoose::BeginEndless() {
    LogicEndless& endless = LogicEndless::instance();
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
    const int32_t map = endless.pSelectedMapId();
    // Both refusals return before the ticket is taken, so a refused start costs nothing. The lock
    // comes first: a locked map gives its own tip, whatever the player's power is.
    if (IsMap(map) && info && UnLock(*info, map) == 0) {
        UISystem::pFloatTips().Show_GT(LOCKED_TIP_KEYS[map - 1]);
        return;
    }
    // The power check hands over to a tip page and ends this call; the start does not go on from
    // here by itself.
    if (endless.IfCurDpsBetterThan()) {
        endless.ShowDPSOverTipPage();
        return;
    }
    // The mission info page checked the count before handing over.
    archive.UpdateEndlessTicket(-1, true);
    endless.AnimationJumpToEndlessMode();
}
