#pragma once

#include <filesystem>

#include "engine/resources/ResourcePath.h"
#include "foundation/TextSystem.h"

/// While alive: resources come from the game-data test folder and the text table holds its test texts.
class DataTestEnv {
public:
    DataTestEnv() : mOld(engine::ResourcePath::Root()) {
        engine::ResourcePath::SetRoot(std::filesystem::path(KIVO_TEST_DATA_DIR) / "game" / "data");
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig("TEST");
    }
    ~DataTestEnv() {
        TextSystem::instance().ClearAll();
        engine::ResourcePath::SetRoot(mOld);
    }
    DataTestEnv(const DataTestEnv&) = delete;
    DataTestEnv& operator=(const DataTestEnv&) = delete;

private:
    std::filesystem::path mOld;
};
