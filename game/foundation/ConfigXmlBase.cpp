/*
 * Moves a three-level cursor of parent, current and child over a node tree and reads names, text
 * and attributes at each level. Searches follow the next links from the cursor and then take the
 * parents from the node they found, so the levels stay consistent with the tree. The cursor holds
 * plain pointers into the tree owned by the root, so it must be reset whenever that tree is
 * released. Entering a level and leaving it shift the three pointers down or up by one.
 */
#include "foundation/ConfigXmlBase.h"

#include "foundation/CGXMLNode.h"

void ConfigXmlBase::Close() {
    mXmlRootNode.reset();
    ResetPos();
}

// A root without children counts as not loaded, which makes the searches below give up at once.
bool ConfigXmlBase::IsValid() const { return mXmlRootNode && mXmlRootNode->GetChildCount() > 0; }

void ConfigXmlBase::ResetPos() { cg_SetNode(nullptr, nullptr, nullptr); }

void ConfigXmlBase::ResetCurPos() { cg_SetNode(mCurParentNode, nullptr, nullptr); }

void ConfigXmlBase::ResetChildPos() { cg_SetNode(mCurParentNode, mCurNode, nullptr); }

CGXMLNode* ConfigXmlBase::cg_FindNode(CGXMLNode* parent, CGXMLNode* node, std::string_view path) const {
    if (!IsValid()) return nullptr;
    CGXMLNode* start = nullptr;
    // Starting after the node, not at it, lets repeated calls with one name step through its
    // matches.
    if (node) start = node->GetNextNode();
    else if (parent) start = parent->GetChildCount() > 0 ? parent->GetChildList().front().get() : nullptr;
    else start = mXmlRootNode.get();
    // An empty path accepts the start itself, which may be the document root; the named search
    // below skips the root.
    if (path.empty()) return start;
    // A next link can lead from a last sibling down to its first child, so the walk may leave the
    // starting level. With siblings A and B, and C inside B, a search for C visits A, B and C.
    for (CGXMLNode* walk = start; walk; walk = walk->GetNextNode())
        if (walk != mXmlRootNode.get() && walk->GetName() == path) return walk;
    return nullptr;
}

bool ConfigXmlBase::FindNode(std::string_view name) {
    CGXMLNode* found = cg_FindNode(mCurParentNode, mCurNode, name);
    if (!found) return false;
    // The parent comes from the found node because the walk may have gone deeper than the old
    // parent.
    cg_SetNode(found->GetParentNode(), found, nullptr);
    return true;
}

bool ConfigXmlBase::ResetCPFindNode(std::string_view name) {
    // Without this, the search would begin after the current element and miss it and those before
    // it.
    ResetCurPos();
    return FindNode(name);
}

bool ConfigXmlBase::FindChildNode(std::string_view name) {
    if (!IsValid()) return false;
    // On a fresh cursor this selects the document root, so the search covers the top-level
    // elements.
    if (!mCurNode) FindNode();
    if (!mCurNode) return false;
    CGXMLNode* found = cg_FindNode(mCurNode, mCurChildNode, name);
    if (!found) return false;
    CGXMLNode* parent = found->GetParentNode();
    // The current element changes as well if the match lies deeper: finding Y inside X makes X
    // current and Y the child.
    cg_SetNode(parent ? parent->GetParentNode() : nullptr, parent, found);
    return true;
}

bool ConfigXmlBase::IntoNode() {
    if (!mCurNode) return false;
    // With no child selected, current becomes none and the next FindNode starts at the first child
    // of the entered element.
    cg_SetNode(mCurNode, mCurChildNode, nullptr);
    return true;
}

bool ConfigXmlBase::OutNode() {
    if (mCurParentNode) {
        // The element just left becomes the child, so a further FindChildNode continues after it.
        cg_SetNode(mCurParentNode->GetParentNode(), mCurParentNode, mCurNode);
        return true;
    }
    if (mCurNode) {
        // Without a parent in the cursor, the tree's own link is used. From the document root this
        // leaves just the root as child, and the following call returns false.
        CGXMLNode* parent = mCurNode->GetParentNode();
        cg_SetNode(parent ? parent->GetParentNode() : nullptr, parent, mCurNode);
        return true;
    }
    return false;
}

std::string ConfigXmlBase::GetNodeName() const { return cg_GetNodeName(mCurNode); }
std::string ConfigXmlBase::GetChildNodeName() const { return cg_GetNodeName(mCurChildNode); }
std::string ConfigXmlBase::GetData() const { return cg_GetData(mCurNode); }
std::string ConfigXmlBase::GetChildData() const { return cg_GetData(mCurChildNode); }
std::string ConfigXmlBase::GetAttrib(std::string_view attr) const { return cg_GetAttrib(mCurNode, attr); }
std::string ConfigXmlBase::GetChildAttrib(std::string_view attr) const { return cg_GetAttrib(mCurChildNode, attr); }
std::string ConfigXmlBase::GetParentAttrib(std::string_view attr) const { return cg_GetAttrib(mCurParentNode, attr); }
std::string ConfigXmlBase::GetRootAttrib(std::string_view) const { return {}; }

void ConfigXmlBase::cg_SetNode(CGXMLNode* parent, CGXMLNode* node, CGXMLNode* child) {
    mCurParentNode = parent;
    mCurNode = node;
    mCurChildNode = child;
}

CGXMLNode* ConfigXmlBase::cg_GetParentNode(const CGXMLNode* node) const { return node ? node->GetParentNode() : nullptr; }
// With no node the answer is empty text, so callers cannot tell a missing position from an empty
// value.
std::string ConfigXmlBase::cg_GetNodeName(const CGXMLNode* node) const { return node ? node->GetName() : std::string(); }
std::string ConfigXmlBase::cg_GetData(const CGXMLNode* node) const { return node ? node->GetValue() : std::string(); }
std::string ConfigXmlBase::cg_GetAttrib(const CGXMLNode* node, std::string_view attr) const {
    return node ? node->GetAttribute(attr) : std::string();
}

// The former tree may be freed here, so a caller that replaces one has to reset the cursor, as
// Close does.
void ConfigXmlBase::setXmlRootNode(std::shared_ptr<CGXMLNode> node) { mXmlRootNode = std::move(node); }

bool ConfigXmlBase::SetData(std::string_view) { return false; }
bool ConfigXmlBase::SetChildData(std::string_view) { return false; }
bool ConfigXmlBase::SetAttrib(std::string_view, std::string_view) { return false; }
bool ConfigXmlBase::SetChildAttrib(std::string_view, std::string_view) { return false; }
bool ConfigXmlBase::SetParentAttrib(std::string_view, std::string_view) { return false; }
bool ConfigXmlBase::cg_SetData(CGXMLNode*, std::string_view) { return false; }
bool ConfigXmlBase::cg_SetAttrib(CGXMLNode*, std::string_view, std::string_view) { return false; }
bool ConfigXmlBase::AddNode(std::string_view) { return true; }
bool ConfigXmlBase::AddNode(std::string_view, std::string_view) { return true; }
bool ConfigXmlBase::cg_AddNode(CGXMLNode*, std::string_view, std::string_view) { return true; }
// True does not mean a tree was loaded; IsValid still reports on the root set earlier.
bool ConfigXmlBase::Open(std::istream&) { return true; }
bool ConfigXmlBase::Save(std::string_view) { return true; }
bool ConfigXmlBase::ReadTextByte(const std::vector<uint8_t>&) { return true; }
bool ConfigXmlBase::ReadText(std::string_view) { return true; }
bool ConfigXmlBase::CreateNew(std::string_view) { return true; }
