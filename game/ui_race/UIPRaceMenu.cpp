/*
 * Builds the race HUD page and keeps it current. OnCreateChild turns child paths into handles,
 * hooks up the input listeners, sets the start texts and then hands the page to LogicGame; OnShow
 * lays it out for the race mode. After that, values flow in through the Refresh methods, while
 * input flows out: the touch zones set two held flags that OnTick turns into a steering axis, and
 * clicks pass through UIPointerClick to the race logic and the player archive. The short-lived
 * signs belong to the same class and share its handles, with OnTick stepping the pet bubble,
 * pick-up tip and defence mark once the race has started.
 */
#include "ui_race/UIPRaceMenu.h"

#include <algorithm>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/MissionCfg.h"
#include "engine/math/Mathf.h"
#include "foundation/NumberFormat.h"
#include "foundation/TextSystem.h"
#include "app/menu/LogicMainMenu.h"
#include "race/LogicGame.h"
#include "race/NPC.h"
#include "ui/EventClickListener.h"
#include "ui/EventPointerDownListener.h"
#include "ui/EventPointerUpListener.h"
#include "ui/PlayTween.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui/UITweenNumberCounter.h"
#include "meta/LogicGiftSystem.h"
#include "ui_race/UIPMissionPause.h"

KIVO_REGISTER_PAGE(UIPRaceMenu);

namespace {

// Looked up on whichever limit-time text the mode uses, so each of the two texts needs a tween of
// this name to show the warning.
constexpr const char* kLimitWarningTween = "Warning";

/// t with two decimals and " s".
std::string Seconds(float t) {
    std::string text;
    // A t of 9.5 becomes "9.50 s".
    KivoUtility::NumberFormat::TryFormat(t, "F2", text);
    return text + " s";
}

// A missing control gives a null object, so a handle's Get() can be passed straight in.
engine::GameObject* ObjectOf(engine::Component* control) { return control ? control->gameObject() : nullptr; }

// A missing text drops the value quietly; the refresh methods lean on this instead of testing
// their handles.
void SetText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void UIPRaceMenu::SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Goes through ObjectOf, so a null control ends as a null object, which the overload above
// ignores.
void UIPRaceMenu::SetActive(engine::Component* control, bool active) { SetActive(ObjectOf(control), active); }

// The order matters: handles first, since the listeners and start texts use them, and the
// hand-over to LogicGame last, when the controls are bound and reset.
void UIPRaceMenu::OnCreateChild() {
    // A path that finds nothing gives an empty handle, not an error; the code using it has to cope
    // with null.
    auto object = [this](const char* path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    auto image = [this](const char* path) { return engine::Handle<engine::Image>(GetChildCtrl<engine::Image>(path)); };
    auto text = [this](const char* path) { return engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(path)); };
    auto rect = [this](const char* path) { return engine::Handle<engine::RectTransform>(GetChildCtrl(path)); };

    // The hint pictures and the touch zones are separate objects: UIPointerDown hides the hints
    // while the zones go on taking touches.
    mImgLTip = image("ImgL");
    mImgRTip = image("ImgR");
    mImgLTouch = object("ImgLTouch");
    mImgRTouch = object("ImgRTouch");
    mImgCtrMode = image("ImgCtrMode");
    mBtnN2o = object("BtnN2O");
    mNo2Cnt = text("BtnN2O/ItemCnt/Text");
    mBtnMafengwo = object("BtnMafengwo");
    mMafengwoCnt = text("BtnMafengwo/ItemCnt/Text");
    mBtnYinshen = object("BtnYinshen");
    mYinshenCnt = text("BtnYinshen/ItemCnt/Text");
    mBtnHudun = object("BtnHudun");
    mHudunCnt = text("BtnHudun/ItemCnt/Text");
    mBtnPause = object("BtnPause");
    mPropItem = image("PropBtn/prop");
    mEndlessScoreCtrl = rect("EndlessScore");
    mTxtEndlessScore = text("EndlessScore/TxtEndlessScore");
    mTxtCoin = text("ImgCoinBg/TxtCoin");
    mTxtSpeed = text("ImgSpeedBg/TxtSpeed");
    mTimeUnit = rect("TimeUnit");
    mTxtLapTime = text("TimeUnit/TxtLapTime");
    mTxtRaceMode = text("TimeUnit/TxtRaceMode");
    mCtrRaceProgress = rect("RaceProgress");
    mImgTimeBg = image("RaceProgress/ImgTimeBg");
    mTxtTime = text("RaceProgress/TxtTime");
    // Img0 is the player's flag and Img1 to Img5 are AI flags 1 to 5, the numbering that
    // ShowRaceProgress and RefreshRaceProgress count on.
    mHostFlag = image("RaceProgress/ImgBg/Rect/Img0");
    mAIFlag1 = image("RaceProgress/ImgBg/Rect/Img1");
    mAIFlag2 = image("RaceProgress/ImgBg/Rect/Img2");
    mAIFlag3 = image("RaceProgress/ImgBg/Rect/Img3");
    mAIFlag4 = image("RaceProgress/ImgBg/Rect/Img4");
    mAIFlag5 = image("RaceProgress/ImgBg/Rect/Img5");
    mTxtLimitTime = text("RaceProgress/TxtLimitTime");
    // Unlike mTxtLimitTime this one sits outside the RaceProgress panel, so it can show in
    // TaoTaiSaiMode, where OnShow hides that panel.
    mTxtLimitTimeTaotaisai = text("TxtLimitTime");
    mTxtRanking = text("TxtRanking");
    mTxtLap = text("TxtLap");
    mImgJLDS = image("ImgDisFromMatch");
    mTxtJLDS = text("ImgDisFromMatch/TxtDis");
    BindTipControls();

    // The listeners keep a plain this, so they must not fire after the page is gone; they sit on
    // the page's own controls.
    auto onClick = [this](engine::GameObject* go) {
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
    };
    // Steering needs to know how long a zone is held, so the zones get separate down and up
    // handlers and no click.
    for (engine::GameObject* zone : {mImgLTouch.Get(), mImgRTouch.Get()}) {
        if (auto* down = EventPointerDownListener::Get(zone))
            down->onPointerDown = [this](engine::PointerEventData& data, engine::GameObject* go) { UIPointerDown(data, go); };
        if (auto* up = EventPointerUpListener::Get(zone))
            up->onPointerUp = [this](engine::PointerEventData& data, engine::GameObject* go) { UIPointerUp(data, go); };
    }
    // One handler serves all seven; UIPointerClick tells them apart by comparing objects. The mode
    // switch and the prop item are held as images, hence ObjectOf.
    for (engine::GameObject* go : {ObjectOf(mImgCtrMode.Get()), mBtnN2o.Get(), mBtnMafengwo.Get(), mBtnYinshen.Get(),
                                   mBtnHudun.Get(), mBtnPause.Get(), ObjectOf(mPropItem.Get())})
        onClick(go);

    // The active state of this image also means "there is a prop to use": UsePropBoxItem refuses
    // while it is off, and RefreshPropUI turns it on.
    SetActive(mPropItem.Get(), false);
    SetActive(mEndlessScoreCtrl.Get(), false);
    SetText(mTxtCoin.Get(), "0");
    SetText(mTxtSpeed.Get(), "0");
    SetText(mTxtLapTime.Get(), "0 s");
    SetActive(mCtrRaceProgress.Get(), false);
    SetText(mTxtTime.Get(), "0 s");
    // Both limit-time texts start hidden; RefreshLimitTimeUI shows the right one when the first
    // value arrives, so modes without a limit never show either.
    SetActive(mTxtLimitTime.Get(), false);
    SetActive(mTxtLimitTimeTaotaisai.Get(), false);
    SetText(mTxtRanking.Get(), "-  -");
    SetText(mTxtLap.Get(), "0   -");
    SetActive(mImgJLDS.Get(), false);
    SetText(mTxtJLDS.Get(), "0");

    // The race finds its HUD here for as long as the page lives.
    mSelf = std::shared_ptr<IRaceMenu>(static_cast<IRaceMenu*>(this), [](IRaceMenu*) {});
    LogicGame::instance().mUIPage = mSelf;
}

void UIPRaceMenu::OnComponentDestroy() {
    // Reset before the base class tears the page down, so the race can no longer reach the HUD
    // through its reference by then.
    mSelf.reset();
    UIPageCore::OnComponentDestroy();
}

// Clears what an earlier showing may have left, then picks the layout. LogicGame's race mode and
// current mission must be set before the page is shown, since both are read here and not watched
// afterwards.
void UIPRaceMenu::OnShow() {
    UIPageCore::OnShow();
    SetActive(mImgLastRound.Get(), false);
    // ShowNextTaoTai skips a countdown number equal to this one. Zero lets the first number of a
    // new race through even if the last race ended on the same one.
    mProDaoshuTi = 0;

    LogicGame& game = LogicGame::instance();
    const MissionCfg* mission = game.pCurMissionCfg();
    // With no current mission the page counts as not endless and the score stays hidden.
    bool endless = mission && mission->pIsEndless();
    SetActive(mEndlessScoreCtrl.Get(), endless);
    if (endless) SetText(mTxtEndlessScore.Get(), "0");
    // The lap time and the mode name are kept up to date but never shown.
    SetActive(mTimeUnit.Get(), false);
    RefreshPropCnt();

    // Sets the panel, the race time and the match distance in each branch, so nothing from the
    // layout of an earlier mode survives.
    switch (game.mRaceMode) {
        // A duel: one AI flag beside the player's, and the distance in place of the time.
        case ERaceMode::DuiKangSaiMode:
            ShowRaceProgress(1);
            HideRaceTime();
            ShowDisFromMatch();
            break;
        case ERaceMode::JingSuSaiMode:
            ShowRaceProgress(5);
            ShowRaceTime();
            HideDisFromMatch();
            break;
        // Only the player's flag runs here. The time background stays without the running time,
        // because RefreshLimitTimeUI turns on the limit time in the same panel.
        case ERaceMode::XianShiSaiMode:
            ShowRaceProgress(0);
            SetActive(mImgTimeBg.Get(), true);
            SetActive(mTxtTime.Get(), false);
            HideDisFromMatch();
            break;
        // TaoTaiSaiMode lands here too; its limit time is the text outside the panel and is not
        // affected by hiding it.
        default:
            HideRaceProgress();
            HideRaceTime();
            HideDisFromMatch();
            break;
    }
}

// Layout.

void UIPRaceMenu::ShowRaceProgress(int32_t aiCnt) {
    SetActive(mCtrRaceProgress.Get(), true);
    // All five go on first and the surplus off afterwards, so a larger count after a smaller one
    // brings flags back.
    engine::Image* flags[] = {mAIFlag1.Get(), mAIFlag2.Get(), mAIFlag3.Get(), mAIFlag4.Get(), mAIFlag5.Get()};
    for (int32_t k = 0; k < 5; ++k) SetActive(flags[k], true);
    // From flag 5 down to aiCnt + 1; a negative count hides none.
    if (aiCnt < 0) return;
    // With aiCnt 1, k runs 5, 4, 3, 2 and hides flags[4] to flags[1], leaving flag 1. A count of 0
    // hides all five, 5 or more hides none.
    for (int32_t k = 5; k > aiCnt; --k) SetActive(flags[k - 1], false);
}

void UIPRaceMenu::HideRaceProgress() { SetActive(mCtrRaceProgress.Get(), false); }

void UIPRaceMenu::ShowRaceTime() {
    SetActive(mImgTimeBg.Get(), true);
    SetActive(mTxtTime.Get(), true);
}

void UIPRaceMenu::HideRaceTime() {
    SetActive(mImgTimeBg.Get(), false);
    SetActive(mTxtTime.Get(), false);
}

void UIPRaceMenu::ShowDisFromMatch() {
    SetActive(mImgJLDS.Get(), true);
    // The picture is chosen at each showing, so a language changed since the last one takes effect
    // here.
    if (engine::Image* img = mImgJLDS.Get()) img->SetSprite(ByLanguage("jlds", "jlds_ENG"));
}

void UIPRaceMenu::HideDisFromMatch() { SetActive(mImgJLDS.Get(), false); }

std::string UIPRaceMenu::ByLanguage(const std::string& chs, const std::string& eng) {
    return LogicMainMenu::instance().mLanguageType == ELangType::CHS ? chs : eng;
}

// Counters.

void UIPRaceMenu::RefreshSpeedUI(int32_t speed) { SetText(mTxtSpeed.Get(), std::to_string(speed)); }

void UIPRaceMenu::RefreshCoinUI(int32_t coin) { SetText(mTxtCoin.Get(), std::to_string(coin)); }

void UIPRaceMenu::RefreshTimeUI(float t) { SetText(mTxtTime.Get(), Seconds(t)); }

void UIPRaceMenu::RefreshLapTimeUI(float t) { SetText(mTxtLapTime.Get(), Seconds(t)); }

void UIPRaceMenu::RefreshRankingUI(int32_t topPos, int32_t allCnt) {
    // Place 2 of 6 reads "2  6", in the same form as the "-  -" shown before the first ranking.
    SetText(mTxtRanking.Get(), std::to_string(topPos) + "  " + std::to_string(allCnt));
}

// SetLapTotalCntAndUI has to come first: it makes the suffix, and until then only the bare lap
// number appears. Lap 2 of 3 reads "2  3".
void UIPRaceMenu::RefreshLapCntUI(int32_t lap) { SetText(mTxtLap.Get(), std::to_string(lap) + mTotalLapCntStr); }

void UIPRaceMenu::SetLapTotalCntAndUI(int32_t totalLap, ERaceMode raceMode) {
    // The blanks are part of the stored suffix. A total of 3 gives "  3" and the text "0  3"; zero
    // or less means no fixed total and gives "0  -".
    mTotalLapCntStr = totalLap <= 0 ? "  -" : "  " + std::to_string(totalLap);
    SetText(mTxtLap.Get(), "0" + mTotalLapCntStr);
    // Serves JingSuSaiMode and also stands in for a mode without a case below.
    const char* key = "Mission.JingSuSai.Text";
    switch (raceMode) {
        case ERaceMode::TaoTaiSaiMode: key = "Mission.TaoTaiSai.Text"; break;
        case ERaceMode::DuiKangSaiMode: key = "Mission.DuiKangSai.Text"; break;
        case ERaceMode::XianShiSaiMode: key = "Mission.XianShiSai.Text"; break;
        case ERaceMode::TiaoZhanSaiMode: key = "Mission.TiaoZhanSai.Text"; break;
        default: break;
    }
    SetText(mTxtRaceMode.Get(), TextSystem::instance().pGameText().GetData(key));
}

// Two modes have a limit time, each with its own text; in other modes the call returns without
// touching anything.
void UIPRaceMenu::RefreshLimitTimeUI(float t) {
    engine::Text* text = nullptr;
    switch (LogicGame::instance().mRaceMode) {
        case ERaceMode::TaoTaiSaiMode: text = mTxtLimitTimeTaotaisai.Get(); break;
        case ERaceMode::XianShiSaiMode: text = mTxtLimitTime.Get(); break;
        default: return;
    }
    if (!text) return;
    if (!text->gameObject()->ActiveSelf()) text->gameObject()->SetActive(true);
    text->SetText(Seconds(t));
    // The warning follows the value, not the rounded text.
    PlayTween* warning = PlayTween::GetPlayTween(text->gameObject(), kLimitWarningTween);
    if (!warning) return;
    // At 9.996 the text already reads "10.00 s", yet the warning runs. The IsPlaying tests keep
    // repeated calls from restarting the tween, and a time that climbs back to 10 or more stops
    // it.
    if (t < 10.0f && !warning->IsPlaying()) warning->Play(true);
    else if (t >= 10.0f && warning->IsPlaying()) warning->Stop();
}

// Takes value as a fraction of the parent's width and puts the flag's left edge there, keeping the
// flag's own width. On a track 400 wide, 0.5 gives an inset of 200. The value is not clamped, so
// at 1 the flag begins where the track ends.
void UIPRaceMenu::PlaceFlag(engine::Image* flag, float value) {
    if (!flag) return;
    auto* rt = dynamic_cast<engine::RectTransform*>(flag->transform());
    engine::RectTransform* parent = rt ? rt->ParentRect() : nullptr;
    if (!parent) return;
    rt->SetInsetAndSizeFromParentEdge(engine::RectTransform::Edge::Left, value * parent->GetRect().width, rt->GetRect().width);
}

void UIPRaceMenu::RefreshRaceProgress(float host, float ai1, float ai2, float ai3, float ai4, float ai5) {
    PlaceFlag(mHostFlag.Get(), host);
    PlaceFlag(mAIFlag1.Get(), ai1);
    PlaceFlag(mAIFlag2.Get(), ai2);
    PlaceFlag(mAIFlag3.Get(), ai3);
    PlaceFlag(mAIFlag4.Get(), ai4);
    PlaceFlag(mAIFlag5.Get(), ai5);
}

// The shorter overloads leave the other flags where they stand, so they suit layouts where
// ShowRaceProgress has hidden those.
void UIPRaceMenu::RefreshRaceProgress(float host, float ai1) {
    PlaceFlag(mHostFlag.Get(), host);
    PlaceFlag(mAIFlag1.Get(), ai1);
}

void UIPRaceMenu::RefreshRaceProgress(float host) { PlaceFlag(mHostFlag.Get(), host); }

void UIPRaceMenu::RefreshDisFromMatchUI(float dis) {
    engine::Text* text = mTxtJLDS.Get();
    if (!text) return;
    // Halves round away from zero: 12.5 shows 13 and -12.5 shows -13. The colour below goes by the
    // unrounded value, so -0.4 shows "0" in red.
    text->SetText(std::to_string(static_cast<int32_t>(std::lround(dis))));
    // The colour changes only when the sign does.
    if (mIsJLDSTxtColorRed && dis >= 0.0f) {
        text->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
        mIsJLDSTxtColorRed = false;
    } else if (!mIsJLDSTxtColorRed && dis < 0.0f) {
        text->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
        mIsJLDSTxtColorRed = true;
    }
}

void UIPRaceMenu::setmxtEndlessScore(uint32_t totalScore) {
    // Ignored until the race has started, so the "0" from OnShow stands till then. The total goes
    // to a number counter on the text instead of through SetText.
    if (!LogicGame::instance().mStartRace || !mTxtEndlessScore) return;
    if (UITweenNumberCounter* counter = UITweenNumberCounter::Begin(mTxtEndlessScore->gameObject(), 0.2f, totalScore))
        counter->PlayForward();
}

void UIPRaceMenu::RefreshPropCnt() {
    auto count = [](uint32_t itemId) {
        std::shared_ptr<ItemArchiveInfo> record = PlayerArchiveMgr::instance().GetItemArchiveInfo(itemId);
        // An item without an archive record counts as 0, the same reading UsePowerUp has.
        return std::to_string(record ? record->mCount : 0u);
    };
    SetText(mNo2Cnt.Get(), count(PlayerArchiveMgr::RACE_NO2_ITEM_ID));
    SetText(mMafengwoCnt.Get(), count(PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID));
    SetText(mYinshenCnt.Get(), count(PlayerArchiveMgr::RACE_YINSHEN_ITEM_ID));
    SetText(mHudunCnt.Get(), count(PlayerArchiveMgr::RACE_HUDUN_ITEM_ID));
}

// Control mode and steering.

void UIPRaceMenu::ChangeCtrMode(int32_t mode) {
    // Pass 0 for tilt or 1 for touch. Any non-zero value brings up the touch layout, but OnTick
    // steers by the zones only when the mode is exactly 1.
    if (engine::Image* img = mImgCtrMode.Get()) img->SetSprite(mode != 0 ? "touch" : "gravity");
    LogicGame::SetCtrMode(mode);
    bool touch = mode != 0;
    // Switching to touch also brings back the hints that an earlier touch had hidden.
    SetActive(mImgLTip.Get(), touch);
    SetActive(mImgRTip.Get(), touch);
    SetActive(mImgLTouch.Get(), touch);
    SetActive(mImgRTouch.Get(), touch);
    UIFloatTips& tips = UISystem::pFloatTips();
    tips.PopAllTips();
    tips.Show_GT(touch ? "Touch.Desc" : "Gravity.Desc");
}

void UIPRaceMenu::OnTick(float deltaTime) {
    LogicGame& game = LogicGame::instance();
    if (LogicGame::GetCtrMode() == 1) {
        // Starts from the axis the game holds, so a held zone builds up over frames. At 0.02 s per
        // frame each tick adds 0.09, and the limit of 1.1 is reached after about a quarter of a
        // second.
        float axis = game.pAxisH();
        if (mLDown) axis -= TOUCH_AXIS_SPEED * deltaTime;
        if (mRDown) axis += TOUCH_AXIS_SPEED * deltaTime;
        // Letting go of both zones straightens up at once, with no easing. Holding both cancels
        // out and keeps the axis where it is.
        if (!mLDown && !mRDown) axis = 0.0f;
        // Keeps the value before clamping; the game gets the clamped one.
        mTempAxisH = axis;
        game.pAxisH(engine::Mathf::Clamp(axis, -TOUCH_AXIS_MAX, TOUCH_AXIS_MAX));
    }
    // Until the start the tips neither move nor run down their time.
    if (game.mStartRace) {
        UpdatePetSkillTip(deltaTime);
        UpdatePropTips(deltaTime);
        UpdateDefenseTips(deltaTime);
    }
}

void UIPRaceMenu::UIPointerDown(engine::PointerEventData&, engine::GameObject* touched) {
    if (!touched) return;
    if (touched == mImgLTouch.Get()) mLDown = true;
    else if (touched == mImgRTouch.Get()) mRDown = true;
    else return;
    // Touching either zone hides both hints; they stay hidden until ChangeCtrMode selects touch
    // again. Other objects returned above.
    for (engine::Image* hint : {mImgLTip.Get(), mImgRTip.Get()})
        if (hint && hint->gameObject()->ActiveSelf()) hint->gameObject()->SetActive(false);
}

// Each zone clears its own flag, so releasing one side while the other is held keeps steering to
// the held side.
void UIPRaceMenu::UIPointerUp(engine::PointerEventData&, engine::GameObject* touched) {
    if (!touched) return;
    if (touched == mImgLTouch.Get()) mLDown = false;
    else if (touched == mImgRTouch.Get()) mRDown = false;
}

// Buttons.

void UIPRaceMenu::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // The checks narrow step by step: the mode switch works at any time, pause needs a started
    // race, and the power-ups also need one that is not paused. A new button belongs behind the
    // check it needs.
    if (!clicked) return;
    LogicGame& game = LogicGame::instance();
    if (clicked == ObjectOf(mImgCtrMode.Get())) {
        // Allowed before the start too; kept for the next race without a flush.
        ChangeCtrMode(LogicGame::GetCtrMode() == 0 ? 1 : 0);
        if (PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo()) {
            // Read back from LogicGame after the change, so the archive stores the mode actually
            // in force.
            info->pCtrlModeVal(LogicGame::GetCtrMode());
            PlayerArchiveMgr::instance().SaveCtrlMode(false);
        }
        return;
    }
    if (!game.mStartRace) return;
    if (clicked == mBtnPause.Get()) {
        game.PauseGame(true);
        if (auto* pause = UISystem::instance().CreateAndGetUIPage<UIPMissionPause>("QyxUI/Page/")) pause->AnimationShow();
        return;
    }
    // The power-ups act on a running race only: a paused one would take the prop and do nothing.
    if (game.mPause) return;
    if (clicked == mBtnN2o.Get()) {
        UsePowerUp(PlayerArchiveMgr::RACE_NO2_ITEM_ID, mNo2Cnt.Get(), EComboAction::UseNo2);
    } else if (clicked == mBtnYinshen.Get()) {
        UsePowerUp(PlayerArchiveMgr::RACE_YINSHEN_ITEM_ID, mYinshenCnt.Get(), EComboAction::UseYinShen);
    } else if (clicked == mBtnHudun.Get()) {
        UsePowerUp(PlayerArchiveMgr::RACE_HUDUN_ITEM_ID, mHudunCnt.Get(), EComboAction::UseHuDun);
    } else if (clicked == mBtnMafengwo.Get()) {
        UsePowerUp(PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID, mMafengwoCnt.Get(), EComboAction::UseMaFengWo);
    } else if (clicked == ObjectOf(mPropItem.Get())) {
        // A click that used nothing yields id 0, for which ShowUsePropTips shows no tip.
        ShowUsePropTips(UsePropBoxItem());
    }
}

void UIPRaceMenu::UsePowerUp(uint32_t propId, engine::Text* countText, EComboAction combo) {
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    std::shared_ptr<ItemArchiveInfo> record = archive.GetItemArchiveInfo(propId);
    LogicGame& game = LogicGame::instance();
    if (!record || record->mCount == 0) {
        // None left: offer the prop pack; closing it resumes the race.
        LogicGiftSystem::instance().ShowGiftPage(EGiftID::Prop, EGiftID::None);
        game.PauseGame(true);
        return;
    }
    // The prop is paid for before its effect starts; if the archive refuses the change, nothing is
    // triggered and the count on the button stays.
    if (!archive.UpdateItem(propId, -1, true)) return;
    switch (propId) {
        case PlayerArchiveMgr::RACE_NO2_ITEM_ID: game.TriggerSpeedUp(); break;
        case PlayerArchiveMgr::RACE_YINSHEN_ITEM_ID: game.TriggerInvisible(INVISIBLE_SECONDS); break;
        case PlayerArchiveMgr::RACE_HUDUN_ITEM_ID:
            // Using the shield from its button answers the alert, so the alert ends here.
            StopHundunBtnTipAnim();
            game.TriggerInvincible();
            break;
        case PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID: game.TriggerMafengwo(); break;
        default: break;
    }
    // Fetched again because the update may have changed or removed the record; a missing one shows
    // as 0.
    record = archive.GetItemArchiveInfo(propId);
    SetText(countText, std::to_string(record ? record->mCount : 0u));
    game.RunComboAction(combo);
    ShowUsePropTips(propId);
}

void UIPRaceMenu::RefreshPropUI() {
    engine::Image* img = mPropItem.Get();
    if (!img) return;
    const std::shared_ptr<NPC>& player = LogicGame::instance().mPlayerHost;
    // Without a player the picture is treated as for None.
    EPropBoxItem item = player ? player->curPropItem : EPropBoxItem::None;
    switch (item) {
        case EPropBoxItem::DanQi: img->SetSprite("itemIcon4"); break;
        case EPropBoxItem::HuDun: img->SetSprite("itemIcon3"); break;
        case EPropBoxItem::MaFendWo: img->SetSprite("itemIcon2"); break;
        default: img->SetSprite(""); break;
    }
    // Shown even when the item is None; a click then does nothing, because UsePropBoxItem checks
    // the item as well as the image.
    img->gameObject()->SetActive(true);
}

// Nothing is taken from the archive here: the item came from a prop box. The returned id only
// tells ShowUsePropTips which icon to show.
uint32_t UIPRaceMenu::UsePropBoxItem() {
    LogicGame& game = LogicGame::instance();
    const std::shared_ptr<NPC>& player = game.mPlayerHost;
    engine::Image* img = mPropItem.Get();
    // Needs both a held item and its visible picture. Both are cleared after use, so a second
    // click on the same prop returns 0.
    if (!player || player->curPropItem == EPropBoxItem::None || !img || !img->gameObject()->ActiveSelf()) return 0;
    EComboAction combo = EComboAction::None;
    uint32_t id = 0;
    // A new prop-box item needs a case here, one in RefreshPropUI for its picture and one in
    // ShowGetPropTips for its pick-up tip.
    switch (player->curPropItem) {
        case EPropBoxItem::DanQi:
            game.TriggerSpeedUp();
            combo = EComboAction::UseNo2;
            id = PlayerArchiveMgr::RACE_NO2_ITEM_ID;
            break;
        case EPropBoxItem::HuDun:
            // The prop box's shield leaves the shield button's alert running.
            game.TriggerInvincible();
            combo = EComboAction::UseHuDun;
            id = PlayerArchiveMgr::RACE_HUDUN_ITEM_ID;
            break;
        case EPropBoxItem::MaFendWo:
            game.TriggerMafengwo();
            combo = EComboAction::UseMaFengWo;
            id = PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID;
            break;
        // Returns before the clearing below, so an item without a case stays with the player.
        default: return 0;
    }
    img->gameObject()->SetActive(false);
    player->curPropItem = EPropBoxItem::None;
    game.RunComboAction(combo);
    return id;
}
