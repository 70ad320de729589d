// The price and upgrade buttons: what each form of SetPrices and SetCost shows, the label rules, one widget
// per object and missing children skipped.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui_shop/UIBuyButton.h"
#include "ui_shop/UIUpgradeButton.h"

namespace {

// Button hierarchies are built by hand from these helpers, wrapped with UIBuyButton::Create or
// UIUpgradeButton::Create, bound with Init, then driven through SetPrices, SetCost and SetText.
// The tests read the result back from the nodes by child path, so names such as "Price/Image" or
// "Cost/Text_Cost" are part of what is tested. The fixture keeps the root nodes and destroys them
// after each test.
engine::RectTransform* Child(engine::RectTransform* parent, const std::string& name) {
    return engine::RectTransform::Create(name, parent);
}

engine::Text* AddText(engine::RectTransform* parent, const std::string& name, const std::string& text) {
    auto* label = Child(parent, name)->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    return label;
}

engine::Image* AddImage(engine::RectTransform* parent, const std::string& name, const std::string& sprite) {
    auto* image = Child(parent, name)->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    return image;
}

class PriceButtonsTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the nodes go while the runtime still
    // exists.
    void TearDown() override {
        for (engine::RectTransform* root : roots) engine::GameObject::DestroyImmediate(root->gameObject());
    }

    /// A buy button as the pages carry it: label, price row with icon and text, and the hidden badge.
    engine::RectTransform* BuyButton(bool withBadge = true) {
        engine::RectTransform* button = Root("Btn_Buy");
        AddText(button, "Text", "BUY");
        engine::RectTransform* price = Child(button, "Price");
        // The coin icon and "0" are the starting values that a call with two zeros on a fresh
        // button must leave alone.
        AddImage(price, "Image", "Icon_Coin");
        AddText(price, "Text", "0");
        if (withBadge) {
            // The badge starts inactive with an empty text, so a test can tell that SetPrices both
            // showed it and filled it.
            engine::Image* badge = AddImage(button, "VIP", "VipBadge");
            AddText(badge->gameObject()->GetComponent<engine::RectTransform>(), "Text", "");
            badge->gameObject()->SetActive(false);
        }
        return button;
    }

    // Records the node for TearDown; a root created without this helper would not be destroyed
    // there.
    engine::RectTransform* Root(const std::string& name) {
        roots.push_back(engine::RectTransform::Create(name));
        return roots.back();
    }

    static std::string TextAt(engine::RectTransform* button, const std::string& path) {
        engine::Transform* node = button->Find(path);
        return node ? node->gameObject()->GetComponent<engine::Text>()->GetText() : "<none>";
    }
    static std::string SpriteAt(engine::RectTransform* button, const std::string& path) {
        return button->Find(path)->gameObject()->GetComponent<engine::Image>()->Sprite();
    }
    // Looks at the whole hierarchy: VIP/Text is never switched off itself and counts as hidden
    // only through its inactive parent.
    static bool Shown(engine::RectTransform* button, const std::string& path) {
        return button->Find(path)->gameObject()->ActiveInHierarchy();
    }

    engine::Runtime runtime;
    std::vector<engine::RectTransform*> roots;
};

TEST_F(PriceButtonsTest, EachPriceFormShowsItsIconPriceAndBadge) {
    struct Case {
        const char* name;
        std::function<void(UIBuyButton&)> calls;
        const char* icon;
        const char* price;
        bool badge;
    };
    // The two-number form takes coins first and diamonds second: 120u, 0u shows 120 coins, while
    // 120u, 30u shows 30 diamonds and leaves the coins out.
    const Case cases[] = {
        {"diamond price", [](UIBuyButton& b) { b.SetPrices(EPayType::Diamond, 120); }, "Icon_Diamond", "120", true},
        {"coin only", [](UIBuyButton& b) { b.SetPrices(120u, 0u); }, "Icon_Coin", "120", true},
        {"diamond wins", [](UIBuyButton& b) { b.SetPrices(120u, 30u); }, "Icon_Diamond", "30", true},
        {"both zero keeps the last",
         [](UIBuyButton& b) {
             // The 30 diamonds must survive the 0, 0 call that follows, badge included. The next
             // case makes the same call on an untouched button and finds its starting state, so
             // two zeros change nothing.
             b.SetPrices(EPayType::Diamond, 30);
             b.SetPrices(0u, 0u);
         },
         "Icon_Diamond", "30", true},
        {"both zero on a fresh button", [](UIBuyButton& b) { b.SetPrices(0u, 0u); }, "Icon_Coin", "0", false},
        {"upgrade target", [](UIBuyButton& b) { b.SetPrices(EPayType::Coin, 75, EBuyTargetType::Upgrade); }, "Icon_Coin",
         "75", true},
        {"other target", [](UIBuyButton& b) { b.SetPrices(EPayType::Coin, 75, EBuyTargetType::other); }, "Icon_Coin",
         "75", true},
        {"fragments", [](UIBuyButton& b) { b.SetPrices(EPayType::GunFragment, 40); }, "Icon_suipian", "40", true},
        {"gift label", [](UIBuyButton& b) { b.SetPrices(EPayType::Gift, 0); }, "在线可领取", "0", true},
        {"a pay type without icon", [](UIBuyButton& b) { b.SetPrices(EPayType::Crystal, 9); }, "", "9", true},
    };
    for (const Case& c : cases) {
        // A new button for each case, because an icon, price or badge left by one case would hide
        // a missing update in the next.
        engine::RectTransform* node = BuyButton();
        UIBuyButton* button = UIBuyButton::Create(node);
        ASSERT_NE(button, nullptr);
        button->Init();
        c.calls(*button);
        EXPECT_EQ(SpriteAt(node, "Price/Image"), c.icon) << c.name;
        EXPECT_EQ(TextAt(node, "Price/Text"), c.price) << c.name;
        EXPECT_EQ(Shown(node, "VIP"), c.badge) << c.name;
        EXPECT_EQ(Shown(node, "VIP/Text"), c.badge) << c.name;
        EXPECT_EQ(TextAt(node, "VIP/Text"), c.badge ? "VIP" : "") << c.name;
        // The main label and the texts under Price and VIP share the name "Text"; this catches a
        // price or badge text written to the wrong one.
        EXPECT_EQ(TextAt(node, "Text"), "BUY") << c.name;
    }
}

TEST_F(PriceButtonsTest, OneWidgetPerObjectBoundOnlyByInitAndMissingChildrenSkipped) {
    EXPECT_EQ(UIBuyButton::Create(nullptr), nullptr);
    EXPECT_EQ(UIUpgradeButton::Create(nullptr), nullptr);

    engine::RectTransform* node = BuyButton(false);
    UIBuyButton* first = UIBuyButton::Create(node);
    // A second Create returns the component already on the object instead of adding another, which
    // the count of 1 confirms.
    EXPECT_EQ(UIBuyButton::Create(node), first);
    EXPECT_EQ(node->gameObject()->GetComponents<UIBuyButton>().size(), 1u);
    // Create binds nothing: the caller calls Init.
    first->SetText("GET");
    // The text set before Init went nowhere, and it is not kept for later: the label changes only
    // when SetText is called again after Init.
    EXPECT_EQ(TextAt(node, "Text"), "BUY");
    first->Init();
    first->SetText("GET");
    EXPECT_EQ(TextAt(node, "Text"), "GET");
    // Without a badge the prices still show; a badge added later is bound by the next Init.
    first->SetPrices(EPayType::Diamond, 5);
    EXPECT_EQ(TextAt(node, "Price/Text"), "5");
    // This badge is a bare node with a text and no Image, and it is active from the start, so only
    // its text shows that Init found it.
    AddText(Child(node, "VIP"), "Text", "");
    first->Init();
    first->SetPrices(EPayType::Coin, 6);
    EXPECT_EQ(TextAt(node, "VIP/Text"), "VIP");

    // A button with only its label: every operation skips what is missing.
    engine::RectTransform* bare = Root("Btn_Bare");
    AddText(bare, "Text", "");
    UIBuyButton* plain = UIBuyButton::Create(bare);
    plain->Init();
    plain->SetPrices(120u, 30u);
    plain->SetPrices(EPayType::Coin, 1, EBuyTargetType::BuyItem);
    plain->SetText("OK");
    EXPECT_EQ(TextAt(bare, "Text"), "OK");

    engine::RectTransform* upgrade = Root("Btn_Upgrade");
    EXPECT_EQ(UIUpgradeButton::Create(upgrade), UIUpgradeButton::Create(upgrade));
}

TEST_F(PriceButtonsTest, UpgradeCostKeepsTheIconForItemsAndTheLabelIsTheFirstActiveText) {
    engine::RectTransform* node = Root("Btn_Upgrade");
    // The inactive hint comes first among the children, so a search that ignored the active state
    // would pick it instead of the label.
    engine::Text* hidden = AddText(node, "Hint", "hint");
    hidden->gameObject()->SetActive(false);
    engine::Text* label = AddText(node, "Label", "");
    engine::RectTransform* cost = Child(node, "Cost");
    AddImage(cost, "Image_Type", "");
    AddText(cost, "Text_Cost", "");
    UIUpgradeButton* button = UIUpgradeButton::Create(node);
    button->Init();

    struct Step {
        ECostType type;
        uint32_t itemId, count;
        const char* icon;
    };
    // The steps run in order on one button. The item step expects Icon_Diamond only because the
    // diamond step before it left that icon. In the last step the coin icon wins over item id
    // 9002, and a count of 0 is written as "0".
    const Step steps[] = {
        {ECostType::Coin, 0, 120, "Icon_Coin"},
        {ECostType::Diamond, 0, 30, "Icon_Diamond"},
        {ECostType::Item, 9002, 5, "Icon_Diamond"},
        {ECostType::Coin, 9002, 0, "Icon_Coin"},
    };
    for (const Step& s : steps) {
        button->SetCost(s.type, s.itemId, s.count);
        EXPECT_EQ(SpriteAt(node, "Cost/Image_Type"), s.icon) << s.count;
        EXPECT_EQ(TextAt(node, "Cost/Text_Cost"), std::to_string(s.count));
    }

    // The label is the first active text, depth first, ahead of the cost count.
    button->SetText("Upgrade");
    EXPECT_EQ(label->GetText(), "Upgrade");
    EXPECT_EQ(hidden->GetText(), "hint");
    EXPECT_EQ(TextAt(node, "Cost/Text_Cost"), "0");
    // The label is looked up at each SetText, not fixed by Init: with Hint and Label both
    // inactive, the next active text is the cost count, which takes "Max".
    label->gameObject()->SetActive(false);
    button->SetText("Max");
    EXPECT_EQ(TextAt(node, "Cost/Text_Cost"), "Max");
}

}  // namespace
