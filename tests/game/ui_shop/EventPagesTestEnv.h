/*
 * Sets up a world in which the pages' calls to the shell end in a record instead of opening real
 * screens. The fixture installs the recording services after the base world stands and removes
 * them before it is taken down. Taps go straight to a control's click listener.
 */
#pragma once
// The task, achievement and activity pages' test world: the meta-game's world with the reward popup, own
// table rows, and shell services that record the jumps and scrolls and name the grey material.
#include <memory>
#include <string>
#include <vector>

#include "data/ItemSystem.h"
#include "engine/ui/PointerEventData.h"
#include "game/meta/MetaTestEnv.h"
#include "meta/Reward00.h"
#include "ui/EventClickListener.h"
#include "ui_shop/ShopPageServices.h"
#include "ui_shop/UIPGetReward.h"

/// Records what the pages ask of the shell.
class RecordingShopServices : public ShopPageServices {
public:
    // Held by shared pointer on both sides, so a test can still read the record after the services
    // have been replaced or removed.
    struct Calls {
        std::vector<std::string> jumps;
        uint32_t fixItemId = 0;
        int32_t scrolls = 0;
    };
    explicit RecordingShopServices(std::shared_ptr<Calls> calls) : mCalls(std::move(calls)) {}
    std::string GrayMaterialName() override { return "UISprites/DefaultGray"; }
    void ScrollRectSelectObject(engine::ScrollRect*, engine::RectTransform*, float) override { ++mCalls->scrolls; }
    void JumpToGunChoose(uint32_t id) override { Jump("gun", id); }
    void JumpToCharacterChoose(uint32_t id) override { Jump("character", id); }
    // Leaves fixItemId as it was, since this jump carries no item.
    void ShowMoneyShoppingDiamondTab() override { mCalls->jumps.push_back("diamond shop"); }

private:
    // Every jump is added to the list, but only the last id is kept.
    void Jump(const char* screen, uint32_t id) {
        mCalls->jumps.push_back(screen);
        mCalls->fixItemId = id;
    }
    std::shared_ptr<Calls> mCalls;
};

class EventPagesTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        MetaHooks::Current().mUIPGetRewardShowWithData = &UIPGetReward::ShowOnPage;
        // The reward singleton outlives a test, so pending state and the show time are reset here,
        // before the page code runs.
        Reward00::instance().DoLogout();
        Reward00::instance().mCurShowTime = Reward00::EShowTime::None;
        calls = std::make_shared<RecordingShopServices::Calls>();
        ShopPageServices::Install(std::make_unique<RecordingShopServices>(calls));
    }
    void TearDown() override {
        ShopPageServices::Install(nullptr);
        Reward00::instance().DoLogout();
        MetaTest::TearDown();
    }
    // Calls the listener directly, without a hit test, so a covered or hidden control reacts too.
    static void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        engine::PointerEventData data;
        go->GetComponentExact<EventClickListener>()->onPointerClick(data, go);
    }
    static bool Shown(engine::GameObject* go) { return go && go->ActiveSelf(); }
    static bool Shown(engine::Component* c) { return c && c->gameObject()->ActiveSelf(); }
    static uint32_t Coins() { return PlayerArchiveMgr::instance().GetCoin(); }

    std::shared_ptr<RecordingShopServices::Calls> calls;
};
