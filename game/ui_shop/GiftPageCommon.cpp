/*
 * Does the steps that pack pages have in common: binding controls by path, setting the buy label
 * and fee tips from LogicSwitch, and opening the customer-service page. The lookup helpers return
 * handles that are empty when the path finds nothing, while the page passed in must exist. Pack
 * rewards are read through ItemSystem, from the pack's item to its goods row.
 */
#include "ui_shop/GiftPageCommon.h"

#include <typeinfo>

#include "data/ItemSystem.h"
#include "engine/core/Log.h"
#include "data/config/GiftGoodsCfg.h"
#include "meta/LogicSwitch.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "ui/EventClickListener.h"
#include "ui/Localize.h"
#include "ui/UIComponent.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"

engine::Handle<engine::GameObject> GiftPageCommon::Object(UIComponent* page, const std::string& path) {
    engine::RectTransform* rt = page->GetChildCtrl(path);
    return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
}

engine::Handle<engine::Text> GiftPageCommon::Text(UIComponent* page, const std::string& path) {
    return engine::Handle<engine::Text>(page->GetChildCtrl<engine::Text>(path));
}

engine::Handle<engine::GameObject> GiftPageCommon::Button(UIComponent* page, const std::string& path,
                                                          const ClickHandler& handler) {
    engine::Handle<engine::GameObject> button = Object(page, path);
    // Assigning replaces a handler set earlier on the same listener, so binding twice does not
    // make a click run twice.
    if (auto* listener = EventClickListener::Get(button.Get())) listener->onPointerClick = handler;
    return button;
}

void GiftPageCommon::ShowPurchaseLabelAndTips(engine::GameObject* buyLabelOwner, engine::Text* feeTips) {
    const LogicSwitch& switches = LogicSwitch::instance();
    if (buyLabelOwner) {
        // The buy label and the fee tips are handled apart, so a page that has only one of them
        // can pass null for the other.
        if (auto* label = buyLabelOwner->GetComponentInChildren<Localize>(true)) {
            const std::string key = switches.pGiftPurchaseBtnTxtKey();
            label->pKey(key);
            // The key alone waits for the next enable; the page is already enabled.
            label->pValue(MetaTips::Text(key));
        }
    }
    if (feeTips) feeTips->gameObject()->SetActive(switches.pSecondConfirmShow());
}

void GiftPageCommon::OpenCustomService() {
    // The page is animated in only if one came back; otherwise the call ends without effect.
    if (UIPageCore* page = UISystem::instance().CreateAndGetUIPage(MetaPages::PAGE_FOLDER, CUSTOM_SERVICE_PAGE))
        page->AnimationShow();
}

void GiftPageCommon::SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void GiftPageCommon::LogShown(UIComponent* page, bool shown) {
    // Dereferencing asks for the type of the object itself, so the log names the concrete page
    // class and not UIComponent. The page must not be null.
    engine::Log::Info(UIPageRegistry::SimpleName(typeid(*page)) + (shown ? " shown" : " hidden"));
}


namespace {

// The raw pointer outlives the local item reference, so it relies on the goods row being held
// elsewhere. Read it at once and do not store it.
const GiftGoodsCfg* Goods(uint32_t packId) {
    ItemInfoPtr pack = ItemSystem::instance().GetItemInfo(packId);
    return pack ? pack->pGiftGoodsCfg().get() : nullptr;
}

}  // namespace

// 0 can mean an unknown pack, a pack without goods or a reward of no coins; callers cannot tell
// these apart.
uint32_t GiftPageCommon::PackCoins(uint32_t packId) {
    const GiftGoodsCfg* goods = Goods(packId);
    return goods ? goods->pCoinsReward() : 0;
}

uint32_t GiftPageCommon::PackDiamonds(uint32_t packId) {
    const GiftGoodsCfg* goods = Goods(packId);
    return goods ? goods->pDiamondReward() : 0;
}
