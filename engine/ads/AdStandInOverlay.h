#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {


/// The stand-in's screens over every page, on a canvas of its own kept across loads: the "test ad" card
/// (network, kind and id, "TEST AD", a countdown with its bar, a close button) over a dark backdrop that
/// takes every tap, and the "test banner" strip at the bottom. Built on first use.
class AdStandInOverlay {
public:
    /// Sorting order of the overlay's canvas: above every page.
    static constexpr int SORTING_ORDER = 32000;

    /// Called when the viewer presses the close button.
    std::function<void()> onClose;
    /// Called when the viewer taps the ad card.
    std::function<void()> onClick;

    /// Put the card up: "<network> · <kind>", the id, and a countdown of duration seconds.
    void ShowAd(const std::string& network, const std::string& kind, const std::string& id, float duration);
    /// Move the countdown and its bar on.
    void SetRemaining(float seconds, float duration);
    void HideAd();
    /// Put the strip up with the unit id.
    void ShowBanner(const std::string& unitId);
    void HideBanner();

    bool IsAdVisible() const;
    bool IsBannerVisible() const;
    /// The countdown as shown ("Ends in 4 s").
    std::string CountdownText() const;
    /// The card's close button, for taps in tests.
    GameObject* CloseButton() const { return mCloseButton.Get(); }
    GameObject* Root() const { return mRoot.Get(); }

    /// The countdown's text for the seconds left: whole seconds rounded up.
    static std::string Countdown(float seconds);

private:
    void Build();
    Text* AddText(const char* name, RectTransform* parent, float y, float height, int32_t size);

    Handle<GameObject> mRoot;
    Handle<GameObject> mAdScreen;
    Handle<GameObject> mBanner;
    Handle<GameObject> mCloseButton;
    Handle<Text> mTitle;
    Handle<Text> mNetwork;
    Handle<Text> mId;
    Handle<Text> mCountdown;
    Handle<RectTransform> mBarFill;
    Handle<Text> mBannerText;
};

}  // namespace engine
