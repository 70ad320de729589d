#pragma once

#include <filesystem>

#include "engine/resources/ResourcePath.h"

/// Loads resources from the foundation's test data folder while alive.
class TestResources {
public:
    TestResources() : mOld(engine::ResourcePath::Root()) {
        engine::ResourcePath::SetRoot(std::filesystem::path(KIVO_TEST_DATA_DIR) / "foundation");
    }
    ~TestResources() { engine::ResourcePath::SetRoot(mOld); }
    TestResources(const TestResources&) = delete;
    TestResources& operator=(const TestResources&) = delete;

private:
    std::filesystem::path mOld;
};
