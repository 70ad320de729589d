/*
 * Draws the newbie guide's talk bubble and pointing arrow, and plugs them into the guide scripts
 * through a table of callbacks. A static initialiser fills that table; each callback except the
 * creating one looks up the live page and does nothing when there is none. ShowArrow takes its
 * offsets, bob and turn from PlaceFor, which knows eight directions. The bubble and the arrow are
 * independent, so either can show without the other.
 */
#include "ui_race/UIPGuideNPC.h"

#include "engine/math/Quaternion.h"
#include "meta/NewbieGuidePages.h"
#include "ui/PlayTween.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui/UITweenPosition.h"

KIVO_REGISTER_PAGE(UIPGuideNPC);

namespace {

/// Where the tip box and the arrow go from the target's centre, the arrow's bob and its turn.
struct ArrowPlace {
    // The tip and arrow offsets are added to the anchored position once both stand on the target;
    // the bob is relative to the arrow's final place.
    engine::Vector2 tip;
    engine::Vector2 arrow;
    engine::Vector2 bob;
    // Degrees around z. The arrow on the left side has 0, so the unturned picture points right.
    float angle;
};

// About 40 divided by the square root of 2, so a diagonal bob covers the same 40 units as a
// straight one.
constexpr float kDiagonalBob = 28.28f;

// w and h are the target's scaled size. For a target 200 by 100 and RIGHT, the arrow goes to (100,
// 0), the tip to (410, 0), and the bob ends 40 further out at (140, 0), with the arrow turned by
// 180 to face back.
bool PlaceFor(GuideDirType dir, float w, float h, ArrowPlace& place) {
    switch (dir) {
        case GuideDirType::UP: place = {{0, h / 2 + 260}, {0, h / 2}, {0, 40}, -90}; return true;
        case GuideDirType::DOWN: place = {{0, -h / 2 - 260}, {0, -h / 2}, {0, -40}, 90}; return true;
        case GuideDirType::LEFT: place = {{-w / 2 - 280, 0}, {-w / 2, 0}, {-40, 0}, 0}; return true;
        case GuideDirType::RIGHT: place = {{w / 2 + 310, 0}, {w / 2, 0}, {40, 0}, 180}; return true;
        case GuideDirType::UP_LEFT:
            place = {{-w / 2 - 220, h / 2 + 220}, {-w / 2, h / 2}, {-kDiagonalBob, kDiagonalBob}, -45};
            return true;
        case GuideDirType::UP_RIGHT:
            place = {{w / 2 + 220, h / 2 + 220}, {w / 2, h / 2}, {kDiagonalBob, kDiagonalBob}, -135};
            return true;
        case GuideDirType::DOWN_LEFT:
            place = {{-w / 2 - 280, -h / 2 - 180}, {-w / 2, -h / 2}, {-kDiagonalBob, -kDiagonalBob}, 45};
            return true;
        case GuideDirType::DOWN_RIGHT:
            place = {{w / 2 + 280, -h / 2 - 180}, {w / 2, -h / 2}, {kDiagonalBob, -kDiagonalBob}, 135};
            return true;
        // place stays unfilled here, its angle without a value, so the caller may read it only
        // after a true result.
        default: return false;
    }
}

void SetActive(engine::Component* control, bool active) {
    if (control) control->gameObject()->SetActive(active);
}

// Looked up afresh on each call, because the page deletes itself on hiding and a kept pointer
// would dangle.
UIPGuideNPC* LivePage() { return UISystem::instance().GetUIPage<UIPGuideNPC>(); }

// The guide scripts draw on this page from the program's start.
const bool kGuideConnected = [] {
    // Runs while the program's static objects are being set up. It only stores the callbacks, so
    // no page is needed yet; the bool exists just to have this executed.
    NewbieGuidePages& pages = NewbieGuidePages::Current();
    pages.createGuidePage = [] { return UIPGuideNPC::Create() != nullptr; };
    pages.showTalk = [](const std::string& text) {
        if (UIPGuideNPC* page = LivePage()) page->ShowNPCTalk(text);
    };
    pages.hideTalk = [](bool instant) {
        if (UIPGuideNPC* page = LivePage()) page->HideNPCTalk(instant);
    };
    // The direction arrives as a plain number; one that matches no case in PlaceFor leaves the
    // arrow on the target's centre.
    pages.showArrow = [](engine::RectTransform* target, int32_t dir, const std::string& text) {
        if (UIPGuideNPC* page = LivePage()) page->ShowArrow(target, static_cast<GuideDirType>(dir), text);
    };
    pages.hideArrow = [] {
        if (UIPGuideNPC* page = LivePage()) page->HideArrow();
    };
    return true;
}();

}  // namespace

UIPGuideNPC* UIPGuideNPC::Create() {
    UIPGuideNPC* page = UISystem::instance().CreateAndGetUIPage<UIPGuideNPC>("QyxUI/Page/");
    if (page) page->Show();
    return page;
}

void UIPGuideNPC::OnCreateChild() {
    m_ArrowTextBg = engine::Handle<engine::RectTransform>(GetChildCtrl("ImgArrowText"));
    m_TxtArrowTip = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ImgArrowText/Text_Desc"));
    m_Arrow = engine::Handle<engine::RectTransform>(GetChildCtrl("ImgArrow"));
    mTalkContain = engine::Handle<engine::RectTransform>(GetChildCtrl("TalkContain"));
    mTalkPlayer = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("TalkContain/TalkPlayer"));
}

void UIPGuideNPC::OnHide() {
    UIPageCore::OnHide();
    // Deletion comes last, after the base class has finished its own hiding on the still living
    // page.
    UISystem::instance().DeleteUIPage(this);
}

void UIPGuideNPC::OnPointerClick(engine::PointerEventData&) {}

void UIPGuideNPC::ShowNPCTalk(const std::string& talk) {
    // An instant hide switches the bubble off, so it has to be active again before its tween
    // plays.
    SetActive(mTalkContain.Get(), true);
    if (engine::Text* text = mTalkPlayer.Get()) text->SetText(talk);
    if (PlayTween* tween = PlayTween::GetPlayTween(mTalkContain ? mTalkContain->gameObject() : nullptr,
                                                   std::string(ANIMATION_SHOW_OR_HIDE_TWEEN_NAME)))
        tween->Play(true);
}

void UIPGuideNPC::HideNPCTalk(bool dontAnima) {
    if (dontAnima) {
        SetActive(mTalkContain.Get(), false);
        return;
    }
    // The same tween that ShowNPCTalk plays forward, run backward; this path does not itself
    // deactivate the bubble.
    if (PlayTween* tween = PlayTween::GetPlayTween(mTalkContain ? mTalkContain->gameObject() : nullptr,
                                                   std::string(ANIMATION_SHOW_OR_HIDE_TWEEN_NAME)))
        tween->Play(false);
}

void UIPGuideNPC::ShowArrow(engine::RectTransform* target, GuideDirType dir, const std::string& tipString) {
    engine::RectTransform* arrow = m_Arrow.Get();
    engine::RectTransform* tip = m_ArrowTextBg.Get();
    // Leaves before anything is touched, so an arrow already on screen keeps its old place and
    // text.
    if (!target || !arrow || !tip) return;
    arrow->gameObject()->SetActive(true);
    // From the target's centre on every call, so nothing adds up.
    arrow->SetPosition(target->Position());
    tip->SetPosition(target->Position());
    engine::Vector3 scale = target->LocalScale();
    // The rect's size is unscaled, hence the factor: a width of 200 at scale 0.5 gives w = 100,
    // and the arrow stands 50 from the centre.
    float w = scale.x * target->GetRect().width;
    float h = scale.y * target->GetRect().height;
    ArrowPlace place;
    if (PlaceFor(dir, w, h, place)) {
        tip->SetAnchoredPosition(tip->AnchoredPosition() + place.tip);
        arrow->SetAnchoredPosition(arrow->AnchoredPosition() + place.arrow);
        if (auto* bob = arrow->gameObject()->GetComponent<UITweenPosition>()) {
            // Read after the offset was applied. Taken earlier, the bob would start from the
            // target's centre and pull the arrow off its side.
            engine::Vector2 from = arrow->AnchoredPosition();
            bob->from = {from.x, from.y, 0.0f};
            bob->to = {from.x + place.bob.x, from.y + place.bob.y, 0.0f};
        }
        arrow->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, place.angle));
    }
    // An empty tip also hides a box left over from an earlier arrow.
    tip->gameObject()->SetActive(!tipString.empty());
    if (engine::Text* text = m_TxtArrowTip.Get()) text->SetText(tipString);
}

void UIPGuideNPC::HideArrow() {
    SetActive(m_ArrowTextBg.Get(), false);
    SetActive(m_Arrow.Get(), false);
}
