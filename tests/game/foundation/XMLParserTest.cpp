/*
 * Records how XMLParser treats well-formed and loose markup. One parse yields two views: a tree of
 * CGXMLNode objects under a root the caller supplies, and a returned XMLNode document searched by
 * path; an element's table is shared between them. Loose input is not rejected but gets a definite
 * reading, and several cases depend on a single blank, tab or slash. A change to the parser's
 * scanning is likely to show up first in the attribute table and the self-closing test.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/CGXMLNode.h"
#include "foundation/XMLNode.h"
#include "foundation/XMLNodeList.h"
#include "foundation/XMLParser.h"

namespace {

// The root is created before parsing because Parse writes into it; the document is what Parse
// returns.
struct Parsed {
    std::shared_ptr<CGXMLNode> root = std::make_shared<CGXMLNode>();
    std::shared_ptr<XMLNode> document;
};

Parsed ParseText(std::string_view text) {
    Parsed p;
    p.document = XMLParser().Parse(text, *p.root);
    return p;
}

// Gives a raw pointer that does not keep the node alive, so the Parsed value it came from must
// outlive its use. at() throws when the parser produced fewer children than expected.
const CGXMLNode* Child(const CGXMLNode* node, size_t index) { return node->GetChildList().at(index).get(); }

std::string Text(const std::shared_ptr<XMLNode>& node, std::string_view path) {
    // The marker keeps an absent value apart from an empty text.
    return node->GetValue(path).value_or("<none>");
}

TEST(XMLParser, NextLinksFollowSiblingsThenTheLastSubtree) {
    Parsed p = ParseText("<R><A><A1 /><A2 /></A><B><B1 /></B></R>");
    const CGXMLNode* R = Child(p.root.get(), 0);
    const CGXMLNode* A = Child(R, 0);
    const CGXMLNode* B = Child(R, 1);
    const CGXMLNode* A1 = Child(A, 0);
    const CGXMLNode* A2 = Child(A, 1);
    const CGXMLNode* B1 = Child(B, 0);
    // The links are not a full document walk. From the root they run R, A, B, B1 and stop; A1 and
    // A2 are linked to each other but not reached, so code that must see each element has to go
    // through the child lists.
    EXPECT_EQ(p.root->GetNextNode(), R);
    EXPECT_EQ(R->GetNextNode(), A);
    EXPECT_EQ(A->GetNextNode(), B);  // the link to A1 was replaced by the sibling
    EXPECT_EQ(B->GetNextNode(), B1);
    EXPECT_EQ(B1->GetNextNode(), nullptr);
    EXPECT_EQ(A1->GetNextNode(), A2);
    EXPECT_EQ(A2->GetNextNode(), nullptr);
    EXPECT_EQ(A1->GetParentNode(), A);
    EXPECT_EQ(R->GetParentNode(), p.root.get());
    EXPECT_EQ(p.root->GetParentNode(), nullptr);
    EXPECT_EQ(p.root->GetName(), "");
    EXPECT_TRUE(R->FindChildNode("B"));
    // Child names are compared with case.
    EXPECT_FALSE(R->FindChildNode("b"));
}

TEST(XMLParser, TwoTopLevelElementsAreLinkedInOrder) {
    Parsed p = ParseText("<a /><b />");
    ASSERT_EQ(p.root->GetChildCount(), 2);
    EXPECT_EQ(p.root->GetNextNode(), Child(p.root.get(), 0));
    EXPECT_EQ(Child(p.root.get(), 0)->GetNextNode(), Child(p.root.get(), 1));
}

TEST(XMLParser, SelfClosingWithoutBlankStaysOpen) {
    // A slash touching the tag name is read as part of the name, so the element stays open and
    // takes in what follows. A blank or a quoted attribute before the slash lets the tag close
    // itself.
    Parsed p = ParseText("<r><X/><Y /><Z a=\"1\"/></r>");
    const CGXMLNode* r = Child(p.root.get(), 0);
    ASSERT_EQ(r->GetChildCount(), 1);
    const CGXMLNode* x = Child(r, 0);
    EXPECT_EQ(x->GetName(), "X/");
    ASSERT_EQ(x->GetChildCount(), 2);  // Y and Z became its children and closed themselves
    EXPECT_EQ(Child(x, 1)->GetAttribute("a"), "1");
    EXPECT_EQ(Child(x, 1)->GetChildCount(), 0);
}

TEST(XMLParser, TextAccumulatesUntrimmedInTheEnclosingElement) {
    Parsed p = ParseText("<a>\n  <b />\n</a><c>x<d />y</c>tail");
    const CGXMLNode* a = Child(p.root.get(), 0);
    // The pieces around the child are joined as they stand: a line break with two blanks, then
    // another line break.
    EXPECT_EQ(a->GetValue(), "\n  \n");
    EXPECT_EQ(Child(a, 0)->GetValue(), "");
    EXPECT_EQ(Child(p.root.get(), 1)->GetValue(), "xy");
    EXPECT_EQ(Text(p.document, "_text"), "");  // text after the last tag is dropped
}

TEST(XMLParser, AttributeQuirks) {
    struct Case {
        const char* xml;
        const char* key;
        const char* expected;  // "<none>" when absent, "<true>" for the value-less flag
    };
    // A value must start right after the equals sign; a blank there leaves the attribute empty.
    // The equals sign itself may be missing, so a b="y" gives y to a. Either kind of quote ends a
    // value, which cuts it's down to it. Entities stay undecoded, the last duplicate wins, and a
    // tab does not separate names.
    const Case cases[] = {
        {"<e a=\"x\" />", "@a", "x"},
        {"<e a \"x\" />", "@a", "x"},
        {"<e a= \"x\" />", "@a", ""},
        {"<e a= \"x\" />", "@\"x\"", "<true>"},  // the quoted text became an attribute name of its own
        {"<e a=x b=\"y\" />", "@a", ""},
        {"<e a=x b=\"y\" />", "@b", "y"},
        {"<e a b=\"y\" />", "@a", "y"},
        {"<e a/>", "@a", "<true>"},
        {"<e a=\"1\" a=\"2\" />", "@a", "2"},
        {"<e a=\"<b>/=\" />", "@a", "<b>/="},
        {"<e a=\"it's\" />", "@a", "it"},
        {"<e a=\"&amp;\" />", "@a", "&amp;"},
        {"<e\tb=\"1\" />", "@b", "<none>"},
        {"<e a=\"1\"\tb=\"2\" />", "@\tb", "2"},
    };
    for (const auto& c : cases) {
        Parsed p = ParseText(c.xml);
        ASSERT_GE(p.root->GetChildCount(), 1) << c.xml;
        // Attributes live in the element's table under their name with @ in front. v refers into
        // that table, so p has to stay in scope while it is read.
        const XMLValue& v = Child(p.root.get(), 0)->GetNode()->Get(c.key);
        // The table stores a value-less attribute as a bool, which keeps it distinct from an empty
        // string and from an absent key. GetAttribute on the tree loses that distinction.
        std::string got = std::holds_alternative<bool>(v)          ? "<true>"
                          : std::holds_alternative<std::string>(v) ? std::get<std::string>(v)
                                                                   : "<none>";
        EXPECT_EQ(got, c.expected) << c.xml << " key " << c.key;
    }
    // A value-less attribute reads as the empty text through the tree.
    EXPECT_EQ(Child(ParseText("<e a/>").root.get(), 0)->GetAttribute("a"), "");
    // A tab after the tag name is part of the name.
    EXPECT_EQ(Child(ParseText("<e\tb=\"1\" />").root.get(), 0)->GetName(), "e\tb=\"1\"");
}

TEST(XMLParser, DeclarationsCommentsAndCData) {
    Parsed p = ParseText("<?xml version=\"1.0\"?><!-- note --><a>x<!-->y<![CDATA[<b>&]]]></a>");
    ASSERT_EQ(p.root->GetChildCount(), 1);
    const CGXMLNode* a = Child(p.root.get(), 0);
    EXPECT_EQ(a->GetName(), "a");
    // The comment <!--> ends at once, because its own dashes serve as the end mark, so y is kept.
    // Of the three closing brackets the first belongs to the CDATA text and the last two end the
    // section.
    EXPECT_EQ(a->GetValue(), "xy<b>&]");
    EXPECT_EQ(a->GetChildCount(), 0);

    // Inside CDATA "<!" still opens a comment and "<?" a declaration.
    EXPECT_EQ(Child(ParseText("<a><![CDATA[p<!q-->r<?s?>]]></a>").root.get(), 0)->GetValue(), "pr");
    // A comment hides tags up to its end.
    Parsed hidden = ParseText("<a><!-- <b> --></a><c />");
    EXPECT_EQ(Child(hidden.root.get(), 0)->GetChildCount(), 0);
    EXPECT_EQ(hidden.root->GetChildCount(), 2);
}

TEST(XMLParser, ExtraEndTagsLeaveTheRootCurrent) {
    Parsed p = ParseText("<a>1</a></b></c><d>2</d>");
    // End tags with nothing left to close are ignored, whatever their name, so d still becomes a
    // second top-level element.
    ASSERT_EQ(p.root->GetChildCount(), 2);
    EXPECT_EQ(Child(p.root.get(), 1)->GetName(), "d");
    EXPECT_EQ(Child(p.root.get(), 1)->GetValue(), "2");
    EXPECT_EQ(Child(p.root.get(), 0)->GetNextNode(), Child(p.root.get(), 1));
}

TEST(XMLParser, ReservedChildNamesDoNotReplaceTheParentsKeys) {
    Parsed p = ParseText("<a>t<_text /><_name /></a>");
    const CGXMLNode* a = Child(p.root.get(), 0);
    // The table uses _text and _name for an element's own text and name. Children with those names
    // still appear in the tree but must not overwrite the parent's entries.
    EXPECT_EQ(a->GetChildCount(), 2);
    EXPECT_EQ(a->GetValue(), "t");
    EXPECT_EQ(Text(a->GetNode(), "_name"), "a");
}

TEST(XMLParser, TablesAndPathLookup) {
    Parsed p = ParseText("<T><Row id=\"1\">one</Row><Row id=\"2\" /><Other /></T>");
    // Path pieces are split at ">": a tag name selects the list of elements with that name, a
    // number picks one from zero, and @ reads an attribute. T>0>Row>1>@id is thus the id of the
    // second Row in the first T.
    auto t = p.document->GetNode("T>0");
    ASSERT_TRUE(t);
    EXPECT_EQ(Text(t, "_name"), "T");
    auto rows = t->GetNodeList("Row");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->Count(), 2u);
    EXPECT_EQ(Text(t, "Row>0>@id"), "1");
    EXPECT_EQ(Text(t, "Row>1>@id"), "2");
    EXPECT_EQ(Text(t, "Row>0>_text"), "one");
    EXPECT_EQ(Text(p.document, "T>0>Row>1>@id"), "2");
    // An index past the end and one that is not a number both give no value instead of failing.
    EXPECT_EQ(Text(t, "Row>2>@id"), "<none>");
    EXPECT_EQ(Text(t, "Row>x>@id"), "<none>");
    EXPECT_EQ(Text(t, "_name>more"), "T");  // a text is returned at once, even with pieces left
    EXPECT_FALSE(t->GetNode("Missing"));
    // A key that holds text is not a list, so asking for one gives nothing.
    EXPECT_FALSE(t->GetNodeList("_text"));
    EXPECT_EQ(Child(p.root.get(), 0)->GetNode(), t);  // one table shared by the tree and the list
}

TEST(XMLParser, EmptyContentGivesAnEmptyDocument) {
    Parsed p = ParseText("");
    // Empty input still yields a document whose _text is present and empty, so callers need no
    // special case for it.
    EXPECT_EQ(Text(p.document, "_text"), "");
    EXPECT_EQ(p.root->GetChildCount(), 0);
    EXPECT_EQ(p.root->GetNextNode(), nullptr);
}

TEST(XMLParser, ParseForTestBuildsTheSameTree) {
    const char* xml = "<T><Row id=\"1\">one</Row><X/><Y /></T>";
    auto root = std::make_shared<CGXMLNode>();
    // This second entry point must keep the same quirks, including the open X/ element.
    auto doc = XMLParser().ParseForTest(xml, *root);
    EXPECT_EQ(Text(doc, "T>0>Row>0>@id"), "1");
    EXPECT_EQ(Child(Child(root.get(), 0), 1)->GetName(), "X/");
}

}  // namespace

TEST(XMLNode, LookupOnATableOutsideATree) {
    XMLNode plain;
    plain.Set("_text", std::string("t"));
    EXPECT_EQ(plain.GetValue("_text"), "t");
    // A missing key gives the empty variant state, not an exception, and this holds for a table
    // filled by hand without a parser.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(plain.GetObject("missing")));
}
