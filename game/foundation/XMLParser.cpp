/*
 * Turns markup text into two parallel trees in one pass: nested XMLNode tables for path lookup,
 * and CGXMLNode objects hung under the caller's root. Run sorts the characters by the current mode
 * and hands those inside a tag to TagStep. A finished name goes to CompleteName, which opens an
 * element in both trees or, for an end tag, calls Close. mTable and mCGNode stand for the
 * innermost open element and have to move together, as do the two stacks that remember their
 * parents.
 */
#include "foundation/XMLParser.h"

#include <memory>
#include <string>

#include "foundation/CGXMLNode.h"
#include "foundation/CGXMLNodeList.h"
#include "foundation/XMLNode.h"
#include "foundation/XMLNodeList.h"

namespace {

constexpr std::string_view kCData = "<![CDATA[";

/// The state of one pass over a content.
class Scan {
public:
    Scan(const XMLParser& p, std::string_view content, CGXMLNode& root)
        : P(p), mContent(content), mDocument(std::make_shared<XMLNode>()), mTable(mDocument), mCGNode(&root) {
        mDocument->Set("_text", std::string());
    }

    std::shared_ptr<XMLNode> Run();

private:
    // The '~' stands for the end of the content. It must differ from all the parser's marks, or
    // lookahead at the last character could match one.
    char At(size_t i) const { return i < mContent.size() ? mContent[i] : '~'; }
    void StoreAttribute(XMLValue value);
    void ClearAttribute();
    void LeaveTag();
    void FlushText();
    void Close();
    void CompleteName();
    void TagStep(size_t& i, char c, char next);

    const XMLParser& P;
    std::string_view mContent;
    bool mInDeclaration = false, mInComment = false, mInCData = false, mInTag = false;
    bool mReadingName = false, mReadingAttrName = false, mReadingValue = false, mQuoted = false;
    std::string mPendingText, mName, mAttrName, mAttrValue;
    // Has to be declared before mTable, whose initializer copies it: members are initialized in
    // declaration order.
    std::shared_ptr<XMLNode> mDocument;
    std::shared_ptr<XMLNode> mTable;
    // A raw pointer, first to the caller's root and then to nodes added below it, so that root has
    // to outlive the scan.
    CGXMLNode* mCGNode;
    XMLNodeList mTableStack;
    CGXMLNodeList mCGStack;
};

// The order of the tests decides what a character means. The mQuoted checks keep "<?" and "<!"
// inside a quoted attribute value as plain text instead of opening a declaration or comment.
std::shared_ptr<XMLNode> Scan::Run() {
    const size_t n = mContent.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = mContent[i];
        const char next = At(i + 1);
        const char next2 = At(i + 2);
        const char prev = i == 0 ? '~' : mContent[i - 1];
        if (mInDeclaration) {
            if (c == P.QMARK && next == P.GT) {
                mInDeclaration = false;
                ++i;
            }
        } else if (!mQuoted && c == P.LT && next == P.QMARK) {
            mInDeclaration = true;
        } else if (mInComment) {
            if (prev == P.DASH && c == P.DASH && next == P.GT) {
                mInComment = false;
                ++i;
            }
        } else if (!mQuoted && c == P.LT && next == P.EXCLAMATION) {
            if (i + kCData.size() < n && mContent.substr(i, kCData.size()) == kCData) {
                mInCData = true;
                // Stops on the last character of the opening mark; the loop's own increment then
                // reaches the first character of the section.
                i += kCData.size() - 1;
            } else {
                mInComment = true;
            }
        } else if (mInCData) {
            if (c == P.SQR && next == P.SQR && next2 == P.GT) {
                mInCData = false;
                i += 2;
            } else {
                mPendingText.push_back(c);
            }
        } else if (mInTag) {
            TagStep(i, c, next);
        } else if (c == P.LT) {
            mInTag = true;
            mReadingName = true;
        } else {
            mPendingText.push_back(c);
        }
    }
    // Unclosed elements stay in the tree; text after the last tag is dropped.
    return mDocument;
}

// For a tag named a with x="1", the space completes the name, x starts mAttrName, the equals sign
// switches to the value, the first quote sets mQuoted, 1 is collected and the second quote stores
// "1" under "@x". The closing ">" then resets the tag state through LeaveTag.
void Scan::TagStep(size_t& i, char c, char next) {
    if (mReadingName) {
        if (c == P.SPACE || c == P.GT) {
            if (!mName.empty()) CompleteName();
            else mName.push_back(c);  // the next tag's name starts with it
            mReadingName = false;
            if (c == P.GT) LeaveTag();
        } else {
            mName.push_back(c);
        }
    } else if (!mQuoted && c == P.SLASH && next == P.GT) {
        // An attribute name still held here had no quoted value, so x followed by "/>" stores the
        // flag true under "@x".
        if (!mAttrName.empty()) StoreAttribute(mAttrValue.empty() ? XMLValue(true) : XMLValue(mAttrValue));
        Close();
        LeaveTag();
        ++i;
    } else if (!mQuoted && c == P.GT) {
        if (!mAttrName.empty()) StoreAttribute(mAttrValue);
        LeaveTag();
    } else if (mReadingAttrName) {
        if (c == P.SPACE || c == P.EQUALS) {
            mReadingAttrName = false;
            mReadingValue = true;
        } else {
            mAttrName.push_back(c);
        }
    } else if (mReadingValue) {
        if (c == P.QUOTE || c == P.QUOTE2) {
            if (!mQuoted) {
                mQuoted = true;
            } else {
                StoreAttribute(mAttrValue);
                ClearAttribute();
                mReadingValue = false;
                mQuoted = false;
            }
        } else if (mQuoted) {
            mAttrValue.push_back(c);
        } else if (c == P.SPACE) {
            StoreAttribute(mAttrValue);
            ClearAttribute();
            mReadingValue = false;
        }
    } else if (c != P.SPACE) {
        mAttrName.assign(1, c);
        mAttrValue.clear();
        mReadingAttrName = true;
        mQuoted = false;
    }
}

void Scan::StoreAttribute(XMLValue value) { mTable->Set("@" + mAttrName, std::move(value)); }

void Scan::ClearAttribute() {
    mAttrName.clear();
    mAttrValue.clear();
}

void Scan::LeaveTag() {
    mInTag = false;
    mReadingName = mReadingAttrName = mReadingValue = mQuoted = false;
    ClearAttribute();
}

// Text pieces around child elements are joined: x, then a child, then y leaves "xy" under the
// parent's "_text".
void Scan::FlushText() {
    if (mPendingText.empty()) return;
    mTable->AppendText("_text", mPendingText);
    mPendingText.clear();
}

void Scan::Close() {
    // An end tag with nothing open leaves the document root current.
    if (mCGStack.Count() == 0) return;
    // CompleteName pushes both stacks as a pair, so the one count tested above covers both pops,
    // which bring back the parent.
    mTable = mTableStack.Pop();
    mCGNode = mCGStack.Pop();
}

void Scan::CompleteName() {
    // Has to come before mTable changes, because the pending text was read while the present
    // element was the innermost one.
    FlushText();
    if (mName.front() == P.SLASH) {
        // Any end tag closes the innermost open element.
        Close();
        mName.clear();
        return;
    }
    auto table = std::make_shared<XMLNode>();
    table->Set("_text", std::string());
    table->Set("_name", mName);
    auto node = std::make_shared<CGXMLNode>();
    node->SetName(mName);
    node->SetNode(table);
    node->SetParentNode(mCGNode);
    // A child named like a reserved key lives in the tree only, so the parent keeps its own text and name.
    if (mName != "_text" && mName != "_name") {
        const XMLValue& existing = mTable->Get(mName);
        auto* known = std::get_if<std::shared_ptr<XMLNodeList>>(&existing);
        // The pointer is copied out because Set below overwrites the value that existing refers
        // to.
        std::shared_ptr<XMLNodeList> list = known ? *known : nullptr;
        if (!list) {
            list = std::make_shared<XMLNodeList>();
            mTable->Set(mName, list);
        }
        list->Push(table);
    }
    // The parents are saved here and become current again when this element closes.
    mTableStack.Push(mTable);
    mCGStack.Push(mCGNode);
    // The last child is read before the new node is added, or the node would be linked to itself.
    // A first child is linked from its parent, a later one from the sibling before it.
    CGXMLNode* before = mCGNode->GetLastChildNode();
    (before ? before : mCGNode)->SetNextNode(node.get());
    // Taken before the move, after which node can no longer be relied on to hold the pointer.
    CGXMLNode* added = node.get();
    mCGNode->AddChildNode(std::move(node));
    mTable = std::move(table);
    mCGNode = added;
    mName.clear();
}

}  // namespace

XMLParser::XMLParser()
    : LT('<'), GT('>'), SPACE(' '), QUOTE('"'), QUOTE2('\''), SLASH('/'), QMARK('?'), EQUALS('='), EXCLAMATION('!'),
      DASH('-'), SQR(']') {}

// Each call gets its own Scan, so no state carries over between contents. New children are added
// to curCGNode, while the returned document is a separate table the caller has to keep.
std::shared_ptr<XMLNode> XMLParser::Parse(std::string_view content, CGXMLNode& curCGNode) const {
    return Scan(*this, content, curCGNode).Run();
}

std::shared_ptr<XMLNode> XMLParser::ParseForTest(std::string_view content, CGXMLNode& curCGNode) const {
    return Scan(*this, content, curCGNode).Run();
}
