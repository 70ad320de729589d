/*
 * Exercises the XML reader through its cursor, which has three levels: parent, current and child.
 * FindNode moves the current level forward among siblings, IntoNode turns the current node into
 * the parent, and OutNode reverses that step. Getters read from one of the three levels, so the
 * order of find, enter, read and leave decides which node answers. The later tests add the typed
 * getters, which convert the text found there and fall back on a default from the caller.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "TestResources.h"
#include "foundation/CGXMLNode.h"
#include "foundation/ConfigXml.h"
#include "foundation/XMLParser.h"

namespace {

/// A reader over a text instead of a resource.
class TextReader : public ConfigXml {
public:
    // Parse fills an unnamed holder node, and the document element becomes its child. Root() in
    // the tests is therefore the holder, not ItemInfo or Row.
    explicit TextReader(std::string_view text) {
        auto root = std::make_shared<CGXMLNode>();
        XMLParser().Parse(text, *root);
        setXmlRootNode(root);
    }
    // Prints the cursor as parent|current|child; a level that is not set gives an empty part, as
    // in "GunCfg||" just after IntoNode.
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
    // A search without a name on a fresh cursor lands on the holder node, which has no parent,
    // text or attributes.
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
    // A failed search leaves the cursor where it was.
    EXPECT_EQ(r.Cursor(), "ItemInfo|MissionCfg|");
}

TEST(ConfigXml, LoaderPatternReadsEveryRowAndEndsInTheLastRowsChildren) {
    // The sequence to follow when reading rows: find the section, enter it, then for each row
    // find, read attributes, enter, read fields and leave.
    TextReader r(kItems);
    ASSERT_TRUE(r.FindNode("ItemInfo"));
    ASSERT_TRUE(r.IntoNode());
    ASSERT_TRUE(r.FindNode("GunCfg"));
    ASSERT_TRUE(r.IntoNode());
    EXPECT_EQ(r.Cursor(), "GunCfg||");
    std::vector<std::string> rows;
    while (r.FindNode("Gun")) {
        // Attributes come from the current node, so the id has to be read before IntoNode, which
        // leaves the current level empty.
        std::string id = r.GetAttrib("id");
        ASSERT_TRUE(r.IntoNode());
        EXPECT_EQ(r.Cursor(), "Gun||");
        ASSERT_TRUE(r.FindNode("Speed"));
        std::string speed = r.GetData();
        // Name stands before Speed in the text and FindNode only walks forward, so without this
        // rewind the next search would fail.
        r.ResetCurPos();
        ASSERT_TRUE(r.FindNode("Name"));  // rewound: field order is free
        rows.push_back(id + ":" + r.GetData() + ":" + speed);
        // Leaving makes the row current again, so the loop's next FindNode continues after it.
        // Without this step the search for Gun would run among the row's own fields.
        ASSERT_TRUE(r.OutNode());
        EXPECT_EQ(r.Cursor(), "GunCfg|Gun|Name");
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"1:a:2", "2:b:3"}));
    // The search that ended the loop failed and left the cursor on the second Gun. The first
    // OutNode gives ItemInfo|GunCfg|Gun, the second |ItemInfo|GunCfg.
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
    // Rewinds and searches in one call, so it finds Name although the cursor already stands on the
    // later Speed.
    EXPECT_TRUE(r.ResetCPFindNode("Name"));
}

TEST(ConfigXml, OutNodeAndChildSearchEdges) {
    TextReader r(kItems);
    const CGXMLNode* top = r.Root()->GetChildList()[0].get();
    // Puts the cursor on the document element with no parent recorded; OutNode must still reach
    // the holder above it and keep ItemInfo as the child.
    r.cg_SetNode(nullptr, const_cast<CGXMLNode*>(top), nullptr);
    ASSERT_TRUE(r.OutNode());
    EXPECT_EQ(r.Current(), r.Root());
    EXPECT_EQ(r.Cursor(), "||ItemInfo");
    // After ResetPos there is no current node, so there is nothing to enter and nothing to leave.
    r.ResetPos();
    EXPECT_FALSE(r.IntoNode());
    EXPECT_FALSE(r.OutNode());

    // A child search on a fresh cursor starts from the document root.
    r.ResetPos();
    ASSERT_TRUE(r.FindChildNode("ItemInfo"));
    EXPECT_EQ(r.Current(), r.Root());
    EXPECT_EQ(r.Cursor(), "||ItemInfo");
    EXPECT_EQ(r.GetChildNodeName(), "ItemInfo");
    // ItemInfo, until now the child, has no sibling named MissionCfg. The search goes on below it,
    // so ItemInfo moves up to current and MissionCfg becomes the child.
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
    // Despite the Enter in its name, the call leaves the found node as current and not as parent,
    // so its attributes can be read at once.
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

    // A path that climbs out with "..", an absolute path and an empty one end like a missing
    // resource: Open returns false, the reader stays invalid, and the log quotes the path as it
    // was passed.
    for (const char* bad : {"Config/Test/Missing", "../foundation/Config/Test/Items", "/etc/passwd", ""}) {
        engine::LogCapture cap;
        ConfigXml missing;
        EXPECT_FALSE(missing.Open(bad));
        EXPECT_FALSE(missing.IsValid());
        EXPECT_FALSE(missing.FindNode());
        EXPECT_TRUE(cap.Has(std::string("can not find config File: ") + bad));
    }

    // The callback edits the raw bytes before they are parsed. Opening and closing tags change
    // alike, so the text stays well formed and GunCfg is found as HunCfg.
    ConfigXml decoded("Config/Test/Items", false, [](std::vector<uint8_t>& bytes) {
        for (auto& b : bytes)
            if (b == 'G') b = 'H';
    });
    EXPECT_TRUE(decoded.FindNode("HunCfg"));
}

}  // namespace

namespace {

TEST(BaseConfigXml, TypedGettersConvertWithTheCallersDefault) {
    TextReader r(
        "<Row id=\"7\" empty=\"\" rate=\"2.5\" flag><Count> 12 </Count><Speed> 1.5 </Speed><Name> a b </Name>"
        "<List>1,,x</List><Pos>1,2,3</Pos><On>True</On></Row>");
    ASSERT_TRUE(r.FindNode("Row"));
    EXPECT_EQ(r.GetAttrib_UInt("id"), 7u);
    EXPECT_EQ(r.GetAttrib_UInt("missing"), 0u);
    EXPECT_EQ(r.GetAttrib_Int("missing", -3), -3);
    EXPECT_EQ(r.GetAttrib_String("missing", "d"), "d");
    // An attribute that is present but empty takes the default, just like a missing one.
    EXPECT_EQ(r.GetAttrib_String("empty", "d"), "d");
    EXPECT_EQ(r.GetAttrib_String("flag", "d"), "d");  // a value-less attribute reads as empty
    EXPECT_FLOAT_EQ(r.GetAttrib_Float("rate"), 2.5f);
    EXPECT_EQ(r.GetData_Int(9), 9);  // the document element has no text of its own

    // Row becomes the parent here, which is why its id is read through the GetParentAttrib getters
    // from now on.
    r.IntoNode();
    ASSERT_TRUE(r.FindNode("Count"));
    {
        engine::LogCapture cap;
        EXPECT_EQ(r.GetData_Int(4), 4);  // blanks around an integer make it fail
        EXPECT_TRUE(cap.Has("Can not convert string: 12  to int."));
    }
    EXPECT_EQ(r.GetParentAttrib_Int("id"), 7);
    r.ResetCurPos();
    ASSERT_TRUE(r.FindNode("Speed"));
    EXPECT_FLOAT_EQ(r.GetData_Float(), 1.5f);  // a float tolerates them
    r.ResetCurPos();
    ASSERT_TRUE(r.FindNode("Name"));
    EXPECT_EQ(r.GetData_String(), " a b ");
    r.ResetCurPos();
    ASSERT_TRUE(r.FindNode("List"));
    {
        engine::LogCapture cap;
        auto list = r.GetData_IntArray(5);
        ASSERT_TRUE(list);
        // The text is "1,,x" and the default 5: the empty piece becomes 5 silently, while x
        // becomes 5 and is logged.
        EXPECT_EQ(*list, (std::vector<int32_t>{1, 5, 5}));
        EXPECT_TRUE(cap.Contains("Can not convert string:x to int."));
        EXPECT_FALSE(cap.Contains("Can not convert string: to int."));
    }
    EXPECT_FALSE(r.GetChildData_IntArray());  // no child level: no array
    r.ResetCurPos();
    ASSERT_TRUE(r.FindNode("Pos"));
    engine::Vector3 pos = r.GetData_Vector3();
    EXPECT_EQ(pos.x, 1.0f);
    EXPECT_EQ(pos.z, 3.0f);
    engine::Quaternion q = r.GetData_Quaternion();  // wrong piece count: the identity
    EXPECT_EQ(q.w, 1.0f);
    r.ResetCurPos();
    ASSERT_TRUE(r.FindNode("On"));
    EXPECT_TRUE(r.GetData_Bool());

    // The setters return false and change nothing: On still reads true and the id is still 7
    // afterwards.
    EXPECT_FALSE(r.SetData_Bool(false));
    EXPECT_FALSE(r.SetParentAttrib_Int("id", int64_t(8)));
    EXPECT_FALSE(r.SetChildData_String("x"));
    EXPECT_TRUE(r.GetData_Bool());
    EXPECT_EQ(r.GetParentAttrib_UInt("id", 0), 7u);
}

TEST(BaseConfigXml, ChildLevelGetters) {
    TextReader r("<Row><Cell v=\"3\">4</Cell></Row>");
    ASSERT_TRUE(r.FindNode("Row"));
    // Row stays current and Cell fills the child level, which the GetChild getters read without
    // entering Row.
    ASSERT_TRUE(r.FindChildNode("Cell"));
    EXPECT_EQ(r.GetChildAttrib_Int("v", 0), 3);
    EXPECT_EQ(r.GetChildData_UInt(), 4u);
    EXPECT_EQ(r.GetChildData_Int64(), 4);
    EXPECT_DOUBLE_EQ(r.GetChildData_Double(), 4.0);
}

}  // namespace
