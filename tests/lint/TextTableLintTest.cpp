// Holds the three shipped text tables to one key set and checks that every key the game's code and page
// templates name by a literal is in all of them, with texts that resolve and format cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "PageLayoutCheck.h"
#include "TextTables.h"
#include "engine/core/Log.h"
#include "foundation/GameTextCollector.h"
#include "foundation/TextSystem.h"

namespace {

namespace fs = std::filesystem;

// Reads the bytes unchanged, with no line-end conversion. A file that cannot be opened gives an
// empty string, so the scans below simply find no keys in it.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Collects only the number of each placeholder, so a format part after it is ignored and repeats
// and order do not count: "{1}: {0} of {0:F1}" gives the set 0, 1.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{(\d+)[^}]*\})");
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) found.insert((*it)[1]);
    return found;
}

// The whole string has to match: a letter first, then at least one dot with a word after it.
// "Month.1" passes, "notice_msg" and "1.5" do not. A file name such as "icon.png" passes too,
// which is why plain literals are also held against the key families.
bool IsDottedKey(const std::string& s) {
    static const std::regex dotted(R"([A-Za-z][A-Za-z0-9_]*(\.[A-Za-z0-9_]+)+)");
    return std::regex_match(s, dotted);
}

bool HasNonAscii(const std::string& s) {
    // The bytes are read as unsigned because a plain char may be signed; the bytes of a Chinese
    // character would then be negative and never reach 0x80.
    for (unsigned char c : s)
        if (c >= 0x80) return true;
    return false;
}

// Text keys that the game's code names as literals: keys handed to a text lookup, and dotted literals
// whose first part is one of the text table's key families (keys kept in constants or tables).
std::map<std::string, std::string> KeysInSource(const std::set<std::string>& families) {
    // Group 1 is the literal as written between its quotes, with escapes left undecoded. Both
    // patterns run over the raw file text, so comments are scanned as well.
    static const std::regex literal(R"lit("((?:[^"\\\n]|\\.)*)")lit");
    // The key must be a literal standing directly after the opening bracket, as the first
    // argument. Group 2 holds it; group 1 is the name of the call.
    static const std::regex lookup(
        R"lit(\b(GetString|GetData|Show_GT|ShowDoNotHide_GT|ShowFixedLine_GT|ShowFixedLineDoNotHide_GT|TextOf|pKey)\s*\(\s*"((?:[^"\\\n]|\\.)*)")lit");
    std::map<std::string, std::string> keys;  // key -> where it was first seen
    for (const auto& entry : fs::recursive_directory_iterator(KIVO_GAME_SOURCE_DIR)) {
        auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::string text = ReadFile(entry.path());
        std::string where = fs::relative(entry.path(), KIVO_GAME_SOURCE_DIR).generic_string();
        for (std::sregex_iterator it(text.begin(), text.end(), lookup), end; it != end; ++it) {
            std::string key = (*it)[2];
            // An ASCII name without a dot is passed over here even in a lookup call. Since emplace
            // never overwrites, a key named in several files keeps the first one met.
            if (IsDottedKey(key) || HasNonAscii(key)) keys.emplace(key, where);
        }
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            std::string s = (*it)[1];
            // The part before the first dot decides: "Pet.Seconds" is taken when the families hold
            // "Pet", while a dotted literal with any other first part is left alone.
            if (IsDottedKey(s) && families.count(s.substr(0, s.find('.')))) keys.emplace(s, where);
        }
    }
    return keys;
}

// Keys that page and cell templates hand to their Localize components.
std::map<std::string, std::string> KeysInTemplates() {
    // Excluding ">" keeps the match inside one Localize tag, so the m_Key of a later element is
    // not picked up.
    static const std::regex localize(R"lit(<Localize\b[^>]*\bm_Key="([^"]*)")lit");
    std::map<std::string, std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(KIVO_TEST_RESOURCE_DIR)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
        std::string text = ReadFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), localize), end; it != end; ++it)
            if (!(*it)[1].str().empty())
                keys.emplace((*it)[1], fs::relative(entry.path(), KIVO_TEST_RESOURCE_DIR).generic_string());
    }
    return keys;
}

TEST(TextTableLint, TheThreeLanguagesHoldOneKeySetWithoutRepeats) {
    const auto& tables = TextTables::Shipped();
    const auto& reference = tables.Rows(ELangType::CHS);
    // Stops the test when the reference is nearly empty, since the comparisons below would pass on
    // tables without rows.
    ASSERT_GT(reference.size(), 300u);
    for (ELangType lang : TextTables::Languages()) {
        const auto& rows = tables.Rows(lang);
        std::set<std::string> seen;
        for (const auto& [key, value] : rows) {
            // Repeats show up only because Rows keeps each row of the file; the key set behind Has
            // would swallow them.
            EXPECT_TRUE(seen.insert(key).second) << TextTables::Name(lang) << " repeats " << key;
            EXPECT_FALSE(value.empty()) << TextTables::Name(lang) << " has no text for " << key;
        }
        // Has to be an assertion that ends the test: the loop below indexes both tables with the
        // same i and would run past the end of a shorter reference.
        ASSERT_EQ(rows.size(), reference.size()) << TextTables::Name(lang);
        // Comparing by position also demands the same row order, not just the same keys.
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].first, reference[i].first) << TextTables::Name(lang) << " row " << i << " differs from CHS";
    }
}

TEST(TextTableLint, EveryTextResolvesAndTakesTheSamePlaceholdersInEveryLanguage) {
    const auto& tables = TextTables::Shipped();
    std::map<std::string, std::set<std::string>> chsPlaceholders;
    for (const auto& [key, value] : tables.Rows(ELangType::CHS)) chsPlaceholders[key] = Placeholders(value);
    const GameTextCollector::Arg args[] = {std::string("a"), std::string("b"), std::string("c")};
    for (ELangType lang : TextTables::Languages()) {
        // The text system holds one language at a time here, so it is reloaded before that
        // language's rows are looked up.
        TextSystem::instance().DoReload(lang);
        const auto& texts = TextSystem::instance().pGameText();
        for (const auto& [key, value] : tables.Rows(lang)) {
            // A key absent from CHS gets an empty set from operator[], so it fails here only if
            // its text has placeholders.
            EXPECT_EQ(Placeholders(value), chsPlaceholders[key]) << TextTables::Name(lang) << " " << key;
            // A fresh capture for each row, so that the count below belongs to this key alone.
            engine::LogCapture cap;
            EXPECT_FALSE(texts.GetData(key).empty()) << TextTables::Name(lang) << " " << key;
            // The formatted text is dropped on purpose; what matters is whether formatting it logs
            // anything.
            texts.GetData(key, std::span<const GameTextCollector::Arg>(args));
            EXPECT_EQ(cap.Count(), 0u) << TextTables::Name(lang) << " " << key << ": "
                                       << (cap.Count() ? cap.Entries().front().text : "");
        }
    }
}

TEST(TextTableLint, EveryKeyTheCodeAndTheTemplatesNameIsInEveryLanguage) {
    const auto& tables = TextTables::Shipped();
    std::set<std::string> families;
    // Only dotted keys found a family, so "Pet.Seconds" adds "Pet" and "notice_msg" adds nothing.
    for (const auto& [key, value] : tables.Rows(ELangType::CHS))
        if (IsDottedKey(key)) families.insert(key.substr(0, key.find('.')));
    auto named = KeysInSource(families);
    // Checked before the merge, as the template keys would otherwise hide a source scan that found
    // nothing.
    EXPECT_FALSE(named.empty());
    // A key named in both places keeps its source file as the place reported, because merge leaves
    // existing entries alone.
    named.merge(KeysInTemplates());
    for (const auto& [key, where] : named)
        for (ELangType lang : TextTables::Languages())
            EXPECT_TRUE(tables.Has(lang, key)) << where << " names " << key << ", missing in " << TextTables::Name(lang);
}

// The literal scan cannot see keys put together from a prefix and a number, nor undotted ASCII
// names, so they are listed by hand. The numbers carry no leading zero: "Month.1" to "Month.12".
TEST(TextTableLint, KeyFamiliesBuiltAtRunTimeAreComplete) {
    const auto& tables = TextTables::Shipped();
    std::vector<std::string> keys = {"DirverDescFormat", "endless_mode_msg", "notice_msg"};
    for (int m = 1; m <= 12; ++m) keys.push_back("Month." + std::to_string(m));
    for (int g = 1; g <= 4; ++g) keys.push_back("VIP.Introduction.Grade." + std::to_string(g));
    for (const auto& key : keys)
        for (ELangType lang : TextTables::Languages())
            EXPECT_TRUE(tables.Has(lang, key)) << key << " missing in " << TextTables::Name(lang);
}

}  // namespace

// Texts once written into the code now come from the tables: the Chinese screens read them word for word as
// before, and the English ones in English.
TEST(TextTableLint, TextsTakenOutOfTheCodeReadAsBeforeInChinese) {
    using Arg = GameTextCollector::Arg;
    // The arguments fill the placeholders by position and keep their type, number or string: 4u
    // and 10u turn "Pet.Cell.Level" into "等级:4/10".
    struct Case {
        const char* key;
        std::vector<Arg> args;
        const char* chinese;
    } cases[] = {
        {"Pet.SLv.Countdown", {3u}, "再有3次必得S级"},
        {"Pet.SLv.Now", {}, "该次召唤必得S级！"},
        {"Pet.Cell.Level", {4u, 10u}, "等级:4/10"},
        {"Pet.Info.Level", {4u, 10u}, "等级: 4 / 10"},
        {"Pet.NextLevel", {std::string("1.1秒 -> 1.21秒")}, "下一级： 1.1秒 -> 1.21秒"},
        {"Pet.Seconds", {std::string("1.1")}, "1.1秒"},
        {"Pet.MaxLevel", {}, "满级！"},
        {"Pet.ToMax.Failed", {}, "购买‘小伙伴满级’失败。"},
        {"Pet.Tip.NoSpeedDown", {}, "碰撞不减速！"},
        {"Pet.Tip.MissMissile", {}, "抵御导弹！"},
        {"Pet.Tip.Invisible", {}, "触发隐身！"},
        {"Pet.Tip.DoubleCoin", {}, "金币翻倍！"},
        {"Pet.Tip.SpeedUp", {}, "获得小喷！"},
        {"Pet.Tip.DriftBoost", {}, "飘后小喷！"},
        {"RandomReward.Value", {120u}, "价值：120钻石"},
        {"Common.LabelValue", {std::string("等级"), 3u}, "等级：3"},
        {"Endless.PowerRange", {std::string("推荐性能"), 4338u, 7236u}, "推荐性能：4338 ~ 7236  performance"},
        {"Endless.PowerValue", {std::string("当前性能"), 2900u}, "当前性能：2900  performance"},
        {"Prop.Owned", {3u}, "已有3个"},
        {"ChooseGun.AlreadyMax", {}, "战车已满级"},
        {"CDKey.TooOften", {}, "请休息一下..."},
        {"VIP.ToMax.Failed", {}, "VIP申请满级失败"},
        {"Mission.NoVehicle.Tip", {}, "请先去装备赛车"},
        {"Feedback.NotReachable", {}, "网络不可用，请检查你的网络"},
        {"Feedback.NetError", {}, "网络通信异常，请稍后再试"},
        {"Tuning.KeepCamera", {}, "不切换镜头"},
        {"Tuning.ChangeCamera", {}, "切换镜头"},
        {"LuckyChest.BigPrizeCount", {std::string("烈焰红"), 1u}, "烈焰红（×1）"},
    };
    for (ELangType lang : TextTables::Languages()) {
        TextSystem::instance().DoReload(lang);
        const auto& texts = TextSystem::instance().pGameText();
        for (const Case& c : cases) {
            const std::string text = texts.GetData(c.key, std::span<const Arg>(c.args));
            if (lang == ELangType::CHS) {
                EXPECT_EQ(text, c.chinese) << c.key;
            } else if (lang == ELangType::ENG) {
                // Looked up without arguments, because some of them are Chinese themselves, such
                // as "等级", and would put Chinese into an English text. For ZHT nothing is
                // compared.
                EXPECT_FALSE(PageLayoutCheck::HasForeignCharacter(texts.GetData(c.key))) << c.key;
            }
        }
    }
}
