// The race HUD's short-lived signs: rank badge, HP bars, pet bubble, pick-up and use tips, defence mark,
// wrong-way flag, last-lap banner, elimination tips and the shield button's alert.
#include <algorithm>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/TextSystem.h"
#include "race/CameraMgr.h"
#include "race/LogicGame.h"
#include "race/NPC.h"
#include "ui/PlayTween.h"
#include "ui/UIBlockOP.h"
#include "ui/UISystem.h"
#include "ui_race/UIPRaceMenu.h"

namespace {

// Seconds a new rank has to wait before its badge appears, so that racers swapping places back and
// forth do not make it flicker.
constexpr float kRankTipDelay = 0.5f;
constexpr float kRankTipShowSeconds = 2.0f;
constexpr float kLastRoundShowSeconds = 5.0f;
constexpr float kPetSkillTipSeconds = 3.0f;
// Counted down by UpdatePropTips, so it runs on the page's tick time, unlike the rank badge and
// the last-lap banner, which wait in routines.
constexpr float kGetPropTipSeconds = 1.3f;
/// HP bars show half a second into the race, and all of them for the first five seconds.
constexpr float kHpShowFrom = 0.5f;
constexpr float kHpAllShownFor = 5.0f;
/// An enemy bar shows for a racer ahead nearer than this.
constexpr float kEnemyHpRange = 80.0f;
// World units above the player's body, shared by the pick-up tip and the defence mark.
constexpr float kTipHeight = 4.0f;

// A copy for this file, since the one in UIPRaceMenu.cpp is local to that file.
engine::GameObject* ObjectOf(engine::Component* control) { return control ? control->gameObject() : nullptr; }

// Looks at the control's own active flag, not its parents', so a tip on a hidden page still counts
// as shown.
bool IsShown(engine::Component* control) {
    engine::GameObject* go = ObjectOf(control);
    return go && go->ActiveSelf();
}

// Tweens are found either by group number, here, or by name, in PlayNamed. A control without the
// wanted tween simply shows without animation.
void PlayGroup(engine::Component* control, int32_t group) {
    if (PlayTween* tween = PlayTween::GetPlayTween(ObjectOf(control), group)) tween->Play(true);
}

void PlayNamed(engine::Component* control, const std::string& name) {
    if (PlayTween* tween = PlayTween::GetPlayTween(ObjectOf(control), name)) tween->Play(true);
}

/// The icon of an item of the registry, "" for an unknown one.
std::string IconOf(uint32_t itemId) {
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(itemId);
    return item ? item->pIconPath() : std::string();
}

}  // namespace

// Called from OnCreateChild, before the page is handed to the race. Missing children leave empty
// handles, as with the other controls.
void UIPRaceMenu::BindTipControls() {
    mHpTip_BG = engine::Handle<engine::RectTransform>(GetChildCtrl("HpTips_BG"));
    mImgRankTip = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("ImgRankTip"));
    mImgPetSkillTip = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("ImgPetSkillTip"));
    mTxtPetSkillTip = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ImgPetSkillTip/TxtTip"));
    mGetPropTipsCtrl = engine::Handle<engine::RectTransform>(GetChildCtrl("GetPropTips"));
    mGetPropTipsImg = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("GetPropTips/Image"));
    mGetPropTipsTxt = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("GetPropTips/Text"));
    mUsePropTipsCtrl = engine::Handle<engine::RectTransform>(GetChildCtrl("UsePropTips"));
    mUsePropTipsImg = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("UsePropTips/Image"));
    mDefenseImg = engine::Handle<engine::RectTransform>(GetChildCtrl("Defense"));
    mImgWrongSide = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("ImgWrongSide"));
    mImgLastRound = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("ImgLastRound"));
    CtrlTaotaiTips = engine::Handle<engine::RectTransform>(GetChildCtrl("CtrlTaotaiTips"));
    mImgTaotaiTips = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("CtrlTaotaiTips/ImgTaoTai"));
    mImgTaotaiRank = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("CtrlTaotaiTips/taotaiRank"));
    // The rank badge and the pet bubble are not in this list, so until first used they keep the
    // state the page was made with.
    for (engine::Component* hidden : std::initializer_list<engine::Component*>{
             mGetPropTipsCtrl.Get(), mUsePropTipsCtrl.Get(), mDefenseImg.Get(), mImgWrongSide.Get(), mImgLastRound.Get(),
             CtrlTaotaiTips.Get()})
        SetActive(hidden, false);
}

// World points on the page.

bool UIPRaceMenu::WorldToLocal(engine::RectTransform* space, engine::Vector3 world, engine::Vector2& local) {
    // No camera manager is treated like no main camera: the conversion fails and the caller leaves
    // its rect alone.
    engine::Camera* camera = CameraMgr::isInstanceExist() ? CameraMgr::instance().mMainCamera.Get() : nullptr;
    if (!space || !camera) return false;
    engine::Vector2 size = engine::Canvas::ScreenSize();
    // Two steps: world to screen pixels through the race camera at the current screen size, then
    // pixels to the local space of the given rect.
    engine::Vector3 screen = camera->WorldToScreenPoint(world, static_cast<int32_t>(size.x), static_cast<int32_t>(size.y));
    // A point behind the race camera has no place on the screen.
    if (screen.z <= 0.0f) return false;
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(space, {screen.x, screen.y}, local);
}

void UIPRaceMenu::Follow(engine::RectTransform* rect, engine::Vector3 world, float fraction) {
    engine::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    engine::Vector2 local;
    // If the point cannot be placed, for instance behind the camera, the rect keeps its last
    // position instead of jumping.
    if (!parent || !WorldToLocal(parent, world, local)) return;
    // The anchored position is measured from the anchor point in the parent's rect.
    engine::Rect area = parent->GetRect();
    // For a parent rect with x -960 and width 1920, an anchor of 0.5 lies at 0 and an anchor of 0
    // at -960. Only the minimum anchor is used, so this suits rects whose anchors meet in one
    // point.
    engine::Vector2 anchor{area.x + area.width * rect->AnchorMin().x, area.y + area.height * rect->AnchorMin().y};
    engine::Vector2 target = local - anchor;
    engine::Vector2 now = rect->AnchoredPosition();
    // The rect covers this share of the remaining gap per call. With 0.02 it creeps 2% closer,
    // with 1 it lands on the target; the clamp prevents overshooting on a long frame.
    rect->SetAnchoredPosition(now + (target - now) * engine::Mathf::Clamp01(fraction));
}

// Rank badge.

void UIPRaceMenu::ShowRankTip(int32_t rank) {
    // Compares with the rank last shown, not the last one reported. With 3 on show, a 2 starts the
    // delay, a 1 soon after replaces it, and only 1 appears; a return to 3 in time cancels the
    // whole change.
    if (rank != mLastShowRank) {
        mCurRank = rank;
        // A pending delay is not restarted: it shows the latest rank when it ends.
        if (mBlockId == 0) {
            // The delay is held by the block system, not the page, so the callback goes through a
            // handle and does nothing once the page is gone.
            engine::Handle<UIPRaceMenu> self(this);
            mBlockId = UISystem::pUIBlockOP().BeginNoBlock(kRankTipDelay, [self](const std::any&) {
                if (UIPRaceMenu* page = self.Get()) page->OnRankDelayFinish();
            });
        }
    } else if (mBlockId != 0) {
        // Back to the shown rank within the delay: nothing to show.
        UISystem::pUIBlockOP().End(mBlockId);
        // A zero id means no delay is pending, which lets the next change start a new one.
        mBlockId = 0;
    }
}

void UIPRaceMenu::OnRankDelayFinish() {
    // Cleared before the badge is tested, so a page without a badge does not block later delays.
    mBlockId = 0;
    engine::Image* badge = mImgRankTip.Get();
    if (!badge) return;
    badge->gameObject()->SetActive(true);
    // Set only when the badge really appears; ShowRankTip measures new ranks against it.
    mLastShowRank = mCurRank;
    static const char* const kBadges[] = {"1ST", "2ND", "3RD", "4TH", "5TH"};
    // Rank 2 takes kBadges[1], "2ND". Anything outside 1 to 5 falls to "6TH", so the range test
    // also guards the array index.
    badge->SetSprite(mCurRank >= 1 && mCurRank <= 5 ? kBadges[mCurRank - 1] : "6TH");
    PlayNamed(badge, "ShowRankTip");
    // Stops the timer of the previous badge. Otherwise a badge following 1.5 seconds after another
    // would be hidden after half a second instead of two.
    if (mRankTipHide != 0) {
        StopRoutine(mRankTipHide);
        mRankTipHide = 0;
    }
    if (pVisible()) mRankTipHide = StartRoutine(HideRankTipLater());
}

engine::Routine UIPRaceMenu::HideRankTipLater() {
    // Game time: a paused race keeps the badge up.
    co_await engine::WaitForSeconds{kRankTipShowSeconds};
    // Only plays the hiding tween; the object is not switched off here.
    PlayNamed(mImgRankTip.Get(), "HideRankTip");
    // Forgets the finished routine, so OnRankDelayFinish does not try to stop it later.
    mRankTipHide = 0;
}

// HP bars.

void UIPRaceMenu::initHpTips() {
    // The player must already stand in LogicGame with its maximum set: UpdateHpTipsPos later
    // writes only the current value, so the maximum given here holds for the whole race.
    engine::RectTransform* parent = mHpTip_BG.Get();
    if (!parent) return;
    engine::GameObject* go = engine::Instantiate(HP_TIPS_TEMPLATE, parent->gameObject());
    if (!go) return;
    // The lookups just below find the bar by this name, so name and paths must change together.
    go->SetName("HpTips");
    go->transform()->SetLocalScale(engine::Vector3::One());
    // Scale and position are reset after parenting, so the bar starts at its parent's origin at
    // normal size.
    go->transform()->SetLocalPosition(engine::Vector3::Zero());
    mHpTipsGo = engine::Handle<engine::GameObject>(go);
    mHpTip = engine::Handle<engine::RectTransform>(GetChildCtrl("HpTips_BG/HpTips"));
    mHpSlider = engine::Handle<engine::Slider>(GetChildCtrl<engine::Slider>("HpTips_BG/HpTips/hp"));
    const std::shared_ptr<NPC>& player = LogicGame::instance().mPlayerHost;
    if (engine::Slider* slider = mHpSlider.Get()) {
        float maxHp = player ? static_cast<float>(player->mMaxHp) : 0.0f;
        slider->SetMaxValue(maxHp);
        slider->SetValue(maxHp);
    }
    // Hidden until UpdateHpTipsPos decides that it is time to show it.
    go->SetActive(false);
}

void UIPRaceMenu::initEnemyHpTips(int32_t rank) {
    engine::RectTransform* parent = mHpTip_BG.Get();
    // Here rank is an AI number counted from 1, not a place in the race. Each call makes at most
    // one bar, and a number already covered makes none. The widened comparison also turns away
    // negative numbers, which an unsigned one would let through.
    if (!parent || static_cast<int64_t>(mEHpTipsCnt) >= rank) return;
    engine::GameObject* go = engine::Instantiate(ENEMY_HP_TIPS_TEMPLATE, parent->gameObject());
    if (!go) return;
    ++mEHpTipsCnt;
    // Named after the running count, not after rank, so the calls must come in order 1, 2, 3 for
    // EnemyHpTip to find the right bar.
    go->SetName("EnemyHpTips" + std::to_string(mEHpTipsCnt));
    go->transform()->SetLocalScale(engine::Vector3::One());
    go->transform()->SetLocalPosition(engine::Vector3::Zero());
    if (auto* slider = go->transform()->Find("hp") ? go->transform()->Find("hp")->gameObject()->GetComponent<engine::Slider>() : nullptr) {
        // Placeholder values; UpdateEnemyHpTipsPos writes the racer's own maximum and health.
        slider->SetMaxValue(100.0f);
        slider->SetValue(100.0f);
    }
    go->SetActive(false);
}

// Finds the bar by the name initEnemyHpTips gave it; a number whose bar has not been made gives
// null.
engine::RectTransform* UIPRaceMenu::EnemyHpTip(int32_t rank) {
    engine::RectTransform* parent = mHpTip_BG.Get();
    engine::Transform* bar = parent ? parent->Find("EnemyHpTips" + std::to_string(rank)) : nullptr;
    return dynamic_cast<engine::RectTransform*>(bar);
}

void UIPRaceMenu::UpdateHpTipsPos(float dt) {
    LogicGame& game = LogicGame::instance();
    const std::shared_ptr<NPC>& player = game.mPlayerHost;
    if (!player || !player->mBodyTransform || !game.mStartRace) return;
    engine::GameObject* bar = mHpTipsGo.Get();
    // For the first five seconds the bar shows regardless; afterwards only while mHpShowTime is
    // above zero. At 20 seconds into the race, a value of 3 keeps it up for three more seconds of
    // dt.
    if (game.mTimeEscape >= kHpAllShownFor && player->mHpShowTime <= 0.0f) {
        SetActive(bar, false);
        return;
    }
    // The remaining time runs down here and nowhere else in this class, so call this once per
    // frame. It also runs during the first five seconds.
    player->mHpShowTime -= dt;
    // World units above the body, chosen by kind of vehicle.
    float height = player->pIsBoat() ? 2.4f : player->pIsCraft() ? 3.2f : 1.4f;
    // With dt as the fraction, the bar trails the player softly. The enemy bars use 15 times that
    // and stick closer.
    Follow(mHpTip.Get(), player->mBodyTransform->Position() + engine::Vector3::Up() * height, dt);
    if (engine::Slider* slider = mHpSlider.Get()) slider->SetValue(static_cast<float>(player->mHp));
    if (game.mTimeEscape >= kHpShowFrom && bar && !bar->ActiveSelf()) bar->SetActive(true);
}

void UIPRaceMenu::UpdateEnemyHpTipsPos(int32_t rank, NPC* racer, float dt) {
    LogicGame& game = LogicGame::instance();
    if (!racer || !racer->mBodyTransform || !game.mStartRace) return;
    // Looked up again on every call, because one pair of handles serves all enemy bars; after the
    // call they hold the bar of the racer handled last.
    mEHpTip = engine::Handle<engine::RectTransform>(EnemyHpTip(rank));
    engine::Transform* hp = mEHpTip ? mEHpTip->Find("hp") : nullptr;
    mEHpSlider = engine::Handle<engine::Slider>(hp ? hp->gameObject()->GetComponent<engine::Slider>() : nullptr);
    engine::RectTransform* bar = mEHpTip.Get();
    if (game.mTimeEscape >= kHpAllShownFor && racer->mHpShowTime <= 0.0f) {
        SetActive(bar, false);
        return;
    }
    // Runs down even when the checks below hide the bar, so a racer out of range uses up its time
    // unseen.
    racer->mHpShowTime -= dt;
    const std::shared_ptr<NPC>& player = game.mPlayerHost;
    int32_t playerRank = 0, racerRank = 0, allCnt = 0;
    // A null racer asks for the player's own place. These places are unrelated to the rank
    // parameter, which only selects the bar.
    game.CalculateRanking(playerRank, allCnt, nullptr);
    game.CalculateRanking(racerRank, allCnt, racer);
    bool near = player && player->mBodyTransform &&
                engine::Vector3::Distance(player->mBodyTransform->Position(), racer->mBodyTransform->Position()) < kEnemyHpRange;
    // Only racers ahead of the player get a bar: with the player third, the one in second place
    // shows and the one in fourth does not. Without a player, near is false and the bar is hidden.
    if (!near || racerRank >= playerRank) {
        SetActive(bar, false);
        return;
    }
    float height = racer->pIsCraft() ? 3.4f : 3.0f;
    // At 0.02 s per frame this closes 30% of the gap each time; from a fifteenth of a second
    // upward the bar lands on the racer at once.
    Follow(bar, racer->mBodyTransform->Position() + engine::Vector3::Up() * height, 15.0f * dt);
    if (engine::Slider* slider = mEHpSlider.Get()) {
        // The maximum is set first, replacing the placeholder of 100 before the health is written
        // against it.
        slider->SetMaxValue(static_cast<float>(racer->mMaxHp));
        slider->SetValue(static_cast<float>(racer->mHp));
    }
    if (game.mTimeEscape >= kHpShowFrom && bar && !bar->gameObject()->ActiveSelf()) bar->gameObject()->SetActive(true);
}

void UIPRaceMenu::HideEnemyHpTips(int32_t rank, NPC*) { SetActive(EnemyHpTip(rank), false); }

// Pet bubble, pick-up and use tips, defence mark.

void UIPRaceMenu::ShowPetSkillTip(engine::Transform* pet, const std::string& text) {
    SetActive(mImgPetSkillTip.Get(), true);
    // Held as a handle, since the pet belongs to the race and may go before the bubble does.
    mPetTrans = engine::Handle<engine::Transform>(pet);
    if (engine::Text* tip = mTxtPetSkillTip.Get()) tip->SetText(text);
    // A new call replaces the text and starts the three seconds afresh.
    mPetSkillTipShowTime = kPetSkillTipSeconds;
}

void UIPRaceMenu::UpdatePetSkillTip(float dt) {
    engine::Transform* pet = mPetTrans.Get();
    if (!IsShown(mImgPetSkillTip.Get()) || !pet) return;
    auto* bubble = dynamic_cast<engine::RectTransform*>(mImgPetSkillTip->transform());
    // The offsets follow the pet's own up and right axes, so the bubble leans with it. The
    // fraction of 1 pins it there without any lag.
    Follow(bubble, pet->Position() + pet->Up() * 1.62f + pet->Right() * 0.58f, 1.0f);
    mPetSkillTipShowTime -= dt;
    if (mPetSkillTipShowTime < 0.0f) SetActive(mImgPetSkillTip.Get(), false);
}

void UIPRaceMenu::ShowGetPropTips(const std::string& itemName, uint32_t getCnt) {
    // Zero stands for nothing to show: an unknown name, or a prop box with no item the tip knows.
    uint32_t itemId = 0;
    if (itemName == "Coin") itemId = PlayerArchiveMgr::COIN_ITEM_ID;
    else if (itemName == "Crystal") itemId = PlayerArchiveMgr::CRYSTAL_ITEM_ID;
    else if (itemName == "FengMi") itemId = PlayerArchiveMgr::MONSTERSOUL_ITEM_ID;
    else if (itemName == "Fragment") itemId = PlayerArchiveMgr::GUN_FRAGMENT_ITEM_ID;
    else if (itemName == "Chest") itemId = PlayerArchiveMgr::CHEST_ITEM_ID;
    else if (itemName == "PropBox") {
        const std::shared_ptr<NPC>& player = LogicGame::instance().mPlayerHost;
        // The prop-box tip names what the player now holds, so curPropItem has to be set before
        // this call.
        switch (player ? player->curPropItem : EPropBoxItem::None) {
            case EPropBoxItem::DanQi: itemId = PlayerArchiveMgr::RACE_NO2_ITEM_ID; break;
            case EPropBoxItem::HuDun: itemId = PlayerArchiveMgr::RACE_HUDUN_ITEM_ID; break;
            case EPropBoxItem::MaFendWo: itemId = PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID; break;
            default: break;
        }
    }
    ItemInfoPtr item = itemId ? ItemSystem::instance().GetItemInfo(itemId) : nullptr;
    if (!item) return;
    if (engine::Image* img = mGetPropTipsImg.Get()) img->SetSprite(item->pIconPath());
    if (engine::Text* text = mGetPropTipsTxt.Get()) {
        // The text entry gets two arguments, the item's name and the count; three pieces arrive as
        // "×3".
        std::vector<KivoUtility::FormatArg> args{item->pRealName(), "×" + std::to_string(getCnt)};
        text->SetText(TextSystem::instance().pGameText().GetData("Prop.GetPropTips.Text",
                                                                 std::span<const KivoUtility::FormatArg>(args)));
    }
    SetActive(mGetPropTipsCtrl.Get(), true);
    PlayGroup(mGetPropTipsCtrl.Get(), 0);
    // Another pick-up while the tip is up replaces its content and gives it the full time again.
    mGetPropTipShowTime = kGetPropTipSeconds;
}

void UIPRaceMenu::UpdatePropTips(float dt) {
    if (!IsShown(mGetPropTipsCtrl.Get())) return;
    const std::shared_ptr<NPC>& player = LogicGame::instance().mPlayerHost;
    // Without a player the tip stays where it is, but its time still runs out below.
    if (player && player->mBodyTransform)
        Follow(mGetPropTipsCtrl.Get(), player->mBodyTransform->Position() + engine::Vector3::Up() * kTipHeight, dt);
    mGetPropTipShowTime -= dt;
    if (mGetPropTipShowTime < 0.0f) SetActive(mGetPropTipsCtrl.Get(), false);
}

void UIPRaceMenu::ShowUsePropTips(uint32_t propId) {
    // Zero is what UsePropBoxItem returns when nothing was used.
    if (propId == 0) return;
    if (engine::Image* img = mUsePropTipsImg.Get()) img->SetSprite(IconOf(propId));
    SetActive(mUsePropTipsCtrl.Get(), true);
    // Its tween hides it again.
    PlayGroup(mUsePropTipsCtrl.Get(), 11);
}

void UIPRaceMenu::ShowDefenseTip() {
    SetActive(mDefenseImg.Get(), true);
    PlayNamed(mDefenseImg.Get(), "AnimationShowOrHide");
}

void UIPRaceMenu::UpdateDefenseTips(float dt) {
    // Only moves the mark while it is active. No time is counted for it here, unlike the pick-up
    // tip.
    if (!IsShown(mDefenseImg.Get())) return;
    const std::shared_ptr<NPC>& player = LogicGame::instance().mPlayerHost;
    if (player && player->mBodyTransform)
        Follow(mDefenseImg.Get(), player->mBodyTransform->Position() + engine::Vector3::Up() * kTipHeight, dt);
}

// Wrong way, last lap, elimination, shield alert.

void UIPRaceMenu::ShowWrongSideFlag() {
    // Repeated calls while the flag is up change nothing, so the tween is not restarted each time.
    if (mWrongSideFlagShowing) return;
    mWrongSideFlagShowing = true;
    SetActive(mImgWrongSide.Get(), true);
    PlayGroup(mImgWrongSide.Get(), 0);
}

void UIPRaceMenu::HideWrongSideFlag() {
    if (!mWrongSideFlagShowing) return;
    mWrongSideFlagShowing = false;
    SetActive(mImgWrongSide.Get(), false);
    // Stops the tween along with hiding the picture, so that the next showing plays it anew.
    if (PlayTween* tween = PlayTween::GetPlayTween(ObjectOf(mImgWrongSide.Get()), 0)) tween->Stop();
}

void UIPRaceMenu::ShowLastRoundTips() {
    engine::Image* banner = mImgLastRound.Get();
    if (!banner) return;
    banner->SetSprite(ByLanguage("最后一圈", "最后一圈_ENG"));
    banner->gameObject()->SetActive(true);
    PlayGroup(banner, 1);
    // The timer is started only while the page is active in the scene. OnShow hides the banner as
    // well, which covers one left up without a timer.
    if (pSceneObject()->ActiveInHierarchy()) StartRoutine(HideLastRoundLater());
}

engine::Routine UIPRaceMenu::HideLastRoundLater() {
    // The same kind of wait as for the rank badge, in game time, so a pause prolongs the banner.
    co_await engine::WaitForSeconds{kLastRoundShowSeconds};
    SetActive(mImgLastRound.Get(), false);
}

// Type 1 announces that the last racer goes out in 20 seconds, type 2 shows a countdown number,
// and type 3 reports who went out. num matters only to type 2 and rank only to type 3; other types
// change nothing.
void UIPRaceMenu::ShowNextTaoTai(int32_t type, int32_t num, int32_t rank) {
    engine::Image* tips = mImgTaotaiTips.Get();
    engine::Image* place = mImgTaotaiRank.Get();
    switch (type) {
        case 1:
            // The English picture's name has a blank before "_ENG".
            if (tips) tips->SetSprite(ByLanguage("20秒后淘汰最后一名", "20秒后淘汰最后一名 _ENG"));
            SetActive(CtrlTaotaiTips.Get(), true);
            PlayNamed(CtrlTaotaiTips.Get(), "AnimationShowOrHide");
            // The place picture belongs to type 3, so the other two switch it off in case one is
            // still up.
            SetActive(place, false);
            break;
        case 2:
            // The same number again is skipped, so its tween plays once per number. OnShow resets
            // the remembered number.
            if (num == mProDaoshuTi) return;
            if (tips) tips->SetSprite("shuzi" + std::to_string(num));
            SetActive(CtrlTaotaiTips.Get(), true);
            PlayNamed(CtrlTaotaiTips.Get(), "ShowTi");
            SetActive(place, false);
            mProDaoshuTi = num;
            break;
        case 3:
            if (place) {
                // Uses the same digit pictures as the countdown: a rank of 4 takes "shuzi4".
                place->SetSprite("shuzi" + std::to_string(rank));
                place->gameObject()->SetActive(true);
            }
            if (tips) tips->SetSprite(ByLanguage("第N名已被淘汰", "第N名已被淘汰_ENG"));
            SetActive(CtrlTaotaiTips.Get(), true);
            PlayNamed(CtrlTaotaiTips.Get(), "AnimationShowOrHide");
            break;
        default: break;
    }
}

void UIPRaceMenu::PlayHundunBtnTipAnim() {
    if (PlayTween* tween = PlayTween::GetPlayTween(mBtnHudun.Get(), "HudunBtnTip")) tween->Play(true);
}

void UIPRaceMenu::StopHundunBtnTipAnim() {
    PlayTween* tween = PlayTween::GetPlayTween(mBtnHudun.Get(), "HudunBtnTip");
    // Without a running alert the button is left untouched, so UsePowerUp can call this on every
    // shield use.
    if (!tween || !tween->IsPlaying()) return;
    // Rewound before stopping, so the button returns to its starting look instead of freezing
    // halfway through the tween.
    tween->ResetToBeginning(true);
    tween->Stop();
}
