#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "foundation/TextSystem.h"
#include "ui/UIBlockOP.h"
#include "ui/UIFloatTips.h"
#include "ui/UISystem.h"

// The UI system with its services and the real page templates; absent lists templates that fail to load.
class UIServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        UISystem::SetAssetSource([this](const std::string& path) -> engine::GameObject* {
            if (absent.count(path)) return nullptr;
            return engine::Instantiate(path);
        });
        UISystem::instance().DoInit();
        UISystem::InstallServiceTickSteps();
        UISystem::pUIBlockOP().DoDestroy();
        UISystem::pFloatTips().PopAllTips();
        TextSystem::instance().DoInit(ELangType::CHS);
    }
    void TearDown() override {
        UISystem::pUIBlockOP().DoDestroy();
        UISystem::pFloatTips().PopAllTips();
        UISystem::instance().CloseAllPage();
        UISystem::SetAssetSource(nullptr);
        UIFloatTips::SetFirstInGameHook(nullptr);
        engine::Time::SetTimeScale(1.0f);
        runtime.Step(0.016f);
    }
    // One frame of the game: the engine frame, then the UI tick with the unscaled frame time.
    void Frame(float dt = 0.016f) {
        runtime.Step(dt);
        UISystem::Update(engine::Time::UnscaledDeltaTime());
    }

    engine::Runtime runtime;
    std::set<std::string> absent;
};
