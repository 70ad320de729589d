/*
 * Runs the lucky chest wheel, whose prize is already decided and saved before it turns. The go
 * button asks LogicLuckyChest for a reward, and a hook then calls RotateGO, which picks a resting
 * angle and has PlanSpin find a start speed that stops there. OnTick repeats exactly the steps
 * that Replay simulated, and OnSpinEnd shows the reward. While the wheel turns, Shown keeps the
 * prize out of the displayed balances so they do not give it away.
 */
#include "ui_shop/UIPLuckyChest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/ItemSystem.h"
#include "data/archive/ArchiveHooks.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "meta/LogicLuckyChest.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "meta/Reward00.h"
#include "ui/EventClickListener.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"

KIVO_REGISTER_PAGE(UIPLuckyChest);

namespace {

constexpr const char* FINISH_MISSION_PAGE = "UIPFinishMission";

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// The hooks look the page up on each call instead of capturing it, so they stay valid after the
// page has been deleted.
void ConnectCalls() {
    MetaHooks::Current().mUIPLuckyChestRotateGO = [] {
        if (auto* page = UISystem::instance().GetUIPage<UIPLuckyChest>()) page->RotateGO();
    };
    ArchiveHooks::Current().mRefreshLuckyChest = [] {
        auto* page = UISystem::instance().GetUIPage<UIPLuckyChest>();
        if (page && page->pVisible()) page->RefreshUI();
    };
}

}  // namespace

void UIPLuckyChest::OnCreateChild() {
    auto object = [this](const std::string& path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    auto text = [this](const std::string& path) { return engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(path)); };
    auto image = [this](const std::string& path) { return engine::Handle<engine::Image>(GetChildCtrl<engine::Image>(path)); };
    mBtnClose = object("BtnClose");
    mBtnGo = object("BtnGO");
    mImgItemsCircle = engine::Handle<engine::RectTransform>(GetChildCtrl("ImgItem"));
    mTxtDiamond = text("ImgBg/ImgDiamondYE/Text");
    mTxtCoin = text("ImgBg/ImgCoinYE/Text");
    mTxtChest = text("ImgBg/ImgChestYE/Text");
    mTxtCostCoin = text("BtnGO/TxtCostNum");
    // The numbered controls hold all prizes but the last, which is appended from the notice panel
    // below. Icon and text are pushed in pairs, even when a control is missing, so index k means
    // the same prize in both lists and in the chest's ids and counts.
    for (int32_t n = 1; n < static_cast<int32_t>(LogicLuckyChest::PRIZE_COUNT); ++n) {
        const std::string path = "ImgItem/Img" + std::to_string(n);
        mImgItemsIcon.push_back(image(path));
        mTxtItemsCnt.push_back(text(path + "/Text"));
    }
    mImgItemsIcon.push_back(image("ImgNoticeBg/ImgItem"));
    mTxtItemsCnt.push_back(text("ImgNoticeBg/Text"));
    mNoticePanel = object("ImgNoticeBg");
    for (engine::GameObject* button : {mBtnClose.Get(), mBtnGo.Get()})
        if (auto* listener = EventClickListener::Get(button))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
    ConnectCalls();
}

void UIPLuckyChest::OnShow() {
    UIPageCore::OnShow();
    RefreshUI();
}

void UIPLuckyChest::OnHide() { UIPageCore::OnHide(); }

uint32_t UIPLuckyChest::Shown(uint32_t itemId, uint32_t count) const {
    const LogicLuckyChest& chest = LogicLuckyChest::instance();
    // Only the balance of the item just won is reduced, and only during the spin. With 130 coins
    // saved and a prize of 50 coins, 80 is shown until the wheel stops.
    if (!pIsSpinning() || chest.pLuckyItemId() != itemId || chest.pLuckyItemCnt() <= 0) return count;
    const auto prize = static_cast<uint32_t>(chest.pLuckyItemCnt());
    // The subtraction is unsigned, so a prize larger than the balance must give 0 and not wrap
    // round.
    return count > prize ? count - prize : 0;
}

void UIPLuckyChest::RefreshUI() {
    const PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    LogicLuckyChest& chest = LogicLuckyChest::instance();
    SetText(mTxtDiamond.Get(), std::to_string(Shown(PlayerArchiveMgr::DIAMOND_ITEM_ID, archive.GetDiamond())));
    SetText(mTxtCoin.Get(), std::to_string(Shown(PlayerArchiveMgr::COIN_ITEM_ID, archive.GetCoin())));
    const uint32_t chests = Shown(PlayerArchiveMgr::CHEST_ITEM_ID, archive.GetChestCnt());
    SetText(mTxtChest.Get(), std::to_string(chests));
    SetText(mTxtCostCoin.Get(), std::to_string(chest.pCoinCost()));
    const std::vector<uint32_t>& ids = chest.pItemIds();
    const std::vector<int32_t>& counts = chest.pItemCnts();
    const size_t last = LogicLuckyChest::PRIZE_COUNT - 1;
    for (size_t k = 0; k < ids.size() && k < mImgItemsIcon.size() && k < counts.size(); ++k) {
        ItemInfoPtr item = ItemSystem::instance().GetItemInfo(ids[k]);
        // The big prize's panel would read as a missing prize without its item.
        if (k == last) {
            if (engine::GameObject* panel = mNoticePanel.Get()) panel->SetActive(item != nullptr);
        }
        if (!item) continue;
        // The one icon that is drawn under another name, changed for every page of the run.
        if (item->pIconPath() == RED_CAR_ICON) const_cast<ItemInfo&>(*item).pIconPath("redcar");
        if (engine::Image* icon = mImgItemsIcon[k].Get()) icon->SetSprite(item->pIconPath());
        const std::string count = std::to_string(counts[k]);
        SetText(mTxtItemsCnt[k].Get(), k == last ? MetaTips::Text("LuckyChest.BigPrizeCount", {item->pRealName(), count}) : "×" + count);
    }
    // The other page gets the reduced chest count too, so it does not reveal a chest prize during
    // the spin.
    if (MetaPages::IsLive(FINISH_MISSION_PAGE)) MetaHooks::Current().mUIPFinishMissionRefrashChestCnt(chests);
}

// The angle moves with the old speed before the speed drops. Replay and OnTick share this function
// because any difference in order or rounding would move the resting place.
void UIPLuckyChest::Step(float& angle, float& speed) const {
    angle = std::fmod(angle + speed * mRealDeltaTime, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    speed -= mRealDeltaTime * mRotateSpeedDown;
}

// The speed is a copy, so a replay leaves the real spin untouched. It starts from angle 0 and
// returns the resting angle within one turn; the loop ends only if the slowdown is positive.
float UIPLuckyChest::Replay(float speed, int32_t* steps) const {
    float angle = 0.0f;
    int32_t n = 0;
    while (speed > 0.0f) {
        Step(angle, speed);
        ++n;
    }
    if (steps) *steps = n;
    return angle;
}

void UIPLuckyChest::RotateGO() {
    // The random offset of up to 20 degrees either way varies where the wheel rests around the
    // prize's angle, and the duration falls between 2 and 3.5 seconds.
    const float target = LogicLuckyChest::instance().GetLuckyAngelReady() + engine::Random::Range(-20.0f, 20.0f);
    const float duration = engine::Random::Range(200.0f, 350.0f) / 100.0f;
    PlanSpin(target, duration);
    // The balances wait for the stop, so the prize is not given away before the wheel shows it.
    RefreshUI();
}

int32_t UIPLuckyChest::PlanSpin(float target, float duration) {
    mTarget = target;
    // Seven full turns are added to the target. Under even braking the distance is half the
    // slowdown times the time squared: for target 90 and 3 seconds the total is 2610 degrees, the
    // slowdown 580 and the start speed 1740.
    mTotalAngle = target + 2520.0f;
    mRotateSpeedDown = 2.0f * mTotalAngle / (duration * duration);
    mRotateSpeed = duration * mRotateSpeedDown;
    // The stepping overshoots the continuous plan, so the start speed is tuned on the replay until the
    // rest is within half a degree of the target or two replays lie either side of it.
    float prev = 0.0f;
    int32_t steps = 0;
    for (int32_t run = 1;; ++run) {
        const float z = Replay(mRotateSpeed, &steps);
        // A prev of 0 stands for no earlier replay. If the last replay rested at 88 and this one
        // at 91 with a target of 90, the target has been crossed and further tuning would only
        // swing back and forth.
        if (prev != 0.0f && ((prev < target && target <= z) || (prev > target && target >= z))) break;
        if (std::fabs(z - target) <= 0.5f) break;
        if (run >= MAX_TUNING_RUNS) {
            engine::Log::Warning("lucky chest: the spin was not tuned onto " + std::to_string(target) + " degrees in " +
                                 std::to_string(run) + " replays; it rests at " + std::to_string(z));
            break;
        }
        prev = z;
        // All exits lie above this line, so the speed kept is the very one that produced z and
        // steps.
        mRotateSpeed += z > target ? -0.1f : 0.1f;
    }
    mPlannedSteps = steps;
    // The wheel is put back to 0 because every replay started there; from any other angle it would
    // rest beside the target.
    mAngle = 0.0f;
    ApplyAngle();
    return steps;
}

void UIPLuckyChest::ApplyAngle() {
    if (engine::RectTransform* wheel = mImgItemsCircle.Get())
        wheel->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, mAngle));
}

void UIPLuckyChest::OnTick(float deltaTime) {
    UIPageCore::OnTick(deltaTime);
    if (mRotateSpeed <= 0.0f) return;
    // One fixed step per frame, whatever the frame time, so the wheel stops where the planning replayed it.
    Step(mAngle, mRotateSpeed);
    ApplyAngle();
    // This is the same end condition as the loop in Replay, so the real spin takes the planned
    // number of steps.
    if (mRotateSpeed > 0.0f) return;
    mRotateSpeed = 0.0f;
    OnSpinEnd();
}

void UIPLuckyChest::OnSpinEnd() {
    // The prize went into the save with the cost when the spin started; the stop only shows it.
    const LogicLuckyChest& chest = LogicLuckyChest::instance();
    std::vector<Reward00::Item> items;
    std::string name;
    if (ItemInfoPtr item = ItemSystem::instance().GetItemInfo(chest.pLuckyItemId())) {
        name = item->pRealName();
        // A negative count is raised to 0 before the cast, which would otherwise turn -1 into a
        // huge amount. With no item found, the list and the name stay empty but the reward dialog
        // still opens.
        items.emplace_back(item, static_cast<uint32_t>(std::max(chest.pLuckyItemCnt(), 0)));
    }
    Reward00::instance().Show(MetaTips::Text("LuckyChest.Reward.Title"),
                              MetaTips::Text("LuckyChest.Reward.Contain", {chest.pLuckyItemCnt(), name}), items, nullptr,
                              false, Reward00::EShowTime::None);
    MetaPages::RefreshMainWallet();
    RefreshUI();
}

void UIPLuckyChest::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // Taps are dropped during a spin, so the player can neither close the page nor start a second
    // spin before the prize has been shown.
    if (!clicked || pIsSpinning()) return;
    if (clicked == mBtnClose.Get()) AnimationHide();
    else if (clicked == mBtnGo.Get()) LogicLuckyChest::instance().BeginGetChestReward();
}
