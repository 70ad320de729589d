/*
 * Runs a page of face-down cards where the tapped card always shows a reward chosen by a weighted
 * draw. RandomCard deals one reward per unit and turns every back up; a tap goes through
 * UIPointerClick to PickCard, which assigns units to cards, grants the won item and starts the
 * turn. From there each step is started by the end of the one before: back hidden, face shown,
 * popup closed, other cards turned, close and buy buttons offered. The chain shares curSelectNum,
 * the picked card or -1, and bClickOpen, which allows one pick per deal. GrantToMax later hands
 * over the remaining cards when the pack is bought.
 */
#include "ui_race/UIPRandomReward.h"

#include <string>
#include <vector>

#include "app/menu/LogicMainMenu.h"
#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "foundation/TextSystem.h"
#include "meta/LogicGiftSystem.h"
#include "meta/MetaHooks.h"
#include "meta/Reward00.h"
#include "ui/EventClickListener.h"
#include "ui/PlayTween.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"

KIVO_REGISTER_PAGE(UIPRandomReward);

namespace {

/// A card's worth in diamonds.
std::string Worth(uint32_t diamonds) { return TextSystem::instance().pGameText().GetData("RandomReward.Value", diamonds); }

/// The engine's integer draw, from min to max both included.
int32_t Draw(int32_t minInclusive, int32_t maxInclusive) { return engine::Random::Range(minInclusive, maxInclusive + 1); }

// Callers draw k from 1 to 4, so the default case stands for 4 and the four props are equally
// likely.
uint32_t RaceProp(int32_t k) {
    switch (k) {
        case 1: return PlayerArchiveMgr::RACE_NO2_ITEM_ID;
        case 2: return PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID;
        case 3: return PlayerArchiveMgr::RACE_YINSHEN_ITEM_ID;
        default: return PlayerArchiveMgr::RACE_HUDUN_ITEM_ID;
    }
}

// Accepts null, so a card side or button missing from the layout is passed over.
void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

/// Pick chances in hundredths: unit 0 below 47, unit 1 below 50, unit 5 from there.
constexpr int32_t kUnit0Below = 47;
constexpr int32_t kUnit1Below = 50;
constexpr float kLargeIconScale = 1.4f;

}  // namespace

// The unit index fixes the kind of reward, and the draws vary its item and count.
// GetSuitableReward can only award units 0, 1 and 5; units 2, 3 and 4 appear on the cards that
// were not picked and reach the player through GrantToMax.
RandomRewardUnit UIPRandomReward::Deal(int32_t unit) {
    RandomRewardUnit r;
    switch (unit) {
        case 0: {
            // Coins come up in five draws of six, diamonds in one.
            bool coins = Draw(1, 6) < 6;
            int32_t size = Draw(1, 9);
            r.mRewardId = coins ? PlayerArchiveMgr::COIN_ITEM_ID : PlayerArchiveMgr::DIAMOND_ITEM_ID;
            // A size of 1 to 5, five chances in nine, gives 190 to 299 coins; 6 to 9 gives 400 to
            // 599.
            if (coins) r.mCount = size <= 5 ? 200 + Draw(-10, 99) : 400 + Draw(0, 199);
            else r.mCount = size <= 5 ? 1 + Draw(0, 1) : 2 + Draw(-1, 1);
            break;
        }
        case 1:
            r.mRewardId = RaceProp(Draw(1, 4));
            // Gives 2 or 3 of the prop.
            r.mCount = 3 + Draw(-1, 0);
            break;
        case 2:
            r.mRewardId = PlayerArchiveMgr::COIN_ITEM_ID;
            // Gives 90000 to 109999 coins.
            r.mCount = 90000 + Draw(0, 19999);
            break;
        case 3:
            r.mRewardId = PlayerArchiveMgr::DIAMOND_ITEM_ID;
            // Gives 130 to 179 diamonds.
            r.mCount = 100 + Draw(30, 79);
            break;
        case 4:
            r.mRewardId = RaceProp(Draw(1, 4));
            r.mCount = 10 + Draw(0, 2);
            break;
        default:
            // An even chance between 1 or 2 gun fragments and a pile of crystals.
            if (Draw(6, 7) == 7) {
                r.mRewardId = PlayerArchiveMgr::GUN_FRAGMENT_ITEM_ID;
                r.mCount = 2 + Draw(-1, 0);
            } else {
                r.mRewardId = PlayerArchiveMgr::CRYSTAL_ITEM_ID;
                // A second even draw picks the pile: 4 to 7 crystals, or 8 to 11.
                r.mCount = Draw(1, 2) == 1 ? 6 + Draw(-2, 1) : 10 + Draw(-2, 1);
            }
            break;
    }
    return r;
}

// Only the listed ids have a value text; any other id, including the 0 of a card without an item,
// gives an empty string.
std::string UIPRandomReward::ValueText(uint32_t itemId) {
    switch (itemId) {
        case 20003: return Worth(120);
        case 20005: case 30006: return Worth(280);
        case 30004: return Worth(180);
        case 40003: case 40005: return Worth(100);
        default: return "";
    }
}

void UIPRandomReward::OnCreateChild() {
    // A child that isn't found becomes an empty handle, which the later null checks skip.
    auto object = [this](const std::string& path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    auto click = [this](engine::PointerEventData& data, engine::GameObject* clicked) { UIPointerClick(data, clicked); };
    auto listen = [&click](engine::GameObject* go) {
        if (auto* listener = EventClickListener::Get(go)) listener->onPointerClick = click;
    };
    for (int32_t i = 0; i < CARD_CNT; ++i) {
        std::string card = "Btn_" + std::to_string(i + 1);
        UIRandomRewardBlock& block = mRandomCardBlock[static_cast<size_t>(i)];
        // Starts the card from an empty state, with gift id and count 0, before its handles are
        // looked up.
        block = UIRandomRewardBlock{};
        block.mBlock = object(card);
        block.mDitu = object(card + "/Ditu");
        block.mBG = object(card + "/BG");
        block.mChooseImg = object(card + "/CHOOSE");
        block.mImgIcon = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>(card + "/Ditu/Icon"));
        block.mItemName = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(card + "/Ditu/Name"));
        block.mItemCnt = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(card + "/Ditu/Txt_Num"));
        // Nothing of a card shows until RandomCard turns the backs up.
        for (engine::GameObject* go : {block.mBG.Get(), block.mChooseImg.Get(), block.mDitu.Get()}) SetActive(go, false);
        listen(block.mBG.Get());
        listen(block.mDitu.Get());
    }
    mRandomAgain = object("RandomAgain");
    Btn_close = object("Btn_close");
    mBtn_Buy = object("Btn_Buy");
    mTxt_FeeTips1 = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Txt_FeeTips1"));
    mTxt_FeeTips = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Txt_FeeTips"));
    for (engine::GameObject* go : {mRandomAgain.Get(), Btn_close.Get(), mBtn_Buy.Get()}) listen(go);
    SetActive(Btn_close.Get(), false);
    // The close button is both hidden and deaf to clicks until OnOtherFaceShown enables it, so the
    // page can't be closed by it halfway through the turns.
    if (auto* listener = EventClickListener::Get(Btn_close.Get())) listener->SetEnabled(false);
    SetActive(mBtn_Buy.Get(), false);
    // The pack of the other cards grants through the live page.
    MetaHooks::Current().mUIPRandomRewardGrantToMax = [] {
        // The page is looked up when the hook is called rather than captured, so a call while no
        // such page exists does nothing.
        if (auto* page = UISystem::instance().GetUIPage<UIPRandomReward>()) page->GrantToMax();
    };
}

void UIPRandomReward::OnShow() {
    UIPageCore::OnShow();
    SetActive(mBtn_Buy.Get(), false);
    SetActive(Btn_close.Get(), false);
    if (auto* listener = EventClickListener::Get(Btn_close.Get())) listener->SetEnabled(false);
    ifHaveOpenOtherCard = false;
    rewardUnit = {};
    RandomCard();
    auto& texts = TextSystem::instance().pGameText();
    // PickCard overwrites both texts with the result, so each showing puts the opening hints back.
    for (auto [text, key] : {std::pair{mTxt_FeeTips1.Get(), "RandomCar.Text_2"}, std::pair{mTxt_FeeTips.Get(), "RandomCar.Text_3"}}) {
        if (!text) continue;
        text->SetText(texts.GetData(key));
        text->gameObject()->SetActive(true);
    }
}

void UIPRandomReward::RandomCard() {
    for (int32_t unit = 0; unit < CARD_CNT; ++unit) rewardUnit[static_cast<size_t>(unit)] = Deal(unit);
    for (const UIRandomRewardBlock& block : mRandomCardBlock) {
        SetActive(block.mBG.Get(), true);
        SetActive(block.mChooseImg.Get(), false);
        SetActive(block.mDitu.Get(), false);
    }
    // Reopens the pick that PickCard closes; without it, taps on the backs would be ignored.
    bClickOpen = true;
}

// A Fisher-Yates shuffle: position k, from 5 down to 1, swaps with a random position from 0 to k.
// It only swaps, starting from the last arrangement, so rankArr stays a permutation of 0 to 5.
void UIPRandomReward::Shuffle() {
    for (int32_t k = CARD_CNT - 1; k >= 1; --k) {
        std::uniform_int_distribution<int32_t> pick(0, k);
        std::swap(rankArr[static_cast<size_t>(k)], rankArr[static_cast<size_t>(pick(random))]);
    }
}

// Chooses the won unit first and then makes the tapped card show it, so the choice of card has no
// effect on the odds.
int32_t UIPRandomReward::GetSuitableReward(int32_t clickIdx) {
    // The roll is 0 to 99: 0 to 46 wins unit 0, 47 to 49 unit 1 and 50 to 99 unit 5, which makes
    // 47, 3 and 50 percent.
    int32_t roll = engine::Random::Range(0, 100);
    int32_t won = roll < kUnit0Below ? 0 : roll < kUnit1Below ? 1 : 5;
    Shuffle();
    // Finds the card that the shuffle gave the won unit. The search always succeeds because
    // rankArr holds every unit once.
    int32_t b = 0;
    while (b < CARD_CNT && rankArr[static_cast<size_t>(b)] != won) ++b;
    engine::Log::Debug("rankArr[search] = " + std::to_string(b));
    for (int32_t i = 0; i < CARD_CNT; ++i) {
        int32_t shows = rankArr[static_cast<size_t>(i)];
        // The tapped card and card b trade units while rankArr itself stays as shuffled. With
        // rankArr 3, 0, 5, 1, 4, 2, unit 5 won and card 0 tapped, b is 2: card 0 shows unit 5 and
        // card 2 shows unit 3. If b is already the tapped card, nothing changes.
        if (i == clickIdx) shows = rankArr[static_cast<size_t>(b)];
        else if (i == b) shows = rankArr[static_cast<size_t>(clickIdx)];
        FillCard(i, shows);
    }
    return won;
}

void UIPRandomReward::FillCard(int32_t card, int32_t unit) {
    UIRandomRewardBlock& block = mRandomCardBlock[static_cast<size_t>(card)];
    const RandomRewardUnit& reward = rewardUnit[static_cast<size_t>(unit)];
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(reward.mRewardId);
    // An unknown item leaves gift id 0; the count is still set, but icon and name keep what they
    // had.
    block.giftId = item ? item->mItemId : 0;
    block.count = reward.mCount;
    if (engine::Text* count = block.mItemCnt.Get()) count->SetText("×" + std::to_string(reward.mCount));
    if (!item) return;
    if (engine::Image* icon = block.mImgIcon.Get()) {
        icon->SetSprite(item->pIconPath());
        EItemType type = item->pType();
        // The scale is set on every fill, also when it is 1, because the same icon object serves
        // later deals and may still be enlarged from a character, gun or pet.
        float scale = type == EItemType::Character || type == EItemType::Gun || type == EItemType::Pet ? kLargeIconScale : 1.0f;
        icon->transform()->SetLocalScale({scale, scale, 1.0f});
    }
    if (engine::Text* name = block.mItemName.Get()) name->SetText(item->pRealName());
}

void UIPRandomReward::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // A missing button's handle also yields null, so a null click would otherwise match it below.
    if (!clicked) return;
    if (clicked == mRandomAgain.Get()) {
        RandomCard();
        ifHaveOpenOtherCard = false;
        return;
    }
    if (clicked == Btn_close.Get()) {
        AnimationHide();
        return;
    }
    if (clicked == mBtn_Buy.Get()) {
        LogicGiftSystem::instance().Request_BuyAllRandomReward();
        return;
    }
    for (int32_t i = 0; i < CARD_CNT; ++i) {
        const UIRandomRewardBlock& block = mRandomCardBlock[static_cast<size_t>(i)];
        if (clicked == block.mBG.Get() && bClickOpen) {
            // Clears the pick left from an earlier deal, which RandomCard does not reset.
            curSelectNum = -1;
            PickCard(i);
            return;
        }
        // A face answers with item information only once a card has been picked; the gift id is
        // the one FillCard stored.
        if (clicked == block.mDitu.Get() && curSelectNum >= 0) {
            ItemSystem::instance().ShowItemInfoUI(block.giftId, ValueText(block.giftId));
            return;
        }
    }
}

void UIPRandomReward::PickCard(int32_t card) {
    // Must come first: it fills the card's gift id and count, which the grant and the texts below
    // read. The returned unit isn't needed here.
    GetSuitableReward(card);
    const UIRandomRewardBlock& block = mRandomCardBlock[static_cast<size_t>(card)];
    // The tween ends later, when the page may already be deleted, so the callback goes through a
    // handle and checks it.
    engine::Handle<UIPRandomReward> self(this);
    PlayCardTween(block.mBG.Get(), false, [self] {
        if (UIPRandomReward* page = self.Get()) page->OnChosenBackHidden();
    });
    curSelectNum = card;
    bClickOpen = false;
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    // The item is granted at the tap, not at the end of the animation. A false result skips the
    // refresh, the save and the result texts.
    if (!archive.UpdateItem(block.giftId, block.count, true)) return;
    LogicMainMenu::instance().RefreshCoinDiamond_Num();
    archive.SaveItemData(true);
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(block.giftId);
    auto& texts = TextSystem::instance().pGameText();
    std::string name = item ? item->pRealName() : std::string();
    if (engine::Text* got = mTxt_FeeTips1.Get()) {
        got->SetText(texts.GetData("RandomCar.Text_get") + name + " ×" + std::to_string(block.count));
        got->gameObject()->SetActive(true);
    }
    if (engine::Text* more = mTxt_FeeTips.Get()) {
        more->SetText(texts.GetData("RandomCar.Text_1"));
        more->gameObject()->SetActive(true);
    }
}

void UIPRandomReward::PlayCardTween(engine::GameObject* side, bool forward, std::function<void()> onEnd) {
    PlayTween* tween = side ? PlayTween::GetPlayTween(side, CARD_TWEEN) : nullptr;
    if (!tween) {
        // A card without its turn still turns.
        if (onEnd) onEnd();
        return;
    }
    // Drops listeners left from an earlier play of the same tween, so that only the new action
    // runs when it ends.
    tween->RemoveRuntimeFinishListeners();
    tween->AddRuntimeFinishListener(std::move(onEnd));
    tween->Play(forward);
}

void UIPRandomReward::OnChosenBackHidden() {
    // A pick of -1 would become a huge index once cast to size_t, so each step of the chain checks
    // it before reading the card.
    if (curSelectNum < 0) return;
    const UIRandomRewardBlock& block = mRandomCardBlock[static_cast<size_t>(curSelectNum)];
    SetActive(block.mBG.Get(), false);
    // The face is activated before its tween is played on it.
    SetActive(block.mDitu.Get(), true);
    engine::Handle<UIPRandomReward> self(this);
    PlayCardTween(block.mDitu.Get(), true, [self] {
        if (UIPRandomReward* page = self.Get()) page->OnChosenFaceShown();
    });
}

void UIPRandomReward::OnChosenFaceShown() {
    if (curSelectNum < 0) return;
    const UIRandomRewardBlock& block = mRandomCardBlock[static_cast<size_t>(curSelectNum)];
    auto& texts = TextSystem::instance().pGameText();
    // The popup only displays the reward, which PickCard has already granted. The cast is harmless
    // to the value, since every dealt count is at least 1.
    std::vector<Reward00::Item> items{Reward00::Item(ItemSystem::instance().GetItemInfo(block.giftId),
                                                     static_cast<uint32_t>(block.count))};
    engine::Handle<UIPRandomReward> self(this);
    Reward00::instance().Show(texts.GetData("Rating.Success.Title"), texts.GetData("Rating.Success.Text"), items,
                              [self](UIPageCore*) {
                                  if (UIPRandomReward* page = self.Get()) page->OnRewardPopupClosed();
                              },
                              false, Reward00::EShowTime::None);
}

// Marks the chosen card and starts the other five together, each turning its back away and then
// its face in.
void UIPRandomReward::OnRewardPopupClosed() {
    if (curSelectNum < 0) return;
    SetActive(mRandomCardBlock[static_cast<size_t>(curSelectNum)].mChooseImg.Get(), true);
    engine::Handle<UIPRandomReward> self(this);
    for (int32_t i = 0; i < CARD_CNT; ++i) {
        if (i == curSelectNum) continue;
        const UIRandomRewardBlock& block = mRandomCardBlock[static_cast<size_t>(i)];
        // Handles to both sides are copied into the callback, so it can swap them without reading
        // the page; the page is needed only to play the second half.
        engine::Handle<engine::GameObject> back = block.mBG, face = block.mDitu;
        PlayCardTween(back.Get(), false, [self, back, face] {
            SetActive(back.Get(), false);
            SetActive(face.Get(), true);
            UIPRandomReward* page = self.Get();
            if (!page) return;
            page->PlayCardTween(face.Get(), true, [self] {
                if (UIPRandomReward* p = self.Get()) p->OnOtherFaceShown();
            });
        });
    }
}

void UIPRandomReward::OnOtherFaceShown() {
    // Each of the five other cards reports here as its turn ends. The first one does the work and
    // sets the flag; the rest return.
    if (ifHaveOpenOtherCard) return;
    for (int32_t i = 0; i < CARD_CNT; ++i) {
        if (i == curSelectNum) continue;
        const UIRandomRewardBlock& block = mRandomCardBlock[static_cast<size_t>(i)];
        // Puts every other card face up, even one whose tween is still running, so all rewards are
        // visible when the buttons appear.
        SetActive(block.mBG.Get(), false);
        SetActive(block.mDitu.Get(), true);
    }
    ifHaveOpenOtherCard = true;
    SetActive(Btn_close.Get(), true);
    if (auto* listener = EventClickListener::Get(Btn_close.Get())) listener->SetEnabled(true);
    SetActive(mBtn_Buy.Get(), true);
}

void UIPRandomReward::GrantToMax() {
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    bool any = false;
    for (int32_t i = 0; i < CARD_CNT; ++i) {
        // The chosen card was granted in PickCard and must not be granted twice.
        if (i == curSelectNum) continue;
        const UIRandomRewardBlock& block = mRandomCardBlock[static_cast<size_t>(i)];
        // The call stands before the || so that it runs for every card; with any first, the grants
        // would stop after the first success.
        any = archive.UpdateItem(block.giftId, block.count, true) || any;
    }
    // One refresh and one save cover the whole pack, and both are skipped if no grant succeeded.
    if (any) {
        LogicMainMenu::instance().RefreshCoinDiamond_Num();
        archive.SaveItemData(true);
    }
    AnimationHide();
}

void UIPRandomReward::OnHide() {
    UIPageCore::OnHide();
    UISystem::instance().DeleteUIPage(this);
}
