/*
 * Shows the result of a finished race and leads the player on to the menu, the next mission or a
 * replay. OnShow blanks the page; SetScoreDelay then carries the figures through a timed routine
 * into SetScore, which fills the win or the defeat side and after that the rewards. Further
 * routines bring in the buttons, the doubling offer and the rolling numbers. A watched video ends
 * in HaveBuyDoubleCoin, which credits the archive, animates the texts and doubles LogicGame's
 * counters. Leaving goes through HideAndLeave, and OnHide deletes the page.
 */
#include "ui_race/UIPFinishMission.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <type_traits>
#include <vector>

#include "ads/AdsMgr.h"
#include "app/GameConfig.h"
#include "app/MainObj.h"
#include "app/menu/LogicMainMenu.h"
#include "app/menu/LogicMissionChoose.h"
#include "app/state/GameStateMgr.h"
#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/MissionCfg.h"
#include "engine/core/Time.h"
#include "foundation/FormatArg.h"
#include "foundation/NumberFormat.h"
#include "foundation/TextSystem.h"
#include "meta/LogicEnergy.h"
#include "meta/LogicLuckyChest.h"
#include "meta/LogicVIP.h"
#include "meta/MetaHooks.h"
#include "race/LogicEndless.h"
#include "race/LogicGame.h"
#include "race/RaceAudio.h"
#include "race/RaceMetaServices.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/EventClickListener.h"
#include "ui/PlaySound.h"
#include "ui/PlayTween.h"
#include "ui/UIBlockOP.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPSysMsgDlg.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui/UITweenAlpha.h"
#include "ui/UITweenNumberCounter.h"
#include "ui/UITweenScale.h"
#include "ui_race/UIPRaceMenu.h"

KIVO_REGISTER_PAGE(UIPFinishMission);

namespace {

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
// Takes handles to objects and to components alike; for a component it is the owning object that
// is switched. An empty handle is passed over, so callers need no test of their own.
template <typename T>
void SetActive(const engine::Handle<T>& control, bool active) {
    if (T* c = control.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) c->SetActive(active);
        else c->gameObject()->SetActive(active);
    }
}
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}
void SetSprite(const engine::Handle<engine::Image>& image, const std::string& name) {
    if (engine::Image* i = image.Get()) i->SetSprite(name);
}
/// Every PlayTween of the object, played forward.
void PlayForward(engine::GameObject* go) {
    if (!go) return;
    for (PlayTween* tween : go->GetComponents<PlayTween>()) tween->Play(true);
}
// Brings handles of different types down to plain object pointers, so that they can stand together
// in one list. An empty handle gives null, which the users of those lists test for.
template <typename T>
engine::GameObject* ObjectOf(const engine::Handle<T>& control) {
    if constexpr (std::is_same_v<T, engine::GameObject>) return control.Get();
    else return control.Get() ? control.Get()->gameObject() : nullptr;
}
// Any language other than CHS gets the second name.
std::string ByLanguage(const std::string& chs, const std::string& eng) {
    return LogicMainMenu::instance().mLanguageType == ELangType::CHS ? chs : eng;
}
// The service is an optional callback: when none is installed, the lucky chest counts as off and
// is not called.
bool LuckyChestOn() {
    auto& on = RaceMetaServices::Current().showLuckyChest;
    return on && on();
}
// Every mode other than MissionMode counts as not a mission, and the fill for a win then takes its
// figures from LogicEndless.
bool IsMission() { return LogicGame::instance().pBattleMode() == EBattleMode::MissionMode; }

constexpr float kLabelFadeSeconds = 0.8f;
constexpr float kLabelStartScale = 15.0f;
constexpr float kLabelStagger = 0.5f;
// One delay per doubled figure, in the order coins, fragments, crystals. They match the labels'
// stagger of 0, 1 and 2 times 0.5 s, so each number starts rolling as its label comes in; change
// the two together.
constexpr std::array<float, 3> kDoubleNumberDelays{0.0f, 0.5f, 1.0f};
/// An ad button's energy (nothing sets the button's flag).
constexpr int32_t kAdEnergy = 100;

}  // namespace

std::string UIPFinishMission::RankSprite(int32_t rank) {
    switch (rank) {
        case 1: return "1ST";
        case 2: return "2ND";
        case 3: return "3RD";
        case 4: return "4TH";
        case 5: return "5TH";
        case 6: return "6TH";
        default: return "";
    }
}

// Base 120 with 30 picked up reads "120(+30)"; with nothing picked up it reads "120". The base
// goes first, whereas the Score fields and the parameters of SetScoreDelay put the picked amount
// first.
std::string UIPFinishMission::Figure(uint32_t base, uint32_t picked) {
    std::string text = std::to_string(base);
    if (picked != 0) text += "(+" + std::to_string(picked) + ")";
    return text;
}

// A player with no chest record yet counts as owning 0.
uint32_t UIPFinishMission::OwnedChests() {
    std::shared_ptr<ItemArchiveInfo> record = PlayerArchiveMgr::instance().GetItemArchiveInfo(PlayerArchiveMgr::CHEST_ITEM_ID);
    return record ? record->mCount : 0;
}

void UIPFinishMission::OnCreateChild() {
    // The lucky-chest page passes its chest count while this page lives.
    MetaHooks::Current().mUIPFinishMissionRefrashChestCnt = [](uint32_t chestCnt) {
        // The hook holds no page pointer and looks the page up at each call, so a call that comes
        // after the page is gone finds none and does nothing.
        if (auto* page = UISystem::instance().GetUIPage<UIPFinishMission>()) page->RefrashChestCnt(chestCnt);
    };
    // A path that finds no control leaves an empty handle, and the code that uses the handle has
    // to allow for that.
    auto object = [this](const std::string& path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    auto text = [this](const std::string& path) { return engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(path)); };
    auto image = [this](const std::string& path) { return engine::Handle<engine::Image>(GetChildCtrl<engine::Image>(path)); };
    mBtnContinue = object("BtnContinue");
    mBtnNext = object("BtnNext");
    mBtnReplay = object("BtnReplay");
    mBtnShare = object("BtnShare");
    mBtnUploadEndlessScore = object("BtnUpload");
    // These three are only place marks: PlaceButtons copies their positions onto the buttons of
    // the current mode.
    posLeft = object("PosBtnLeft");
    posMiddle = object("PosBtnMiddle");
    posRight = object("PosBtnRight");
    mImgWinCtrl = object("ItemRoot/CtrWin");
    mImgWin = object("ItemRoot/CtrWin/ImgWin");
    mImgWingL = object("ItemRoot/CtrWin/ImgWingL");
    mImgWingR = object("ItemRoot/CtrWin/ImgWingR");
    mImgFailCtrl = object("ItemRoot/CtrLose");
    mImgLose = object("ItemRoot/CtrLose/ImgLose");
    mRankImg = image("ItemRoot/Rank");
    mCtrStarList = object("ItemRoot/StarList");
    // The children are numbered from 1, so index 0 holds star1.
    for (size_t i = 0; i < mStarList.size(); ++i) mStarList[i] = image("ItemRoot/StarList/star" + std::to_string(i + 1));
    mCtrStarBGList = object("ItemRoot/StarListBackground");
    mCoinCtrl = object("ItemRoot/ImgCoin");
    mTxtCoin = text("ItemRoot/ImgCoin/Num_RankScore");
    mVipImg = object("ItemRoot/ImgCoin/Num_RankScore/VipImage");
    mVipLv = text("ItemRoot/ImgCoin/Num_RankScore/VipImage/TxtVipLevel");
    mLookVipBtn = object("ItemRoot/Btn_LookVip");
    mKillCtrl = object("ItemRoot/ImgKill");
    mTex_Kill = text("ItemRoot/ImgKill/Tex");
    mNum_Kill = text("ItemRoot/ImgKill/Num");
    mCrystalCtrl = object("ItemRoot/ImgCrystal");
    mTex_Crystal = text("ItemRoot/ImgCrystal/Tex");
    mNum_Crystal = text("ItemRoot/ImgCrystal/Num");
    mFragmentCtrl = object("ItemRoot/ImgFragment");
    mTex_Fragment = text("ItemRoot/ImgFragment/Tex");
    mNum_Fragment = text("ItemRoot/ImgFragment/Num");
    mChestCtrl = image("ItemRoot/ImgCheat");
    mTex_Chest = text("ItemRoot/ImgCheat/Tex");
    mNum_Chest = text("ItemRoot/ImgCheat/Num");
    mGoToOpenChest = object("ItemRoot/ImgCheat/Button");
    mDoubleCtrl = object("ItemRoot/ImgDouble");
    mGoToBuyDouble = object("ItemRoot/ImgDouble/Button");
    mDoubleText[0] = image("ItemRoot/ImgCoin/DoubleText/Image");
    mDoubleText[1] = image("ItemRoot/ImgFragment/DoubleText/Image");
    mDoubleText[2] = image("ItemRoot/ImgCrystal/DoubleText/Image");
    mTex_Tishi = object("ItemRoot/Tex_Tishi");
    mTex_Fail = object("ItemRoot/Tex_Fail");
    mFirstPassText = image("ItemRoot/Tex_FirstPassText/Image");
    mTxtUnlockNext = image("ItemRoot/TxtUnlockNextMission/Image/Image");
    mCtrEndlessTitle = object("ItemRoot/EndlessTitle");
    mTxtEndlessWaveCnt = text("ItemRoot/EndlessTitle/WaveCnt");
    // Index k - 1 holds the title of map k, and FillWin relies on this when it picks the title to
    // show.
    for (size_t i = 0; i < mTxtEndlessMapName.size(); ++i)
        mTxtEndlessMapName[i] = object("ItemRoot/EndlessTitle/MapName" + std::to_string(i + 1));
    mTxtEndlessScore = text("ItemRoot/CtrWin/TxtEndlessScore");
    mTxtNewEndlessScoreTip = image("ItemRoot/CtrWin/TxtNewEndlessScore/Image");
    mTxtRaceTime = text("ItemRoot/CtrWin/RaceTime");
    // All of these objects report to UIPointerClick, which tells them apart by pointer. A new
    // button therefore needs an entry in this list and a branch there.
    for (engine::GameObject* go : {mBtnContinue.Get(), mBtnNext.Get(), mBtnUploadEndlessScore.Get(), mBtnReplay.Get(),
                                   mLookVipBtn.Get(), mGoToOpenChest.Get(), mGoToBuyDouble.Get()})
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
    ResetStars();
}

void UIPFinishMission::OnShow() {
    UIPageCore::OnShow();
    // Everything that depends on the result starts hidden, and SetScore turns on only what its
    // case needs. A control added to one of the fills belongs in this list too, or it would be
    // visible before the result arrives.
    for (engine::GameObject* go :
         {ObjectOf(mRankImg), mBtnReplay.Get(), mBtnShare.Get(), mBtnContinue.Get(), mBtnNext.Get(),
          mBtnUploadEndlessScore.Get(), mLookVipBtn.Get(), mTex_Tishi.Get(), ObjectOf(mFirstPassText),
          ObjectOf(mTxtUnlockNext), mVipImg.Get(), mTex_Fail.Get(), mCoinCtrl.Get(), mKillCtrl.Get(), mCrystalCtrl.Get(),
          ObjectOf(mChestCtrl), mFragmentCtrl.Get(), mDoubleCtrl.Get(), ObjectOf(mDoubleText[0]), ObjectOf(mDoubleText[1]),
          ObjectOf(mDoubleText[2]), mImgWin.Get(), mImgWinCtrl.Get(), mImgFailCtrl.Get(), mImgLose.Get(),
          mCtrEndlessTitle.Get(), ObjectOf(mTxtEndlessScore), mCtrStarList.Get(), mCtrStarBGList.Get(),
          ObjectOf(mTxtNewEndlessScoreTip), mImgWingL.Get(), mImgWingR.Get()})
        SetActive(go, false);
    for (const auto* figure : {&mTxtCoin, &mNum_Kill, &mNum_Crystal, &mNum_Chest, &mNum_Fragment}) SetText(*figure, "0");
    // The sound goes by LogicGame's star count, because the win flag only reaches the page with
    // the Score passed to SetScore.
    if (PlaySound* sound = PlaySound::GetPlaySound(pSceneObject(), LogicGame::instance().mStarCnt > 0 ? "Win" : "Lose"))
        sound->Play();
    PlaceButtons();
    // The pictures of the language.
    SetSprite(mFirstPassText, ByLanguage("shoucitongguanjiangli", "shoucitongguanjiangli_ENG"));
    SetSprite(mTxtUnlockNext, ByLanguage("xiayiguanjiesuo", "xiayiguanjiesuo_ENG"));
    SetSprite(mTxtNewEndlessScoreTip, "dinjilu_ENG");
    if (engine::GameObject* vip = mVipImg.Get())
        if (auto* badge = vip->GetComponent<engine::Image>()) badge->SetSprite("VIP_ENG");
    // The scale set here is the resting size of the labels; HaveBuyDoubleCoin reads it back as the
    // end of its scale tween.
    float labelScale = LogicMainMenu::instance().mLanguageType == ELangType::CHS ? DOUBLE_LABEL_SCALE_CHS : 1.0f;
    for (const auto& label : mDoubleText)
        if (engine::GameObject* go = ObjectOf(label)) go->transform()->SetLocalScale({labelScale, labelScale, 1.0f});
}

// From left to right a mission has continue, replay, next, and an endless race has continue,
// upload, replay. In any other mode the buttons stay where the layout put them.
void UIPFinishMission::PlaceButtons() {
    std::array<engine::GameObject*, 3> buttons{};
    switch (LogicGame::instance().pBattleMode()) {
        case EBattleMode::MissionMode: buttons = {mBtnContinue.Get(), mBtnReplay.Get(), mBtnNext.Get()}; break;
        case EBattleMode::EndlessMode: buttons = {mBtnContinue.Get(), mBtnUploadEndlessScore.Get(), mBtnReplay.Get()}; break;
        default: return;
    }
    std::array<engine::GameObject*, 3> places{posLeft.Get(), posMiddle.Get(), posRight.Get()};
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && places[i]) buttons[i]->transform()->SetPosition(places[i]->transform()->Position());
}

void UIPFinishMission::SetScoreDelay(float t, bool ifUnlockNext, bool bWin, uint8_t starCount, int32_t curRank,
                                     uint32_t getCoinCnt, uint32_t getBaseCoinCnt, uint32_t killMonsterCnt,
                                     uint32_t getCrystalCnt, uint32_t getBaseCrystalCnt, uint32_t getChestCnt,
                                     uint32_t getFragmentCnt, uint32_t getBaseFragmentCnt) {
    // The values are matched to the fields by position, and many neighbours share a type, so a
    // swapped pair would compile and show wrong figures. Keep this list in the order of the Score
    // declaration.
    Score score{ifUnlockNext, bWin,          starCount,      curRank,     getCoinCnt,     getBaseCoinCnt,
                killMonsterCnt, getCrystalCnt, getBaseCrystalCnt, getChestCnt, getFragmentCnt, getBaseFragmentCnt};
    StartRoutine(CorSetScore(t, score));
}

// The score is taken by value, because the caller's local is gone by the time the wait ends.
engine::Routine UIPFinishMission::CorSetScore(float t, Score score) {
    co_await engine::WaitForSeconds{t};
    SetScore(score);
}

// The order matters: the side for a win or a defeat is filled first, then FillRewards decides
// whether the chest box stays, and only then can the boxes be centred.
void UIPFinishMission::SetScore(const Score& score) {
    bool mission = IsMission();
    if (score.win) {
        SetActive(mTex_Tishi, false);
        SetActive(mTex_Fail, false);
        SetActive(mCoinCtrl, true);
        SetActive(mCrystalCtrl, true);
        SetActive(mFragmentCtrl, true);
        SetActive(mKillCtrl, false);
        if (LuckyChestOn()) {
            // Shown provisionally; FillRewards hides the box again when the race gave no chest or
            // the player owns none.
            SetActive(mChestCtrl, true);
            SetSprite(mChestCtrl, ByLanguage("宝箱", "宝箱_ENG"));
        }
        SetSprite(mRankImg, RankSprite(score.rank));
        FillWin(mission);
        StartRoutine(CorShowButton(mission ? BUTTON_DELAY_MISSION_WIN : BUTTON_DELAY_OTHER, mission));
        SetActive(mRankImg, true);
        SetActive(mImgWinCtrl, true);
        SetActive(mImgFailCtrl, false);
        if (score.ifUnlockNext && mission) SetActive(mTxtUnlockNext, true);
        const MissionCfg* cfg = LogicGame::instance().pCurMissionCfg();
        // Tested after FillWin, which hides this label for a race that is not a mission. A missing
        // config counts as not endless, so the label can still appear.
        if (LogicGame::instance().pIfFirstPass() && !(cfg && cfg->pIsEndless())) SetActive(mFirstPassText, true);
    } else {
        FillDefeat();
        StartRoutine(CorShowButton(BUTTON_DELAY_OTHER, mission));
    }
    // Runs after a defeat as well: the stars are set and the figures are written into boxes that
    // FillDefeat has hidden.
    FillRewards(score);
    CentreRewardBoxes();
}

void UIPFinishMission::CentreRewardBoxes() {
    // The boxes shown stand in one row, centred on the page, whether the chest box is among them or not.
    constexpr float kPitch = 250.0f;
    std::vector<engine::Transform*> shown;
    // The order of this list is the order on screen from left to right. Only a box's own active
    // flag counts, so after a defeat the list is empty and nothing is moved.
    for (engine::GameObject* box : {mCoinCtrl.Get(), mCrystalCtrl.Get(), mFragmentCtrl.Get(), ObjectOf(mChestCtrl)})
        if (box && box->ActiveSelf()) shown.push_back(box->transform());
    for (size_t i = 0; i < shown.size(); ++i) {
        auto* rect = dynamic_cast<engine::RectTransform*>(shown[i]);
        if (!rect) continue;
        engine::Vector2 at = rect->AnchoredPosition();
        // Three boxes stand at -250, 0 and 250; four stand at -375, -125, 125 and 375. The height
        // of each box is kept. With no box shown the loop does not run, so size() - 1 is never
        // taken from zero.
        at.x = (static_cast<float>(i) - static_cast<float>(shown.size() - 1) * 0.5f) * kPitch;
        rect->SetAnchoredPosition(at);
    }
}

// A mission shows the ribbon and the race time, any other mode the wings, the wave, the map title
// and the score. Each branch also hides the other's controls, as both share the win group.
void UIPFinishMission::FillWin(bool mission) {
    bool newScore = LogicGame::instance().pIfNewScore();
    if (mission) {
        SetActive(mTxtEndlessScore, false);
        SetActive(mCtrEndlessTitle, false);
        SetActive(mImgWingL, false);
        SetActive(mImgWingR, false);
        SetActive(mImgWin, true);
        if (auto* tween = mImgWin.Get() ? mImgWin.Get()->GetComponent<PlayTween>() : nullptr) tween->Play(true);
        // The race's time under the ribbon, as the race's clock stood at the finish.
        std::string seconds;
        // Two decimals, so a finish time of 83.5 reads "83.50 s".
        KivoUtility::NumberFormat::TryFormat(LogicGame::instance().pFinishTime(), "F2", seconds);
        SetText(mTxtRaceTime, seconds + " s");
        SetActive(mTxtRaceTime, true);
        SetActive(mTxtNewEndlessScoreTip, newScore);
        return;
    }
    LogicEndless& endless = LogicEndless::instance();
    for (engine::GameObject* wing : {mImgWingL.Get(), mImgWingR.Get()}) {
        SetActive(wing, true);
        PlayForward(wing);
    }
    SetActive(mTxtRaceTime, false);
    SetActive(mTxtEndlessScore, true);
    SetActive(mCtrEndlessTitle, true);
    SetActive(mFirstPassText, false);
    std::vector<KivoUtility::FormatArg> wave{endless.pCurMonsterWave()};
    SetText(mTxtEndlessWaveCnt, TextSystem::instance().pGameText().GetData("FinishMission.T1.Text",
                                                                         std::span<const KivoUtility::FormatArg>(wave)));
    int32_t map = endless.pSelectedMapId();
    // For map 2 only the second title is shown. An id outside 1 to 3 leaves all three titles as
    // they were, which also keeps the array index in range.
    if (map >= 1 && map <= 3)
        for (int32_t k = 1; k <= 3; ++k) SetActive(mTxtEndlessMapName[static_cast<size_t>(k - 1)], k == map);
    // The text starts from 0 and the counter tween takes it up to the score over
    // ENDLESS_SCORE_SECONDS.
    SetText(mTxtEndlessScore, "0");
    if (engine::GameObject* score = ObjectOf(mTxtEndlessScore))
        UITweenNumberCounter::Begin(score, ENDLESS_SCORE_SECONDS, endless.pCurScore());
    SetActive(mTxtNewEndlessScoreTip, newScore);
}

// Hides the whole win side along with the reward boxes, so SetScore can call it whatever the page
// showed before.
void UIPFinishMission::FillDefeat() {
    for (engine::GameObject* go : {ObjectOf(mRankImg), mTex_Tishi.Get(), mCoinCtrl.Get(), mKillCtrl.Get(),
                                   mCrystalCtrl.Get(), ObjectOf(mChestCtrl), mFragmentCtrl.Get(), ObjectOf(mFirstPassText),
                                   ObjectOf(mTxtUnlockNext), mImgWinCtrl.Get()})
        SetActive(go, false);
    SetActive(mTex_Fail, true);
    SetActive(mImgFailCtrl, true);
    SetActive(mImgLose, true);
    if (auto* tween = mImgLose.Get() ? mImgLose.Get()->GetComponent<PlayTween>() : nullptr) tween->Play(true);
}

void UIPFinishMission::FillRewards(const Score& score) {
    SetActive(mCtrStarList, true);
    SetActive(mCtrStarBGList, true);
    SetStarByRank(score.stars);
    PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    if (LogicVIP::instance().isVIP()) {
        SetActive(mLookVipBtn, false);
        SetText(mVipLv, std::to_string(info ? info->pVIPGrade() : 0));
        SetActive(mVipImg, true);
    } else {
        // A player without VIP is pointed to the VIP page only after a win; a VIP player sees the
        // badge with the grade instead, or grade 0 when there is no player record.
        SetActive(mLookVipBtn, score.win);
        SetActive(mVipImg, false);
    }
    SetText(mTxtCoin, Figure(score.baseCoin, score.coin));
    SetText(mNum_Kill, std::to_string(score.kill));
    SetText(mNum_Crystal, Figure(score.baseCrystal, score.crystal));
    SetActive(mDoubleCtrl, false);
    for (const auto& label : mDoubleText) SetActive(label, false);
    if (score.win) StartRoutine(CorDelayShowAdbtn());
    uint32_t chests = OwnedChests();
    // The box shows the chests owned in all, not those won in this race: one chest won with five
    // owned reads "5". It stays only with the feature on, a win, a chest from this race and at
    // least one still owned.
    if (LuckyChestOn() && score.win && score.chest != 0 && chests != 0)
        SetText(mNum_Chest, std::to_string(chests));
    else
        SetActive(mChestCtrl, false);
    SetText(mNum_Fragment, Figure(score.baseFragment, score.fragment));
    // Started after the full texts are written and given its own copy of the score, so it does not
    // depend on the caller's object.
    if (score.win) StartRoutine(CorCountUpRewards(score));
}

// With starCount 2, indexes 0 and 1 light up and play their tween, and the rest turn grey. 0 greys
// them all, and a count above the number of stars lights every one.
void UIPFinishMission::SetStarByRank(uint8_t starCount) {
    for (size_t i = 0; i < mStarList.size(); ++i) {
        engine::Image* star = mStarList[i].Get();
        if (!star) continue;
        bool lit = i < starCount;
        star->SetMaterial(lit ? "" : GameConfig::GRAY_SHADER_NAME);
        if (lit)
            if (auto* tween = star->gameObject()->GetComponent<PlayTween>()) tween->Play(true);
    }
}

// Runs at creation and at hide, and also clears the labels and VIP marks that a win may have
// turned on.
void UIPFinishMission::ResetStars() {
    for (const auto& handle : mStarList) {
        engine::Image* star = handle.Get();
        if (!star) continue;
        star->SetMaterial(GameConfig::GRAY_SHADER_NAME);
        // The lit effect is the star's first grandchild.
        engine::Transform* t = star->transform();
        if (t->ChildCount() > 0 && t->GetChild(0)->ChildCount() > 0) t->GetChild(0)->GetChild(0)->gameObject()->SetActive(false);
    }
    for (engine::GameObject* go : {ObjectOf(mFirstPassText), ObjectOf(mTxtUnlockNext), mVipImg.Get(), mLookVipBtn.Get()})
        SetActive(go, false);
}

// Continue and replay appear after the delay in every mode, next only in a mission. The doubling
// offer is hidden at the start and comes back through CorDelayShowAdbtn on its own timer.
engine::Routine UIPFinishMission::CorShowButton(float delay, bool mission) {
    SetActive(mDoubleCtrl, false);
    co_await engine::WaitForSeconds{delay};
    for (engine::GameObject* button : {mBtnContinue.Get(), mBtnReplay.Get()}) {
        SetActive(button, true);
        PlayForward(button);
    }
    if (mission) {
        SetActive(mBtnNext, true);
        PlayForward(mBtnNext.Get());
    }
}

// The mode is read now and not when the delay ends, so a later change of mode does not alter which
// buttons come in.
void UIPFinishMission::ShowButtonDelay(float seconds) { StartRoutine(CorShowButton(seconds, IsMission())); }

engine::Routine UIPFinishMission::CorDelayShowAdbtn() {
    co_await engine::WaitForSeconds{DOUBLE_OFFER_DELAY};
    SetActive(mDoubleCtrl, true);
}

void UIPFinishMission::ShowRewardedVideo() {
    AdsMgr* ads = AdsMgr::instance();
    // The answer can come after the page has been deleted, so the callback holds a handle and
    // tests it instead of keeping this.
    engine::Handle<UIPFinishMission> self(this);
    auto answer = [self](EAdRes result) {
        UIPFinishMission* page = self.Get();
        if (!page) return;
        // Anything but Success gives no reward and shows the no-ad tip.
        if (result == EAdRes::Success) page->HaveBuyDoubleCoin();
        else UISystem::pFloatTips().Show_GT("AD.Tips.NoAd");
    };
    // Without an ads manager the same callback is answered at once, so the player sees the tip and
    // the tap is not left without a reply.
    if (!ads) {
        answer(EAdRes::NoAd);
        return;
    }
    ads->ShowRewardedVideo(answer);
}

void UIPFinishMission::HaveBuyDoubleCoin() {
    // Set before anything else, because CorCountUpRewards checks it and stops writing the texts
    // that the doubling routines are about to take over.
    mDoubled = true;
    SetActive(mDoubleCtrl, false);
    std::string label = ByLanguage("shuangbei", "shuangbei_ENG");
    for (size_t i = 0; i < mDoubleText.size(); ++i) {
        engine::Image* image = mDoubleText[i].Get();
        if (!image) continue;
        engine::GameObject* go = image->gameObject();
        go->SetActive(true);
        image->SetSprite(label);
        // The resting scale has to be read before the next line enlarges it 15 times, as it is the
        // target the tween shrinks back to.
        engine::Vector3 end = go->transform()->LocalScale();
        go->transform()->SetLocalScale(end * kLabelStartScale);
        engine::Color tint = image->GetColor();
        tint.a = 0.0f;
        image->SetColor(tint);
        // The labels come in at 0, 0.5 and 1 second, in the array's order of coins, fragments,
        // crystals.
        float delay = static_cast<float>(i) * kLabelStagger;
        if (UITweenAlpha* fade = UITweenerBase::Begin<UITweenAlpha>(go, kLabelFadeSeconds)) {
            fade->from = 0.0f;
            fade->to = 1.0f;
            fade->delay = delay;
            fade->ResetToBeginning(true);
            fade->Play(true);
        }
        if (UITweenScale* scale = UITweenScale::Begin(go, kLabelFadeSeconds, end)) {
            scale->from = end * kLabelStartScale;
            scale->method = UITweenerBase::Method::BackOut;
            scale->delay = delay;
            scale->ResetToBeginning(true);
            scale->Play(true);
        }
    }
    LogicGame& game = LogicGame::instance();
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    // The race's own total is passed, picked plus base, and not twice that. With 30 picked and a
    // base of 120 the call gets 150. This must come before the counters are shifted at the end, or
    // the amount would be 300.
    archive.UpdateCoin(static_cast<int32_t>(game.mCoin + game.mBaseCoinCnt), true);
    archive.UpdateCrystal(static_cast<int32_t>(game.mCrystal + game.mBaseCrystalCnt), true);
    archive.UpdateGunFragment(static_cast<int32_t>(game.mFragment + game.mBaseFragmentCnt), true);
    archive.UpdateChest(static_cast<int32_t>(game.mChest), true);
    engine::GameObject* chestBox = ObjectOf(mChestCtrl);
    // Read again after UpdateChest, so that the box shows the archive's current count and not the
    // one written by FillRewards.
    if (chestBox && chestBox->ActiveSelf() && OwnedChests() != 0) SetText(mNum_Chest, std::to_string(OwnedChests()));
    // The routines receive the figures by value, before the shift below, and work out the doubled
    // end themselves. Started after the shift, they would roll from twice to four times the race's
    // figures.
    StartRoutine(CorPlayDoubleNumbers(mTxtCoin, game.mBaseCoinCnt, game.mCoin, kDoubleNumberDelays[0]));
    StartRoutine(CorPlayDoubleNumbers(mNum_Fragment, game.mBaseFragmentCnt, game.mFragment, kDoubleNumberDelays[1]));
    StartRoutine(CorPlayDoubleNumbers(mNum_Crystal, game.mBaseCrystalCnt, game.mCrystal, kDoubleNumberDelays[2]));
    // Whatever reads the race's figures later sees the doubled race.
    for (uint32_t* counter : {&game.mCoin, &game.mBaseCoinCnt, &game.mFragment, &game.mBaseFragmentCnt, &game.mCrystal,
                              &game.mBaseCrystalCnt, &game.mChest})
        *counter <<= 1;
}

void UIPFinishMission::ShowCount(const engine::Handle<engine::Text>& txt, uint32_t fromBase, uint32_t fromPicked, uint32_t toBase,
                                 uint32_t toPicked, bool withPicked, float k) {
    auto step = [k](uint32_t from, uint32_t to) {
        // Rounds up, so going from 0 to 25 at k = 0.5 gives 12.5 and shows 13. The cast to float
        // comes before the subtraction, so a target below the start cannot wrap around as
        // unsigned.
        return static_cast<uint32_t>(std::ceil(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * k));
    };
    std::string text = std::to_string(step(fromBase, toBase));
    // The bracket depends on the caller's flag and not on the current value, so the text does not
    // change shape while the number is still 0.
    if (withPicked) text += "(+" + std::to_string(step(fromPicked, toPicked)) + ")";
    SetText(txt, text);
}

engine::Routine UIPFinishMission::CorPlayDoubleNumbers(engine::Handle<engine::Text> txt, uint32_t baseNum, uint32_t num,
                                                       float delay) {
    co_await engine::WaitForSeconds{delay};
    // Played after the wait, so each of the three figures has its own sound as it starts to roll.
    RaceAudio::Current().PlayGameSound("Bianxing");
    for (float t = 0.0f; t < DOUBLE_NUMBER_SECONDS; t += engine::Time::DeltaTime()) {
        // Base 40 with 10 picked runs from "40(+10)" to "80(+20)"; halfway through it reads
        // "60(+15)".
        ShowCount(txt, baseNum, num, baseNum * 2, num * 2, num > 0, std::clamp(t / DOUBLE_NUMBER_SECONDS, 0.0f, 1.0f));
        co_await engine::WaitNextFrame{};
    }
    // The loop ends on elapsed time and may stop short of the full value, so the end state is
    // written once more with k = 1.
    ShowCount(txt, baseNum, num, baseNum * 2, num * 2, num > 0, 1.0f);
}

engine::Routine UIPFinishMission::CorCountUpRewards(Score score) {
    // The figures were written in full at the fill; they roll up to them from 0 and end on the same text.
    const std::array<std::tuple<engine::Handle<engine::Text>, uint32_t, uint32_t>, 3> figures{
        std::tuple{mTxtCoin, score.baseCoin, score.coin}, std::tuple{mNum_Crystal, score.baseCrystal, score.crystal},
        std::tuple{mNum_Fragment, score.baseFragment, score.fragment}};
    for (float t = 0.0f; t <= REWARD_COUNT_SECONDS; t += engine::Time::DeltaTime()) {
        // Checked on every frame: once the reward is doubled, CorPlayDoubleNumbers writes to the
        // same texts, and the two would overwrite each other.
        if (mDoubled) co_return;
        float k = std::min(t / REWARD_COUNT_SECONDS, 1.0f);
        for (const auto& [txt, base, picked] : figures) ShowCount(txt, 0, 0, base, picked, picked != 0, k);
        co_await engine::WaitNextFrame{};
    }
    // The doubling can also arrive during the last wait of the loop, and the plain figures must
    // not replace the doubled ones then.
    if (mDoubled) co_return;
    for (const auto& [txt, base, picked] : figures) SetText(txt, Figure(base, picked));
}

// Changes only the number; whether the box is visible stays as FillRewards decided.
void UIPFinishMission::RefrashChestCnt(uint32_t chestCnt) {
    if (LuckyChestOn()) SetText(mNum_Chest, std::to_string(chestCnt));
}

void UIPFinishMission::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // A control absent from the page has a null handle, so a null click would otherwise match the
    // first such button in the chain.
    if (!clicked) return;
    bool mission = IsMission();
    if (clicked == mBtnContinue.Get()) {
        HideAndLeave(false);
    } else if (clicked == mBtnNext.Get()) {
        if (!mission) return;
        LogicGame& game = LogicGame::instance();
        // The next mission is the current id plus one, so 12 leads to 13. Without a current
        // mission the result is 0, which stands for none.
        uint32_t next = game.mCurMissionInfo ? game.mCurMissionInfo->mItemId + 1 : 0;
        // After the last configured mission there is no entry for the next id; the page then
        // leaves for the menu without choosing one.
        if (next != 0 && ItemSystem::instance().pMissionCfgMgr().GetData(next))
            LogicMissionChoose::instance().pGotoNextMissioinId(next);
        HideAndLeave(false);
    } else if (clicked == mBtnUploadEndlessScore.Get()) {
        if (!mission) LogicEndless::instance().BeginUploadScore();
    } else if (clicked == mBtnReplay.Get()) {
        Replay();
    } else if (clicked == mLookVipBtn.Get()) {
        if (UIPageCore* vip = UISystem::instance().CreateAndGetUIPage("QyxUI/Page/", "UIPVipIntroduction")) vip->AnimationShow();
    } else if (clicked == mGoToOpenChest.Get()) {
        LogicLuckyChest::instance().ShowLuckyChestPage();
    } else if (clicked == mGoToBuyDouble.Get()) {
        ShowRewardedVideo();
    }
}

// The price depends on the mission's config and not on the battle mode: energy for a mission or a
// missing config, one ticket for an endless map. It is taken before the page leaves, and when the
// player cannot pay, the page stays open under the purchase prompt.
void UIPFinishMission::Replay() {
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    const MissionCfg* cfg = LogicGame::instance().pCurMissionCfg();
    if (!(cfg && cfg->pIsEndless())) {
        // The comparison is strict: a balance exactly equal to REPLAY_ENERGY_NEED leads to the
        // purchase dialog. The amount spent is a constant of its own.
        if (archive.GetEnergy() > REPLAY_ENERGY_NEED) {
            archive.UpdateEnergy(-REPLAY_ENERGY, true);
            HideAndLeave(true);
            return;
        }
        auto& texts = TextSystem::instance().pGameText();
        // The dialog gets this page and the BuyEnergy id, the same id that OnSysMsgDlg tests when
        // the answer arrives.
        UIPSysMsgDlg::ShowBuy(this, texts.GetData("Energy.Buy.Buy"), texts.GetData("Energy.Buy.Desc_1"), EPayType::Diamond,
                              ENERGY_PRICE_DIAMONDS, texts.GetData("Common.Buy"), MsgID::BuyEnergy);
        return;
    }
    if (archive.GetEndlessTicket() >= 1) {
        archive.UpdateEndlessTicket(-1, true);
        HideAndLeave(true);
        return;
    }
    LogicEndless::instance().ShowBuyTicketPage("EndlessTicketNotEnoughTip.Buy.Desc");
}

// Both ways out share the hide animation and the input block; only the callback at the end of the
// block differs. Any replay cost has been taken before this call.
void UIPFinishMission::HideAndLeave(bool restart) {
    AnimationHide();
    // The page is deleted when it hides; what follows the block needs nothing of it.
    UISystem::pUIBlockOP().Begin(LEAVE_BLOCK_SECONDS, restart ? &UIPFinishMission::OnBlockOPFinishToRestart
                                                              : &UIPFinishMission::OnBlockOPFinishToMenu);
}

void UIPFinishMission::OnBlockOPFinishToMenu(const std::any&) {
    // The race HUD is hidden only on the way to the menu; the restart callback leaves it alone.
    if (auto* hud = UISystem::instance().GetUIPage<UIPRaceMenu>()) hud->Hide();
    LogicGame& game = LogicGame::instance();
    const MissionCfg* cfg = game.pCurMissionCfg();
    // Worked out before DoDestroy, so that the config is not read after the race has been torn
    // down. The copied flag then picks the choose screen to return to.
    bool endless = cfg && cfg->pIsEndless();
    game.DoDestroy();
    GameStateMgr::instance().ChangeToGameState(endless ? "GSEndlessChoose" : "GSMissionChoose", "UIMainScene");
}

void UIPFinishMission::OnBlockOPFinishToRestart(const std::any&) { LogicGame::instance().RestartGame(); }

// Both buy buttons start the purchase, and any other button just closes the matter. The escape
// lock is released for every message and answer, so a cancelled dialog does not leave it on.
bool UIPFinishMission::OnSysMsgDlg(UIPageCore*, int32_t msgID, int32_t btnID, const std::any&) {
    if (msgID == MsgID::BuyEnergy && (btnID == ESysMsgDlgBtn::BUY || btnID == ESysMsgDlgBtn::BUY_1))
        LogicEnergy::instance().RequestBuyEnergy();
    if (MainObj* main = MainObj::instance()) main->pDoNotEscape(false);
    return true;
}

void UIPFinishMission::CallBackAd(const std::string& message) {
    if (message != "AdClosed") return;
    // Done before the flag is tested, so the sound comes back after any closed ad, whichever
    // button started it.
    PlayerArchiveMgr::instance().LiftSoundBlockAfterAd();
    if (!mWasClickAdBtn) return;
    PlayerArchiveMgr::instance().UpdateItem(PlayerArchiveMgr::ENERGY_ITEM_ID, kAdEnergy, true);
    UISystem::pFloatTips().Show_GT("GetAward.Energy.Title");
    RaceAudio::Current().PlayGameSound("Character/GetReward");
    mWasClickAdBtn = false;
}

void UIPFinishMission::OnHide() {
    UIPageCore::OnHide();
    ResetStars();
    // Comes last because the page is deleted by this call; no member may be touched after it.
    UISystem::instance().DeleteUIPage(this);
}
