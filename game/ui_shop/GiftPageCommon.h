#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

class UIComponent;

/// What every pack page does the same way: find its controls, bind its buttons, show the buy label and
/// the fee tips by the feature switches, and open the customer-service page.
class GiftPageCommon {
public:
    using ClickHandler = std::function<void(engine::PointerEventData& data, engine::GameObject* clicked)>;
    static constexpr const char* CUSTOM_SERVICE_PAGE = "UIPCustomService";

    /// The object at the path below the page, or none.
    static engine::Handle<engine::GameObject> Object(UIComponent* page, const std::string& path);
    /// The text at the path below the page, or none.
    static engine::Handle<engine::Text> Text(UIComponent* page, const std::string& path);
    /// The object at the path, its click bound to the handler when it exists.
    static engine::Handle<engine::GameObject> Button(UIComponent* page, const std::string& path, const ClickHandler& handler);
    /// The buy label's key by the switches (the first label on the button or below it), and the fee tips
    /// shown only when the switches ask for a second confirmation.
    static void ShowPurchaseLabelAndTips(engine::GameObject* buyLabelOwner, engine::Text* feeTips);
    /// Open (or take the live) customer-service page.
    static void OpenCustomService();
    static void SetShown(engine::GameObject* go, bool shown);
    /// One log line when an offer shows or hides, so a scripted run can be followed.
    static void LogShown(UIComponent* page, bool shown);
    /// The coin and diamond rewards of a pack's goods (0 without them).
    static uint32_t PackCoins(uint32_t packId);
    static uint32_t PackDiamonds(uint32_t packId);
};
