/*
 * Checks how resources are found, cached and refused, and how a new kind gets a loader. Each test
 * runs against the test data folder with an empty cache, because the root and the cache are shared
 * by the whole program.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"

namespace {

// A kind known to this test alone, so its objects can come from no loader but the one registered
// below.
struct Blob {
    std::string from;
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResourcePath::SetRoot(KIVO_TEST_DATA_DIR "/resources");
        engine::Resources::ClearCache();
    }
    // Puts the usual root back and drops what was loaded from the test folder, so later tests do
    // not get it.
    void TearDown() override {
        engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        engine::Resources::ClearCache();
    }
};

TEST_F(ResourcesTest, TextIsLoadedOnceAndCached) {
    auto a = engine::Resources::Load<engine::TextAsset>("Notes");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text, "hello\n");
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Notes"), a);
}

TEST_F(ResourcesTest, MissingResourceGivesNoneAndLogsOnce) {
    engine::LogCapture cap;
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Effect/Nothing"), nullptr);
    // The miss is remembered: the second request gives none again without another message.
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Effect/Nothing"), nullptr);
    EXPECT_EQ(cap.Count(), 1u);
    EXPECT_TRUE(cap.Has("Resource not found: Effect/Nothing"));
}

TEST_F(ResourcesTest, UnsafePathsAreRefused) {
    engine::LogCapture cap;
    for (const char* path : {"../resources/Notes", "/etc/passwd", "a/../../x", ""}) {
        EXPECT_EQ(engine::Resources::Load<engine::TextAsset>(path), nullptr) << path;
        EXPECT_TRUE(cap.Has(std::string("Resource path refused: ") + path)) << path;
    }
}

TEST_F(ResourcesTest, RegisteredKindUsesItsLoader) {
    int calls = 0;
    engine::Resources::RegisterLoader<Blob>([&](const std::string& path) -> std::shared_ptr<Blob> {
        ++calls;
        return path == "Known" ? std::make_shared<Blob>(Blob{path}) : nullptr;
    });
    EXPECT_TRUE(engine::Resources::HasLoader<Blob>());
    auto blob = engine::Resources::Load<Blob>("Known");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->from, "Known");
    engine::Resources::Load<Blob>("Known");
    EXPECT_EQ(engine::Resources::Load<Blob>("Other"), nullptr);
    engine::Resources::Load<Blob>("Other");
    // One call for Known and one for Other: the cache keeps a null result too.
    EXPECT_EQ(calls, 2);
    // The loader refers to the local calls, so it must be replaced before this function returns.
    engine::Resources::RegisterLoader<Blob>(nullptr);
}

}  // namespace
