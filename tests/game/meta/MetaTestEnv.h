#pragma once

// The meta-game's test world, also used by the menu logic's tests: a runtime, a save of its own on disk in a
// scratch folder reached through SimpleLSManager, the shipped tables and English texts, the UI services, a
// wall clock the test sets, the feature switches at their defaults, no hooks into later layers, and the menu scene when a test asks for it.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/ItemSystem.h"
#include "data/archive/ArchiveHooks.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ResourcePath.h"
#include "engine/scene/SceneManager.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/TextSystem.h"
#include "meta/LogicSwitch.h"
#include "meta/MetaHooks.h"
#include "ui/UIBlockOP.h"
#include "ui/UIFloatTips.h"
#include "ui/UISystem.h"

class MetaTest : public ::testing::Test {
protected:
    void SetUp() override {
        mHadZone = getenv("TZ") != nullptr;
        if (mHadZone) mOldZone = getenv("TZ");
        setenv("TZ", "UTC", 1);
        tzset();
        std::string pattern = (std::filesystem::temp_directory_path() / "meta-test-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        mDir = pattern;
        engine::PreferenceStore::SetLocation(StoreFile());
        runtime.MakeCurrent();
        At(1'700'000'000);
        engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig("ENG");
        ArchiveHooks::Current() = {};
        MetaHooks::Current() = MetaHooks();
        LogicSwitch::instance() = LogicSwitch();
        ItemSystem::instance().DoInitialize();
        UISystem::SetAssetSource(nullptr);
        UISystem::instance().DoInit();
        UISystem::InstallServiceTickSteps();
        UISystem::pUIBlockOP().DoDestroy();
        UISystem::pFloatTips().PopAllTips();
        PlayerArchiveMgr::instance().DoInitialize();
    }
    void TearDown() override {
        UISystem::pUIBlockOP().DoDestroy();
        UISystem::pFloatTips().PopAllTips();
        UISystem::instance().CloseAllPage();
        MetaHooks::Current() = MetaHooks();
        ArchiveHooks::Current() = {};
        engine::Time::SetTimeScale(1.0f);
        engine::PreferenceStore::SetLocation({});
        std::error_code ec;
        std::filesystem::remove_all(mDir, ec);
        if (mHadZone) setenv("TZ", mOldZone.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

    /// The wall clock at that many seconds (UTC, which is also the local time here).
    void At(double seconds) {
        mNow = seconds;
        runtime.SetWallClock([this] { return mNow; });
    }
    /// The wall clock moved on.
    void Pass(double seconds) { At(mNow + seconds); }
    /// "Now" as the stored time stamps count it.
    uint32_t Now() const { return static_cast<uint32_t>(mNow); }

    /// One frame of the game: the engine frame, then the UI tick on unscaled time.
    void Frame(float dt = 0.016f) {
        runtime.Step(dt);
        UISystem::Update(engine::Time::UnscaledDeltaTime());
    }
    /// Frames for that many seconds.
    void Run(float seconds, float dt = 0.05f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) Frame(dt);
    }
    /// Load the menu scene with its camera markers and turntable.
    void LoadMenuScene() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("UIMainScene"));
        Frame();
    }

    /// A new player: the save emptied, then loaded.
    PlayerArchiveMgr& NewPlayer() {
        SimpleLSManager::instance().DeleteAll();
        return Restart();
    }
    /// A new run of the game over the same save.
    PlayerArchiveMgr& Restart() {
        PlayerArchiveMgr::instance().DoInitialize();
        return PlayerArchiveMgr::instance();
    }
    /// As Restart, after dropping every write that was not saved.
    PlayerArchiveMgr& Crash() {
        engine::PreferenceStore::SetLocation(StoreFile());
        return Restart();
    }
    std::filesystem::path StoreFile() const { return mDir / "prefs.db"; }

    static PlayerArchiveMgr& Archive() { return PlayerArchiveMgr::instance(); }
    static PlayerArchiveInfo& Info() { return *PlayerArchiveMgr::instance().pPlayerArchiveInfo(); }
    static ItemInfoPtr Item(uint32_t id) { return ItemSystem::instance().GetItemInfo(id); }
    static std::string Text(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

    engine::Runtime runtime;
    std::filesystem::path mDir;

private:
    double mNow = 0.0;
    bool mHadZone = false;
    std::string mOldZone;
};
