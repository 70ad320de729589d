#pragma once

// The race pages' world: a runtime with the UI system over the shipped templates, the shipped item table
// and English texts, a new player's archive over a store in memory, the race logic's later calls recorded in
// one list, the newbie guide itself, and a straight road of checkpoints for ranked racers.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "game/data/archive/MemoryArchiveStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "foundation/TextSystem.h"
#include "app/menu/LogicMainMenu.h"
#include "app/state/GSBlank.h"
#include "app/state/GameStateMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "race/CameraMgr.h"
#include "race/LogicGame.h"
#include "race/NPC.h"
#include "race/RaceAudio.h"
#include "race/RaceHooks.h"
#include "race/CheckPoint.h"
#include "ui/EventClickListener.h"
#include "ui/EventPointerDownListener.h"
#include "ui/EventPointerUpListener.h"
#include "ui/IUIAudioPlayer.h"
#include "ui/UIAudioPlayer.h"
#include "ui/UIBlockOP.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPSysFloatTips.h"
#include "ui/UISystem.h"
#include "meta/NewbieGuideMgr.h"
#include "ui/UIGuideMask.h"
#include "ui_race/UIPRaceMenu.h"

namespace race_pages_test {

constexpr float kDt = 0.016f;

using MemoryStore = MemoryArchiveStore;

/// The race's sounds as entries in the shared call list.
class FakeRaceAudio : public RaceAudio {
public:
    explicit FakeRaceAudio(std::vector<std::string>& calls) : mCalls(calls) {}
    void PlayGameSound(const std::string& name) override { mCalls.push_back("sound " + name); }

private:
    std::vector<std::string>& mCalls;
};

/// The UI's sounds as entries in a call list ("ui sound" and the clip's resource path).
class RecordingUIAudio : public IUIAudioPlayer {
public:
    explicit RecordingUIAudio(std::vector<std::string>& calls) : mCalls(calls) {}
    engine::AudioSource* PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float, float) override {
        mCalls.push_back("ui sound " + (clip ? clip->ResourcePath() : std::string()));
        return nullptr;
    }

private:
    std::vector<std::string>& mCalls;
};

/// Takes the scene changes a page asks for instead of loading a scene.
class RecordingBlank : public GSBlank {
public:
    void OnActivate(const std::string&) override { ++entries; }
    int entries = 0;
};

/// The game states a page may leave the race for, with the blank state recording the change.
inline RecordingBlank* RegisterLeaveStates() {
    auto& states = GameStateMgr::instance();
    states.DoTerminate();
    auto blankState = std::make_unique<RecordingBlank>();
    RecordingBlank* blank = blankState.get();
    states.RegisterState(std::move(blankState));
    for (const char* name : {"GSEndlessChoose", "GSMissionChoose", "GSGunChoose", "GSCharacterChoose", "GSSkill"})
        states.RegisterState(std::make_unique<GSBase>(name));
    return blank;
}

/// The race pages' fixture.
class RacePagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        engine::Resources::ClearCache();
        // The race's draws from one seed, so a whole race runs the same in every run and every order.
        engine::Random::InitState(1);
        UISystem::SetAssetSource(nullptr);
        UISystem::instance().DoInit();
        UISystem::InstallServiceTickSteps();
        UISystem::pUIBlockOP().DoDestroy();
        UISystem::pFloatTips().PopAllTips();
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig("ENG");
        LoadItems();
        PlayerArchiveMgr::instance().DoInitialize();
        // Past the first race unless a test says otherwise, so float tips show.
        Archive().pIsFirstInGame(false);
        UIFloatTips::SetFirstInGameHook([] { return Archive().pIsFirstInGame(); });
        ResetRace();
        RaceHooks::Reset();
        LogicMainMenu::instance().mLanguageType = ELangType::CHS;
        NewbieGuideMgr::DoDestroy();
        RaceAudio::Install(std::make_unique<FakeRaceAudio>(calls));
        // A straight road of checkpoints 10 units apart along +z, for racers that look at their checkpoint.
        for (int32_t k = 0; k < 20; ++k) {
            auto cp = std::make_shared<CheckPoint>();
            cp->mId = k;
            cp->mPoint = {0.0f, 0.0f, 10.0f * static_cast<float>(k)};
            cp->mDistanceToZero = 10.0f * static_cast<float>(k);
            LogicGame::instance().mCheckPointList.push_back(cp);
        }
        // A race camera that sees the world straight on: 10 pixels a unit from the screen's centre.
        engine::GameObject* lens = engine::GameObject::Create("TestRaceCamera");
        objects.emplace_back(lens);
        auto* camera = lens->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 37.0f;
        // It only projects; it draws nothing.
        camera->SetEnabled(false);
        lens->transform()->SetPosition({0.0f, 0.0f, -100.0f});
        CameraMgr::instance().mMainCamera = engine::Handle<engine::Camera>(camera);
    }

    void TearDown() override {
        for (auto& go : objects)
            if (go) engine::GameObject::DestroyImmediate(go.Get());
        ResetRace();
        RaceHooks::Reset();
        CameraMgr::instance().mMainCamera = {};
        NewbieGuideMgr::DoDestroy();
        UISystem::instance().ClearUIGuideMask();
        RaceAudio::Install(nullptr);
        UIFloatTips::SetFirstInGameHook(nullptr);
        UISystem::pUIBlockOP().DoDestroy();
        UISystem::pFloatTips().PopAllTips();
        UISystem::instance().CloseAllPage();
        engine::Time::SetTimeScale(1.0f);
        runtime.Step(kDt);
    }

    /// The race logic as before a race.
    static void ResetRace() {
        LogicGame& game = LogicGame::instance();
        for (const auto& racer : game.mPlayersList) racer->DoDestroy();
        game.mPlayersList.clear();
        game.mPlayerHost.reset();
        game.mCheckPointList.clear();
        game.mCurMissionInfo.reset();
        game.mRaceMode = ERaceMode::None;
        game.mTotalLap = 0;
        game.mUIPage.reset();
        game.mStartRace = false;
        game.mRaceOver = false;
        game.mPause = false;
        game.mTimeEscape = 0.0f;
        game.mIfProbationGun = false;
        game.mIfRequestGunProbation = false;
        game.mAxisH = 0.0f;
        game.StopAndResetCombo();
        LogicGame::SetCtrMode(0);
        engine::Time::SetTimeScale(1.0f);
    }

    /// The shipped item table, loaded once for the binary.
    static void LoadItems() {
        static bool loaded = false;
        if (!loaded) ItemSystem::instance().DoInitialize();
        loaded = true;
    }

    static PlayerArchiveInfo& Archive() { return *PlayerArchiveMgr::instance().pPlayerArchiveInfo(); }
    /// The owned count of an item, 0 without a record.
    static uint32_t Count(uint32_t itemId) {
        auto record = PlayerArchiveMgr::instance().GetItemArchiveInfo(itemId);
        return record ? record->mCount : 0;
    }
    /// Own exactly n of the item.
    static void SetCount(uint32_t itemId, uint32_t n) {
        PlayerArchiveMgr::instance().UpdateItem(itemId, static_cast<int32_t>(n) - static_cast<int32_t>(Count(itemId)), false);
    }
    static std::string Text(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

    /// Race a mission of the shipped table: its item and mode.
    static void UseMission(uint32_t missionId) {
        LogicGame& game = LogicGame::instance();
        game.mCurMissionInfo = ItemSystem::instance().GetItemInfo(missionId);
        ASSERT_TRUE(game.mCurMissionInfo) << missionId;
        game.mRaceMode = game.mCurMissionInfo->pMissionCfg()->pRealRaceMode();
    }

    /// The HUD as the race state makes it: created, then shown.
    UIPRaceMenu* OpenHud(ERaceMode mode = ERaceMode::JingSuSaiMode) {
        LogicGame::instance().mRaceMode = mode;
        UIPRaceMenu* hud = UISystem::instance().CreateAndGetUIPage<UIPRaceMenu>("QyxUI/Page/");
        EXPECT_NE(hud, nullptr);
        if (hud) hud->Show();
        return hud;
    }

    /// One frame: the engine, then the UI on unscaled time.
    void Frame(float dt = kDt) {
        runtime.Step(dt);
        UISystem::Update(engine::Time::UnscaledDeltaTime());
    }
    void RunFor(float seconds, float dt = kDt) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) Frame(dt);
    }

    /// A tap, a press and a release as the listeners deliver them.
    static void Click(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* listener = go->GetComponentExact<EventClickListener>();
        ASSERT_TRUE(listener && listener->onPointerClick) << go->Name();
        engine::PointerEventData data;
        listener->onPointerClick(data, go);
    }
    static void Click(engine::Component* control) { Click(control ? control->gameObject() : nullptr); }
    /// The controls guide's talk read through and tapped away, as a player does; false when none ran.
    bool TapThroughControlGuide() {
        if (!NewbieGuideMgr::IsNewbieGuiding() || NewbieGuideMgr::instance()->pStep() != EGuideStep::CTRL) return false;
        RunFor(1.1f);
        UIGuideMask* mask = UISystem::instance().pUIMask();
        if (!mask) return false;
        Click(mask->gameObject());
        RunFor(2 * kDt);
        return !NewbieGuideMgr::IsNewbieGuiding();
    }
    static void Press(engine::GameObject* go) {
        engine::PointerEventData data;
        go->GetComponentExact<EventPointerDownListener>()->onPointerDown(data, go);
    }
    static void Release(engine::GameObject* go) {
        engine::PointerEventData data;
        go->GetComponentExact<EventPointerUpListener>()->onPointerUp(data, go);
    }

    /// The control of type T at the path under the page, failing the test when missing.
    template <typename T>
    static T* Ctrl(UIComponent* page, const std::string& path) {
        T* control = page->GetChildCtrl<T>(path);
        EXPECT_NE(control, nullptr) << path;
        return control;
    }
    static engine::GameObject* Node(UIComponent* page, const std::string& path) {
        engine::RectTransform* rt = page->GetChildCtrl(path);
        EXPECT_NE(rt, nullptr) << path;
        return rt ? rt->gameObject() : nullptr;
    }
    static bool Shown(UIComponent* page, const std::string& path) {
        engine::GameObject* go = Node(page, path);
        return go && go->ActiveSelf();
    }
    static std::string TextAt(UIComponent* page, const std::string& path) {
        engine::Text* text = Ctrl<engine::Text>(page, path);
        return text ? text->GetText() : std::string();
    }
    static std::string SpriteAt(UIComponent* page, const std::string& path) {
        engine::Image* image = Ctrl<engine::Image>(page, path);
        return image ? image->Sprite() : std::string();
    }

    /// A racer of the kind at a position, its body there; the player becomes the race's host.
    std::shared_ptr<NPC> AddRacer(int32_t driverType, engine::Vector3 position, int32_t checkPoint = 0) {
        auto racer = NPC::Create<NPC>(false, nullptr);
        racer->mDriverType = driverType;
        engine::GameObject* body = engine::GameObject::Create("Body");
        objects.emplace_back(body);
        body->transform()->SetPosition(position);
        racer->mBodyTransform = engine::Handle<engine::Transform>(body->transform());
        racer->mCurCPId = checkPoint;
        racer->mCurLap = 1;
        racer->mMaxHp = racer->mHp = 100;
        LogicGame& game = LogicGame::instance();
        game.mPlayersList.push_back(racer);
        if (driverType == NPC::DRIVER_PLAYER) game.mPlayerHost = racer;
        return racer;
    }

    /// The race after its countdown, the clock at t.
    static void StartRace(float t = 0.0f) {
        LogicGame::instance().mStartRace = true;
        LogicGame::instance().mTimeEscape = t;
    }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    /// The text of every float tip on screen, oldest first.
    static std::vector<std::string> FloatTips() {
        std::vector<std::string> out;
        for (const auto& tip : UISystem::pFloatTips().pFloatTipsList())
            if (UIPSysFloatTips* page = tip->pPage())
                if (auto* text = page->GetChildCtrl<engine::Text>("Text")) out.push_back(text->GetText());
        return out;
    }

    /// The combo banner's action and count as the race logic's combo shows it; empty while it is down.
    static std::string Combo() {
        UIPageCore* banner = UISystem::instance().GetUIPage(std::string("UIPCombo"));
        if (!banner || !banner->pVisible()) return "";
        std::string text = TextAt(banner, "TxtComboName");
        if (Shown(banner, "TxtNumber")) text += " " + TextAt(banner, "TxtNumber");
        return text;
    }
    static std::string ComboName(EComboAction action) { return LogicGame::GetComboNameString(action); }

    engine::Runtime runtime;
    MemoryStore store;
    /// The race logic's calls, in order.
    std::vector<std::string> calls;
    std::vector<engine::Handle<engine::GameObject>> objects;
};

}  // namespace race_pages_test
