/*
 * Builds three tap-driven dialogs that share a pattern: OnCreateChild finds the controls and
 * routes their taps to UIPointerClick, which ignores taps once the page is hidden or already
 * leaving. The two item dialogs are filled by ShowWithItem before they are shown, so the first
 * visible frame has the right content. The comeback reward and the rating prompt each carry a
 * caller's callback that runs at most once: the reward's after the hide animation, the prompt's
 * from OnHide.
 */
#include "ui_shop/UIPItemDialogs.h"

#include <utility>

#include "data/archive/PlayerArchiveMgr.h"
#include "meta/LogicRating.h"
#include "meta/MetaPages.h"
#include "meta/NewbieGuideMgr.h"
#include "ui/EventClickListener.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_shop/ShopPageServices.h"

KIVO_REGISTER_PAGE(UIPItemInfo);
KIVO_REGISTER_PAGE(UIPReCheckInReward);
// The comeback page's action follows the end of its hide animation.
KIVO_PAGE_HIDES_WITH_ACTION(UIPReCheckInReward);
KIVO_REGISTER_PAGE(UIPGotoRating);

bool UIPGotoRating::WAS_SHOW = false;

namespace {

constexpr const char* UNLIKE_THANKS_TIP = "Rating.Unlike.Thanks";

// A control missing from the layout becomes an empty handle, which the later null checks skip.
engine::Handle<engine::GameObject> ObjectOf(engine::RectTransform* rt) {
    return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
}

// Assigning replaces the listener's former click handler, so an object has one route at a time.
template <typename Handler>
void Route(engine::GameObject* go, Handler handler) {
    if (auto* listener = EventClickListener::Get(go)) listener->onPointerClick = std::move(handler);
}

// The item must not be null; both callers have returned before this point when it is.
void SetIcon(engine::Image* icon, const ItemInfoPtr& item) {
    if (!icon) return;
    icon->SetSprite(item->pIconPath());
    // An empty sprite would draw a plain quad.
    icon->SetEnabled(!item->pIconPath().empty());
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// The item information.

void UIPItemInfo::OnCreateChild() {
    mImgItemIcon = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("ItemFrame/Image_Icon"));
    mTxtItemName = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ItemFrame/Text_Name"));
    mTxtItemTips = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ItemFrame/Text_Tips"));
    mTxtItemDesc = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ItemFrame/ScrollView_Contain/Layout/Text_Desc"));
    mBtnClose = ObjectOf(GetChildCtrl("ItemFrame/Button_Close"));
    mFrame = ObjectOf(GetChildCtrl("ItemFrame"));
    // The root takes every tap beside the frame; the frame swallows its own.
    for (engine::GameObject* go : {mBtnClose.Get(), gameObject()})
        Route(go, [this](engine::PointerEventData& data, engine::GameObject* clicked) { UIPointerClick(data, clicked); });
    // The frame needs a handler of its own, even an empty one: without it a tap on the item's text
    // would count as a tap beside the frame and close the page.
    Route(mFrame.Get(), [this](engine::PointerEventData& data, engine::GameObject* clicked) {
        UIPointerClick_DoNothing(data, clicked);
    });
}

void UIPItemInfo::ShowWithItem(const ItemInfoPtr& item, const std::string& tips) {
    if (!item) {
        Hide();
        return;
    }
    SetText(mTxtItemTips.Get(), tips);
    SetIcon(mImgItemIcon.Get(), item);
    SetText(mTxtItemName.Get(), item->pRealName());
    SetText(mTxtItemDesc.Get(), item->pRealDesc());
    AnimationShow();
}

// The page is created on first use and fetched again afterwards, so a later item overwrites the
// texts of the earlier one.
void UIPItemInfo::ShowItem(const ItemInfoPtr& item, const std::string& tips) {
    if (auto* page = UISystem::instance().CreateAndGetUIPage<UIPItemInfo>(MetaPages::PAGE_FOLDER)) page->ShowWithItem(item, tips);
}

// The clicked object is not looked at, because the close button and the root both mean close.
void UIPItemInfo::UIPointerClick(engine::PointerEventData&, engine::GameObject*) {
    if (pVisible() && !pIsAnimationHide()) AnimationHide();
}

void UIPItemInfo::UIPointerClick_DoNothing(engine::PointerEventData&, engine::GameObject*) {}

// The comeback reward.

void UIPReCheckInReward::OnCreateChild() {
    mTxtTitle = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ItemFrame/Title"));
    mImgItemIcon = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("ItemFrame/Image_Icon"));
    mTxtItemName = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ItemFrame/Text_Name"));
    mTxtItemDesc = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ItemFrame/ScrollView_Contain/Layout/Text_Desc"));
    mBtnClose = ObjectOf(GetChildCtrl("ItemFrame/Button_Close"));
    mFrame = ObjectOf(GetChildCtrl("ItemFrame"));
    for (engine::GameObject* go : {mBtnClose.Get(), gameObject()})
        Route(go, [this](engine::PointerEventData& data, engine::GameObject* clicked) { UIPointerClick(data, clicked); });
    Route(mFrame.Get(), [this](engine::PointerEventData& data, engine::GameObject* clicked) {
        UIPointerClick_DoNothing(data, clicked);
    });
}

void UIPReCheckInReward::ShowWithItem(AfterReward callback, const ItemInfoPtr& item, const std::string& title,
                                      const std::string& desc) {
    if (!item) {
        Hide();
        return;
    }
    // The action is stored only after the item check, so a call without an item leaves any earlier
    // action in place and drops the new one.
    mCallBack = std::move(callback);
    SetText(mTxtTitle.Get(), title);
    SetIcon(mImgItemIcon.Get(), item);
    SetText(mTxtItemName.Get(), item->pRealName());
    SetText(mTxtItemDesc.Get(), desc);
    AnimationShow();
}

void UIPReCheckInReward::ShowOnPage(UIPageCore* page, AfterReward callback, const ItemInfoPtr& item,
                                    const std::string& title, const std::string& desc) {
    // A page of another class is ignored, and the callback is then neither stored nor run.
    if (auto* reward = dynamic_cast<UIPReCheckInReward*>(page)) reward->ShowWithItem(std::move(callback), item, title, desc);
}

void UIPReCheckInReward::UIPointerClick(engine::PointerEventData&, engine::GameObject*) {
    if (!pVisible() || pIsAnimationHide()) return;
    // The page is gone by the time the animation ends, so the action travels in the listener.
    AnimationHide([callback = std::exchange(mCallBack, nullptr)](UIComponent*) {
        if (callback) callback();
    });
}

void UIPReCheckInReward::UIPointerClick_DoNothing(engine::PointerEventData&, engine::GameObject*) {}

// Nothing after DeleteUIPage touches a member of this page; the rest works only on the archive,
// the guide and the page controller.
void UIPReCheckInReward::OnHide() {
    UIPageCore::OnHide();
    UISystem::instance().DeleteUIPage(this);
    const PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    // The weapon guide starts only for a player with no current gun (id 0), while no other guide
    // runs, no modal page is open and the weapon step is not finished yet.
    if (info && info->pCurGunId() == 0 && !NewbieGuideMgr::IsNewbieGuiding() &&
        UISystem::pPageController().GetModalPageCnt() <= 0 && !NewbieGuideMgr::isWeaponFinish())
        NewbieGuideMgr::BeginGuide(EGuideStep::WEAPON);
}

// The rating prompt.

void UIPGotoRating::OnCreateChild() {
    m_ImgLike = ObjectOf(GetChildCtrl("BtnLike"));
    m_ImgUnlike = ObjectOf(GetChildCtrl("BtnUnlike"));
    mBtn_back = ObjectOf(GetChildCtrl("BtnClose"));
    mBtn_Goto1 = ObjectOf(GetChildCtrl("BtnGo"));
    // Stars are taken by their order under the parent, so the layout order decides which rating a
    // star gives. With fewer than five children the remaining handles stay empty.
    if (engine::RectTransform* stars = GetChildCtrl("stars"))
        for (size_t i = 0; i < STAR_COUNT && i < stars->ChildCount(); ++i)
            if (engine::Transform* star = stars->GetChild(i)) m_Stars[i] = engine::Handle<engine::GameObject>(star->gameObject());
    auto click = [this](engine::PointerEventData& data, engine::GameObject* clicked) { UIPointerClick(data, clicked); };
    for (engine::GameObject* go : {m_ImgLike.Get(), m_ImgUnlike.Get(), mBtn_back.Get(), mBtn_Goto1.Get()}) Route(go, click);
    for (const auto& star : m_Stars) Route(star.Get(), click);
}

void UIPGotoRating::OnShow() {
    UIPageCore::OnShow();
    // Each opening starts again from five lit stars, so a player who taps go at once gives the
    // full rating.
    SetRateStar(static_cast<int32_t>(STAR_COUNT));
}

void UIPGotoRating::SetRateStar(int32_t count) {
    m_StarCnt = count;
    for (size_t i = 0; i < STAR_COUNT; ++i) {
        engine::GameObject* star = m_Stars[i].Get();
        // The lit mark is the star's first child and is switched on or off over the star itself.
        // With a count of 3, stars 0, 1 and 2 are lit and stars 3 and 4 are not.
        if (!star || star->transform()->ChildCount() == 0) continue;
        star->transform()->GetChild(0)->gameObject()->SetActive(static_cast<int32_t>(i) < count);
    }
}

bool UIPGotoRating::IsStarLit(size_t i) const {
    engine::GameObject* star = pStar(i);
    return star && star->transform()->ChildCount() > 0 && star->transform()->GetChild(0)->gameObject()->ActiveSelf();
}

void UIPGotoRating::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // A second tap while the page leaves would answer twice.
    if (!clicked || !pVisible() || pIsAnimationHide()) return;
    // Tapping a star only changes the rating and keeps the page open: the third star has index 2
    // and gives 3. The null check above matters here, as a null click would match an empty star
    // handle.
    for (size_t i = 0; i < STAR_COUNT; ++i)
        if (clicked == m_Stars[i].Get()) return SetRateStar(static_cast<int32_t>(i + 1));
    if (clicked == mBtn_back.Get()) {
        AnimationHide();
    } else if (clicked == m_ImgUnlike.Get()) {
        // Unlike thanks the player whatever the stars say, and does not call RateLike.
        UISystem::pFloatTips().Show_GT(UNLIKE_THANKS_TIP);
        AnimationHide();
    } else if (clicked == m_ImgLike.Get() || clicked == mBtn_Goto1.Get()) {
        Answer();
    }
}

void UIPGotoRating::Answer() {
    // The limit is exclusive: 4 or 5 stars go to the rating page, 3 or fewer get the thanks tip.
    // RateLike follows in both cases.
    if (m_StarCnt > STORE_ABOVE_STARS) LogicRating::instance().GotoRatingPage();
    else UISystem::pFloatTips().Show_GT(UNLIKE_THANKS_TIP);
    ShopPageServices::Current().RateLike();
    AnimationHide();
}

void UIPGotoRating::OnHide() {
    UIPageCore::OnHide();
    // The callback is taken out before it runs, so it may set a new one for the next hide without
    // that being cleared here.
    if (auto callback = std::exchange(m_OnHideCB, nullptr)) callback();
}
