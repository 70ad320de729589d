#include "engine/ads/AdStandInOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

const Color BACKDROP(0.02f, 0.03f, 0.05f, 0.88f);
const Color CARD(0.13f, 0.15f, 0.20f);
const Color HEADER(0.98f, 0.74f, 0.16f);
const Color INK(0.10f, 0.09f, 0.08f);
const Color LIGHT(0.86f, 0.89f, 0.94f);
const Color MUTED(0.60f, 0.65f, 0.73f);
const Color TRACK(0.24f, 0.27f, 0.34f);
const Color CLOSE(0.80f, 0.31f, 0.29f);
const Color STRIP(0.18f, 0.20f, 0.26f);

// A box centred on its parent's point (ax, ay) in anchor units, moved by (x, y), of size w x h.
RectTransform* Box(const char* name, RectTransform* parent, Vector2 anchor, float x, float y, float w, float h) {
    // Both anchors sit on one point, so the size is absolute and does not stretch with the parent;
    // the centred pivot makes x and y the offset of the box's middle.
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    return rt;
}

Image* Fill(RectTransform* rt, Color color) {
    Image* image = rt->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    return image;
}

}  // namespace

std::string AdStandInOverlay::Countdown(float seconds) {
    // Taking 1e-4 off before rounding up keeps a tiny float excess from adding a second: 4.00005
    // shows 4, not 5, while 3.2 still shows 4.
    const int whole = seconds <= 0.0f ? 0 : static_cast<int>(std::ceil(seconds - 1e-4f));
    return "Ends in " + std::to_string(whole) + " s";
}

Text* AdStandInOverlay::AddText(const char* name, RectTransform* parent, float y, float height, int32_t size) {
    RectTransform* rt = Box(name, parent, {0.5f, 0.5f}, 0.0f, y, 820.0f, height);
    Text* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(size);
    text->SetAlignment(TextAnchor::MiddleCenter);
    // Labels take no raycasts, so a tap on one goes to the graphic behind it, such as the card.
    text->SetRaycastTarget(false);
    return text;
}

void AdStandInOverlay::Build() {
    if (mRoot) return;
    RectTransform* root = RectTransform::Create("[AdStandIn]");
    GameObject::KeepAcrossLoads(root->gameObject());
    auto* canvas = root->gameObject()->AddComponent<Canvas>();
    canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(SORTING_ORDER);
    auto* scaler = root->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    scaler->SetReferenceResolution({1600.0f, 740.0f});
    root->gameObject()->AddComponent<GraphicRaycaster>();
    mRoot = Handle<GameObject>(root->gameObject());

    // The ad: a backdrop over the whole screen, so no tap reaches the pages below, and the card.
    RectTransform* screen = RectTransform::Create("TestAd", root);
    screen->SetAnchors({0, 0}, {1, 1});
    screen->SetSizeDelta({0, 0});
    Fill(screen, BACKDROP);
    mAdScreen = Handle<GameObject>(screen->gameObject());

    RectTransform* card = Box("Card", screen, {0.5f, 0.5f}, 0.0f, 0.0f, 900.0f, 500.0f);
    Image* cardImage = Fill(card, CARD);
    auto* cardButton = card->gameObject()->AddComponent<Button>();
    cardButton->SetTransition(Selectable::Transition::None);
    cardButton->SetTargetGraphic(cardImage);
    // The callback is looked up at press time, so it may be set or replaced after Build. The
    // lambda captures this, so the overlay must outlive the button; the close button works the
    // same way.
    cardButton->onClick.AddListener([this] {
        if (onClick) onClick();
    });

    RectTransform* header = Box("Header", card, {0.5f, 1.0f}, 0.0f, -60.0f, 900.0f, 120.0f);
    Fill(header, HEADER)->SetRaycastTarget(false);
    mTitle = Handle<Text>(AddText("Title", header, 0.0f, 100.0f, 64));
    mTitle->SetFontStyle(FontStyle::Bold);
    mTitle->SetColor(INK);
    mTitle->SetText("TEST AD");

    mNetwork = Handle<Text>(AddText("Network", card, 80.0f, 50.0f, 34));
    mNetwork->SetColor(LIGHT);
    mId = Handle<Text>(AddText("Id", card, 30.0f, 40.0f, 26));
    mId->SetColor(MUTED);
    mCountdown = Handle<Text>(AddText("Countdown", card, -60.0f, 70.0f, 48));
    mCountdown->SetFontStyle(FontStyle::Bold);
    mCountdown->SetColor(LIGHT);

    RectTransform* track = Box("Bar", card, {0.5f, 0.0f}, 0.0f, 80.0f, 740.0f, 24.0f);
    Fill(track, TRACK)->SetRaycastTarget(false);
    RectTransform* bar = RectTransform::Create("Fill", track);
    // Anchored to the track's left edge over its full height, with the pivot on the left, the fill
    // starts at width 0 and grows rightwards as SetRemaining widens it.
    bar->SetAnchors({0, 0}, {0, 1});
    bar->SetPivot({0, 0.5f});
    bar->SetSizeDelta({0, 0});
    bar->SetAnchoredPosition({0, 0});
    Fill(bar, HEADER)->SetRaycastTarget(false);
    mBarFill = Handle<RectTransform>(bar);

    // Centred 95 in from the right with a width of 150, the button leaves 20 to the card's edge
    // and sits at the header's mid-height.
    RectTransform* close = Box("Close", card, {1.0f, 1.0f}, -95.0f, -60.0f, 150.0f, 64.0f);
    Image* closeImage = Fill(close, CLOSE);
    auto* closeButton = close->gameObject()->AddComponent<Button>();
    closeButton->SetTargetGraphic(closeImage);
    closeButton->onClick.AddListener([this] {
        if (onClose) onClose();
    });
    Text* closeText = AddText("Text", close, 0.0f, 60.0f, 30);
    // AddText makes labels 820 wide, so those in narrow parents get their size set again.
    closeText->rectTransform()->SetSizeDelta({150.0f, 60.0f});
    closeText->SetFontStyle(FontStyle::Bold);
    closeText->SetText("Close");
    mCloseButton = Handle<GameObject>(close->gameObject());
    screen->gameObject()->SetActive(false);

    // The banner: a strip the size of a standard banner at the bottom edge.
    RectTransform* strip = Box("TestBanner", root, {0.5f, 0.0f}, 0.0f, 40.0f, 640.0f, 80.0f);
    Fill(strip, STRIP);
    RectTransform* badge = Box("Badge", strip, {0.0f, 0.5f}, 90.0f, 0.0f, 160.0f, 80.0f);
    Fill(badge, HEADER)->SetRaycastTarget(false);
    Text* badgeText = AddText("Text", badge, 0.0f, 70.0f, 24);
    badgeText->rectTransform()->SetSizeDelta({160.0f, 70.0f});
    badgeText->SetFontStyle(FontStyle::Bold);
    badgeText->SetColor(INK);
    badgeText->SetText("TEST AD");
    mBannerText = Handle<Text>(AddText("Text", strip, 0.0f, 70.0f, 26));
    // The badge covers 10 to 170 from the strip's left edge; a 460 wide text moved 80 right of
    // centre runs from 170 to 630 of 640, so the two do not overlap.
    mBannerText->rectTransform()->SetSizeDelta({460.0f, 70.0f});
    mBannerText->rectTransform()->SetAnchoredPosition({80.0f, 0.0f});
    mBannerText->SetColor(LIGHT);
    strip->gameObject()->SetActive(false);
    mBanner = Handle<GameObject>(strip->gameObject());
}

void AdStandInOverlay::ShowAd(const std::string& network, const std::string& kind, const std::string& id, float duration) {
    Build();
    mNetwork->SetText(network + " \xC2\xB7 " + kind);
    mId->SetText(id.empty() ? "(no id)" : id);
    // Resets the countdown and empties the bar before the card becomes active, so it does not come
    // up with the last ad's values.
    SetRemaining(duration, duration);
    mAdScreen->SetActive(true);
}

void AdStandInOverlay::SetRemaining(float seconds, float duration) {
    if (!mCountdown) return;
    mCountdown->SetText(Countdown(seconds));
    // A duration of zero or less counts as finished, which avoids the division; the clamp keeps
    // the bar inside its track when seconds is negative or above the duration. With 2 of 5 seconds
    // left, done is 0.6 and the bar is 444 wide.
    const float done = duration <= 0.0f ? 1.0f : std::clamp(1.0f - seconds / duration, 0.0f, 1.0f);
    mBarFill->SetSizeDelta({740.0f * done, 0.0f});
}

void AdStandInOverlay::HideAd() {
    if (mAdScreen) mAdScreen->SetActive(false);
}

void AdStandInOverlay::ShowBanner(const std::string& unitId) {
    Build();
    mBannerText->SetText("test banner  " + (unitId.empty() ? std::string("(no id)") : unitId));
    mBanner->SetActive(true);
}

void AdStandInOverlay::HideBanner() {
    if (mBanner) mBanner->SetActive(false);
}

bool AdStandInOverlay::IsAdVisible() const { return mAdScreen && mAdScreen->ActiveSelf(); }

bool AdStandInOverlay::IsBannerVisible() const { return mBanner && mBanner->ActiveSelf(); }

std::string AdStandInOverlay::CountdownText() const { return mCountdown ? mCountdown->GetText() : std::string(); }

}  // namespace engine
