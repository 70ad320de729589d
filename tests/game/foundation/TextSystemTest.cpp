/*
 * Follows game text from its written form to the string a lookup returns: TextEscape resolves
 * escapes, SimpleXml flattens tags into indexed entries, and TextSystem fills a table from them
 * that GetData reads and formats. Tests that need the small TEST resource hold a TestResources
 * guard, which must exist before anything is loaded because it switches the resource root until
 * the scope ends. Tests without the guard read from the root already in force. LogCapture objects
 * confirm that failures are reported as well as survived.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "TestResources.h"
#include "foundation/ConfigXml.h"
#include "foundation/SimpleXml.h"
#include "foundation/TextEscape.h"
#include "foundation/TextSystem.h"

namespace {

TEST(TextEscape, ResolvesSequencesLeftToRight) {
    struct Case {
        std::string_view written;
        std::string_view resolved;
    };
    using namespace std::string_view_literals;
    // Hex takes exactly two digits, so \x4a1 is J followed by 1. Octal takes up to three and keeps
    // the low byte: \400 is 256 and becomes a zero byte, and \1234 is S followed by 4. That row
    // needs the sv suffix, since a plain literal would end at its first zero byte. A surrogate
    // pair joins into one character, and a lone backslash at the end is dropped.
    const Case cases[] = {
        {"a\\nb\\tc\\r", "a\nb\tc\r"},
        {"\\a\\b\\e\\f\\v", "\a\b\x1B\f\v"},
        {"\\x41\\x4a1", "AJ1"},
        {"\\u4E2D\\u6587", "中文"},
        {"\\uD83D\\uDE00", "😀"},
        {"\\101\\0x\\400\\1234", "A\0x\0S4"sv},
        {"\\cA\\cz\\c_", "\x01\x1A\x1F"},
        {"\\\\n \\. \\{ \\\"", "\\n . { \""},
        {"end\\", "end"},
        {"中\\。", "中。"},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_TRUE(TextEscape::TryResolve(c.written, out)) << c.written;
        EXPECT_EQ(out, c.resolved) << c.written;
    }
    for (std::string_view bad : {"\\q", "\\8", "\\x4", "\\x4g", "\\u12", "\\c1", "\\c", "\\中"}) {
        engine::LogCapture cap;
        // One bad sequence makes Resolve give back the whole input as written, not a partly
        // resolved text.
        EXPECT_EQ(TextEscape::Resolve(bad), bad);
        EXPECT_TRUE(cap.Has("Bad escape sequence in text: " + std::string(bad)));
    }
}

TEST(SimpleXml, ReadsOneEntryPerTagWithAttributes) {
    TestResources resources;
    SimpleXml x;
    ASSERT_TRUE(x.Parse("Config/Language/strings_TEST"));
    // "<Strings>" has no blank after its name: no entry; every <string ...> is one.
    EXPECT_EQ(x.GetNodeCount(), 15);
    // The marker default separates a missing attribute from one that is present but empty.
    auto value = [&](int i) { return x.GetAttrib_String(i, "string_value", "<none>"); };
    EXPECT_EQ(value(0), "plain text");
    EXPECT_EQ(value(3), "<none>");
    // Only a blank separates attributes, so a line break and its indent become part of the next
    // name. The plain name then misses, and the value is found only under the name with the
    // whitespace in front.
    EXPECT_EQ(x.GetAttrib_String(6, "string_id", ""), "TwoLines");
    EXPECT_EQ(value(6), "<none>");
    EXPECT_EQ(x.GetAttrib_String(6, "\n          string_value", ""), "lost");
    EXPECT_EQ(value(7), "<none>");  // the tag ended at ">", the value was never closed
    EXPECT_EQ(value(8), "say \"hi\" > <b/>");
    EXPECT_EQ(value(9), "x]]>y");
    EXPECT_EQ(value(10), "<none>");
    // An index past the last entry gives the default, like a missing attribute.
    EXPECT_EQ(x.GetAttrib_String(99, "string_id", "d"), "d");

    SimpleXml numbers;
    numbers.ParseText("<n a=\"12\" f=\"1.5\" l=\"1;x;3\" bad=\"q\" />");
    EXPECT_EQ(numbers.GetAttrib_Int(0, "a", 0), 12);
    EXPECT_EQ(numbers.GetAttrib_UInt(0, "missing", 4), 4u);
    EXPECT_EQ(numbers.GetAttrib_Float(0, "f", 0), 1.5f);
    // The default replaces just the item that fails to convert: "1;x;3" with default 9 gives 1, 9,
    // 3.
    EXPECT_EQ(numbers.GetAttrib_IntArray(0, "l", 9, ';'), (std::vector<int32_t>{1, 9, 3}));
    EXPECT_FALSE(numbers.GetAttrib_FloatArray(0, "missing", 0, ','));
    {
        engine::LogCapture cap;
        EXPECT_EQ(numbers.GetAttrib_Int(0, "bad", 6), 6);
        EXPECT_TRUE(cap.Has("Can not convert string:q to int."));
    }

    SimpleXml empty;
    // Empty text is a successful parse with no entries; a resource that does not exist is a
    // failure.
    EXPECT_TRUE(empty.ParseText(""));
    EXPECT_EQ(empty.GetNodeCount(), 0);
    EXPECT_FALSE(empty.Parse("Config/Language/strings_NONE"));

    engine::LogCapture cap;
    SimpleXml counter;
    // Parse_ only logs its own node count, 17 here against the 15 entries of Parse, and stores
    // nothing, so it cannot stand in for Parse.
    EXPECT_TRUE(counter.Parse_("Config/Language/strings_TEST"));
    EXPECT_EQ(counter.GetNodeCount(), 0);
    EXPECT_TRUE(cap.Has("node cnt:17"));
}

TEST(TextSystem, LookupsBeforeAndAfterInit) {
    TestResources resources;
    TextSystem texts;
    // The reference is taken before loading and used afterwards, so loading must fill this same
    // collector instead of replacing it.
    GameTextCollector& table = texts.pGameText();
    EXPECT_EQ(table.GetData("Plain"), "");
    texts.LoadGameTextFromConfig("TEST");
    EXPECT_EQ(texts.GAME_TEXT_CONFIG_PATH, "Config/Language/strings_TEST");
    EXPECT_EQ(table.GetData("Plain"), "plain text");  // the first text of an id wins
    EXPECT_EQ(table.GetData("UIPUpgrade.btn"), "UPGRADE");  // built-ins over the resource
    EXPECT_EQ(table.GetData("UIPCheckUpdate.T4"), "CHECKING... ");
    EXPECT_EQ(table.GetData("NoValue"), "");
    // GetData returns empty text both for an id stored without a value and for an unknown id; only
    // the dictionary tells them apart.
    EXPECT_TRUE(table.GetTextDict().count("NoValue"));
    EXPECT_FALSE(table.GetTextDict().count(""));
    EXPECT_EQ(table.GetData("TwoLines"), "");
    EXPECT_EQ(table.GetData("Cut"), "");
    EXPECT_EQ(table.GetData("CData"), "say \"hi\" > <b/>");
    EXPECT_EQ(table.GetData("Missing"), "");
    EXPECT_EQ(table.GetData("Break"), "one\ntwo");
    // GetTextStringById gives the text as written, with backslash and n, where GetData gives a
    // real line break.
    EXPECT_EQ(table.GetTextStringById("Break"), "one\\ntwo");
}

TEST(TextSystem, FormattedLookups) {
    TestResources resources;
    TextSystem texts;
    texts.LoadGameTextFromConfig("TEST");
    GameTextCollector& table = texts.pGameText();
    EXPECT_EQ(table.GetData("Greet", "Li\\n", 7), "Hi Li\\n, 07");  // arguments are inserted as they are
    // Without arguments the braces stay and a backslash and n remain; with an argument the same
    // text yields a real line break. The formatted path therefore resolves the template once more,
    // before the arguments go in.
    EXPECT_EQ(table.GetData("Doubled"), "one\\ntwo {0}");
    EXPECT_EQ(table.GetData("Doubled", "x"), "one\ntwo x");
    EXPECT_EQ(table.GetData("Missing", "x"), "");
    {
        engine::LogCapture cap;
        // Too few arguments give empty text and exactly one error, not a half-filled sentence.
        EXPECT_EQ(table.GetData("Greet", "only one"), "");
        EXPECT_EQ(cap.Count(), 1u);
        EXPECT_EQ(cap.Entries()[0].level, engine::LogLevel::Error);
    }
    engine::LogCapture cap;
    EXPECT_EQ(table.GetData("Bad"), "odd \\q escape");
    EXPECT_TRUE(cap.Has("Bad escape sequence in text: odd \\q escape"));
}

TEST(TextSystem, InitLoadsOnceForTheLanguageAndMissingResourcesLeaveTheBuiltIns) {
    TextSystem texts;
    engine::LogCapture cap;
    texts.DoInit(ELangType::ZHT);
    EXPECT_TRUE(texts.pIsInitialzied());
    EXPECT_EQ(texts.GAME_TEXT_CONFIG_PATH, "Config/Language/strings_ZHT");
    EXPECT_EQ(texts.pGameText().GetData("UIPCheckUpdate.T2"), "重試");
    texts.DoInit(ELangType::ENG);  // already loaded: nothing changes
    EXPECT_EQ(texts.pGameText().GetData("UIPCheckUpdate.T2"), "重試");
    texts.DoTerminate();
    // DoTerminate empties the table, built-in texts included, until DoInitBuildIn or a load fills
    // it again.
    EXPECT_EQ(texts.pGameText().GetData("UIPCheckUpdate.T2"), "");
    texts.DoInitBuildIn();
    EXPECT_EQ(texts.pGameText().GetData("UIPClosedNotice.tip"), "服务器维护中，请稍后再试\n给您带来的不便，敬请谅解！");
    EXPECT_FALSE(cap.Has("Load GameText fail"));

    // The guard comes only now because the first DoInit had to find its language table under the
    // normal root. DoReload loads again even though a language is already loaded, which DoInit
    // refuses to do.
    TestResources resources;
    texts.DoReload(ELangType::ENG);  // no such resource in the test folder
    // The line says which file was looked for.
    EXPECT_TRUE(cap.Has("Load GameText fail: " +
                        (engine::ResourcePath::Root() / "Config/Language/strings_ENG.xml").string()))
        << cap.Texts().back();
    // After the failed load only the nine built-in entries are left; nothing survives from the
    // earlier tables.
    EXPECT_EQ(texts.pGameText().GetTextDict().size(), 9u);
}

TEST(TextSystem, TheThreeLanguageTablesCarryTheSameKeys) {
    std::set<std::string> keys[3];
    const char* langs[] = {"CHS", "ZHT", "ENG"};
    for (int i = 0; i < 3; ++i) {
        SimpleXml x;
        ASSERT_TRUE(x.Parse(std::string("Config/Language/strings_") + langs[i])) << langs[i];
        for (int n = 0; n < x.GetNodeCount(); ++n) {
            std::string id = x.GetAttrib_String(n, "string_id", "");
            if (id.empty()) continue;
            // insert reports false in second when the id is already in the set, which exposes a
            // repeated id within one language.
            EXPECT_TRUE(keys[i].insert(id).second) << langs[i] << " repeats " << id;
            EXPECT_NE(x.GetAttrib_String(n, "string_value", ""), "") << langs[i] << " " << id;
        }
    }
    // Comparing both other sets with the first is enough to show that the three are equal.
    EXPECT_EQ(keys[0], keys[1]);
    EXPECT_EQ(keys[0], keys[2]);
}

TEST(TextSystem, CursorFormReadsTheSameVocabulary) {
    TestResources resources;
    ConfigXml reader("Config/Language/strings_TEST");
    GameTextCollector::TextDict dict;
    TextSystem texts;
    // The entries go into the caller's dictionary, so this works on a TextSystem that was never
    // initialised.
    EXPECT_TRUE(texts.pGameText().LoadConfig_Text(&reader, "CHS", dict));
    EXPECT_EQ(dict["Plain"], "plain text");
    EXPECT_EQ(dict["UIPUpgrade.btn"], "更新");
    EXPECT_FALSE(texts.pGameText().LoadConfig_Text(nullptr, "CHS", dict));
}

}  // namespace
