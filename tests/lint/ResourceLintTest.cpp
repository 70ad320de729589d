// Loads every template and scene under resources/ and fails on anything the loader would stumble on:
// unknown component types or fields, bad values, missing or circular includes, broken references.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only files whose root element is a template or a scene; configuration tables are XML too.
bool IsTemplateFile(const std::string& text) {
    size_t at = 0;
    while ((at = text.find('<', at)) != std::string::npos) {
        if (text.compare(at, 2, "<?") == 0 || text.compare(at, 4, "<!--") == 0) {
            at = text.find('>', at);
            if (at == std::string::npos) return false;
            continue;
        }
        return text.compare(at, 9, "<Template") == 0 || text.compare(at, 6, "<Scene") == 0;
    }
    return false;
}

TEST(ResourceLint, EveryTemplateAndSceneLoadsCleanly) {
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    engine::Resources::ClearCache();
    int checked = 0;
    auto checkAll = [&](const fs::path& root) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
            std::string text = ReadFile(entry.path());
            if (!IsTemplateFile(text)) continue;
            fs::path relative = fs::relative(entry.path(), root);
            std::string path = relative.replace_extension().generic_string();
            engine::LogCapture quiet;
            auto tpl = engine::Resources::Load<engine::Template>(path);
            ASSERT_NE(tpl, nullptr) << path << " does not load";
            for (const std::string& problem : tpl->Validate()) ADD_FAILURE() << problem;
            ++checked;
        }
    };
    // The authored resources, and the tracks the build generates.
    checkAll(KIVO_TEST_RESOURCE_DIR);
    checkAll(engine::ResourcePath::GeneratedRoot());
    EXPECT_GT(checked, 0);
}

}  // namespace
