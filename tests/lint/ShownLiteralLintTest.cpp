// Every text the game shows comes from the text tables, so each language sees its own words: a string literal
// in the game's code holding Chinese (or full-width) characters is a fault, unless it names a sprite of the
// shipped pictures or stands in one of the built-in tables that already carry all three languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PageLayoutCheck.h"

namespace {

namespace fs = std::filesystem;

/// The built-in tables that carry their own texts in the three languages, and a message no player sees.
const std::set<std::string> kOwnLanguages = {
    "foundation/GameTextCollector.cpp",  // the update and maintenance texts, per language
    "foundation/TimeHelper.cpp",         // the duration formats, per language
    "foundation/RandomHelper.h",         // a compile-time assertion's message
};

struct Literal {
    std::string text;
    int line = 0;
};

/// The string literals of C++ source, outside comments and character literals.
std::vector<Literal> Literals(const std::string& source) {
    std::vector<Literal> found;
    int line = 1;
    for (size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '\n') ++line;
        if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            while (i < source.size() && source[i] != '\n') ++i;
            ++line;
        } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
            for (i += 2; i + 1 < source.size() && !(source[i] == '*' && source[i + 1] == '/'); ++i)
                if (source[i] == '\n') ++line;
            ++i;
        } else if (c == '\'') {
            for (++i; i < source.size() && source[i] != '\''; ++i)
                if (source[i] == '\\') ++i;
        } else if (c == '"') {
            Literal literal{"", line};
            for (++i; i < source.size() && source[i] != '"'; ++i) {
                if (source[i] == '\\' && i + 1 < source.size()) literal.text += source[i++];
                literal.text += source[i];
            }
            found.push_back(literal);
        }
    }
    return found;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsSprite(const std::string& name) { return fs::exists(fs::path(KIVO_TEST_RESOURCE_DIR) / "UISprites" / (name + ".png")); }

TEST(ShownLiteralLint, NoShownTextOfAnotherScriptIsWrittenInTheCode) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(KIVO_GAME_SOURCE_DIR)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        ++files;
        const std::string where = fs::relative(entry.path(), KIVO_GAME_SOURCE_DIR).generic_string();
        if (kOwnLanguages.count(where)) continue;
        for (const Literal& literal : Literals(ReadFile(entry.path())))
            if (PageLayoutCheck::HasForeignCharacter(literal.text) && !IsSprite(literal.text))
                ADD_FAILURE() << where << ":" << literal.line << " shows \"" << literal.text
                              << "\" in every language: give it a key of the text tables";
    }
    EXPECT_GT(files, 100);
}

TEST(ShownLiteralLint, TheLiteralsAreReadOutsideCommentsAndCharacters) {
    const auto found = Literals("// \"ignored\"\nint a = '\"'; /* \"no\" */ f(\"one \\\" two\", \"三\");\n");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].text, "one \\\" two");
    EXPECT_EQ(found[1].text, "三");
    EXPECT_EQ(found[1].line, 2);
    EXPECT_TRUE(IsSprite("宝箱"));
    EXPECT_FALSE(IsSprite("战车已满级"));
}

}  // namespace
