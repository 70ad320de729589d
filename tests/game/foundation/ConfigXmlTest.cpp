#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"
#include "foundation/CGXMLNode.h"
#include "foundation/ConfigXml.h"
#include "foundation/XMLParser.h"

namespace {

/// Resources from the test data folder while alive.
class TestResources {
public:
    TestResources() : mOld(engine::ResourcePath::Root()) {
        engine::ResourcePath::SetRoot(std::filesystem::path(KIVO_TEST_DATA_DIR) / "foundation");
    }
    ~TestResources() { engine::ResourcePath::SetRoot(mOld); }

private:
    std::filesystem::path mOld;
};

/// A reader over a text instead of a resource.
class TextReader : public ConfigXml {
public:
    explicit TextReader(std::string_view text) {
        auto root = std::make_shared<CGXMLNode>();
        XMLParser().Parse(text, *root);
        setXmlRootNode(root);
    }
    std::string Cursor() const { return cg_GetNodeName(mCurParentNode) + "|" + GetNodeName() + "|" + GetChildNodeName(); }
    const CGXMLNode* Root() const { return mXmlRootNode.get(); }
    const CGXMLNode* Current() const { return mCurNode; }
    const CGXMLNode* Parent() const { return mCurParentNode; }
};

constexpr const char* kItems =
    "<ItemInfo><GunCfg><Gun id=\"1\"><Name>a</Name><Speed>2</Speed></Gun><Gun id=\"2\"><Name>b</Name><Speed>3</Speed>"
    "</Gun></GunCfg><MissionCfg><Mission id=\"5\" /></MissionCfg></ItemInfo>";

TEST(ConfigXml, FindNodeFromAFreshCursor) {
    TextReader empty("<a />");
    EXPECT_TRUE(empty.FindNode());
    EXPECT_EQ(empty.Current(), empty.Root());
    EXPECT_EQ(empty.Parent(), nullptr);
    EXPECT_EQ(empty.GetData(), "");
    EXPECT_EQ(empty.GetAttrib("id"), "");

    // A section under the document element is found without entering it.
    TextReader r(kItems);
    ASSERT_TRUE(r.FindNode("MissionCfg"));
    EXPECT_EQ(r.Cursor(), "ItemInfo|MissionCfg|");
    EXPECT_FALSE(r.FindNode("Gun"));  // the walk continues into MissionCfg only
    EXPECT_EQ(r.Cursor(), "ItemInfo|MissionCfg|");
}

TEST(ConfigXml, LoaderPatternReadsEveryRowAndEndsInTheLastRowsChildren) {
    TextReader r(kItems);
    ASSERT_TRUE(r.FindNode("ItemInfo"));
    ASSERT_TRUE(r.IntoNode());
    ASSERT_TRUE(r.FindNode("GunCfg"));
    ASSERT_TRUE(r.IntoNode());
    EXPECT_EQ(r.Cursor(), "GunCfg||");
    std::vector<std::string> rows;
    while (r.FindNode("Gun")) {
        std::string id = r.GetAttrib("id");
        ASSERT_TRUE(r.IntoNode());
        EXPECT_EQ(r.Cursor(), "Gun||");
        ASSERT_TRUE(r.FindNode("Speed"));
        std::string speed = r.GetData();
        r.ResetCurPos();
        ASSERT_TRUE(r.FindNode("Name"));  // rewound: field order is free
        rows.push_back(id + ":" + r.GetData() + ":" + speed);
        ASSERT_TRUE(r.OutNode());
        EXPECT_EQ(r.Cursor(), "GunCfg|Gun|Name");
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"1:a:2", "2:b:3"}));
    EXPECT_TRUE(r.OutNode());
    EXPECT_TRUE(r.OutNode());
    EXPECT_EQ(r.Cursor(), "|ItemInfo|GunCfg");
}

TEST(ConfigXml, FieldsReadWithoutRewindingOnlyInFileOrder) {
    TextReader r("<Gun><Name>a</Name><Speed>2</Speed></Gun>");
    ASSERT_TRUE(r.FindNode("Gun"));
    r.IntoNode();
    ASSERT_TRUE(r.FindNode("Speed"));
    EXPECT_FALSE(r.FindNode("Name"));
    EXPECT_EQ(r.GetNodeName(), "Speed");
    EXPECT_EQ(r.GetData(), "2");
    EXPECT_TRUE(r.ResetCPFindNode("Name"));
}

TEST(ConfigXml, OutNodeAndChildSearchEdges) {
    TextReader r(kItems);
    const CGXMLNode* top = r.Root()->GetChildList()[0].get();
    r.cg_SetNode(nullptr, const_cast<CGXMLNode*>(top), nullptr);
    ASSERT_TRUE(r.OutNode());
    EXPECT_EQ(r.Current(), r.Root());
    EXPECT_EQ(r.Cursor(), "||ItemInfo");
    r.ResetPos();
    EXPECT_FALSE(r.IntoNode());
    EXPECT_FALSE(r.OutNode());

    // A child search on a fresh cursor starts from the document root.
    r.ResetPos();
    ASSERT_TRUE(r.FindChildNode("ItemInfo"));
    EXPECT_EQ(r.Current(), r.Root());
    EXPECT_EQ(r.Cursor(), "||ItemInfo");
    EXPECT_EQ(r.GetChildNodeName(), "ItemInfo");
    ASSERT_TRUE(r.FindChildNode("MissionCfg"));
    EXPECT_EQ(r.Cursor(), "|ItemInfo|MissionCfg");
    EXPECT_EQ(r.GetRootAttrib("id"), "");
    EXPECT_FALSE(r.SetAttrib("id", "9"));
    EXPECT_FALSE(r.SetData("x"));
    EXPECT_TRUE(r.AddNode("x"));
}

TEST(ConfigXml, FindAndEnterNodeLogsWhatIsMissing) {
    TextReader r(kItems);
    engine::LogCapture cap;
    ASSERT_TRUE(r.FindNode("ItemInfo"));
    EXPECT_TRUE(r.FindAndEnterNode("GunCfg"));
    EXPECT_EQ(r.GetNodeName(), "GunCfg");
    EXPECT_FALSE(r.FindAndEnterNode("Nothing"));
    EXPECT_TRUE(cap.Has("Can't found node-Nothing"));
}

TEST(ConfigXml, OpensResourcesByPathAndReportsMissingOnes) {
    TestResources resources;
    ConfigXml reader("Config/Test/Items");
    ASSERT_TRUE(reader.IsValid());
    ASSERT_TRUE(reader.FindNode("GunCfg"));
    reader.IntoNode();
    ASSERT_TRUE(reader.FindNode("Gun"));
    EXPECT_EQ(reader.GetAttrib("name"), "炮");

    for (const char* bad : {"Config/Test/Missing", "../foundation/Config/Test/Items", "/etc/passwd", ""}) {
        engine::LogCapture cap;
        ConfigXml missing;
        EXPECT_FALSE(missing.Open(bad));
        EXPECT_FALSE(missing.IsValid());
        EXPECT_FALSE(missing.FindNode());
        EXPECT_TRUE(cap.Has(std::string("can not find config File: ") + bad));
    }

    ConfigXml decoded("Config/Test/Items", false, [](std::vector<uint8_t>& bytes) {
        for (auto& b : bytes)
            if (b == 'G') b = 'H';
    });
    EXPECT_TRUE(decoded.FindNode("HunCfg"));
}

}  // namespace
