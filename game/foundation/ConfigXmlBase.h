#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CGXMLNode;

/// A parsed table with a cursor of three levels (parent, current, child) that moves along the tree's next links.
/// Reading only: the write operations answer as if done and change nothing.
class ConfigXmlBase {
public:
    /// Forget the tree and the cursor.
    void Close();
    /// Whether a tree is loaded and its document root has at least one child.
    bool IsValid() const;
    /// Cursor (none, none, none).
    void ResetPos();
    /// Cursor (parent, none, none): the next FindNode searches the parent's level from its first element.
    void ResetCurPos();
    /// Cursor (parent, current, none).
    void ResetChildPos();
    /// Move to the next element of that name (see cg_FindNode); on success the cursor is (its parent, it, none).
    bool FindNode(std::string_view name);
    /// Move to the next element of any name.
    bool FindNode() { return FindNode(std::string_view()); }
    /// ResetCurPos, then FindNode.
    bool ResetCPFindNode(std::string_view name);
    /// Search below the current element; on success the cursor is (its grandparent, its parent, it).
    bool FindChildNode(std::string_view name);
    /// Search below the current element for any name.
    bool FindChildNode() { return FindChildNode(std::string_view()); }
    /// Step down: (current, child, none); false with no current element.
    bool IntoNode();
    /// Step up: (parent's parent, parent, current); false with neither parent nor current element.
    bool OutNode();

    std::string GetNodeName() const;
    std::string GetChildNodeName() const;
    /// Text of the current element.
    std::string GetData() const;
    /// Text of the child element.
    std::string GetChildData() const;
    std::string GetAttrib(std::string_view attr) const;
    std::string GetChildAttrib(std::string_view attr) const;
    std::string GetParentAttrib(std::string_view attr) const;
    /// Always empty: the document root has no element.
    std::string GetRootAttrib(std::string_view attr) const;

    /// From the position (parent, node), the next element of that name (any name when empty) along next links, or none.
    CGXMLNode* cg_FindNode(CGXMLNode* parent, CGXMLNode* node, std::string_view path) const;
    /// Set the cursor.
    void cg_SetNode(CGXMLNode* parent, CGXMLNode* node, CGXMLNode* child);
    CGXMLNode* cg_GetParentNode(const CGXMLNode* node) const;
    std::string cg_GetNodeName(const CGXMLNode* node) const;
    std::string cg_GetData(const CGXMLNode* node) const;
    std::string cg_GetAttrib(const CGXMLNode* node, std::string_view attr) const;
    /// Replace the document root (the cursor is left as it is).
    void setXmlRootNode(std::shared_ptr<CGXMLNode> node);

    // Writing is not supported: these answer false and change nothing.
    bool SetData(std::string_view data);
    bool SetChildData(std::string_view data);
    bool SetAttrib(std::string_view attr, std::string_view value);
    bool SetChildAttrib(std::string_view attr, std::string_view value);
    bool SetParentAttrib(std::string_view attr, std::string_view value);
    bool cg_SetData(CGXMLNode* node, std::string_view data);
    bool cg_SetAttrib(CGXMLNode* node, std::string_view attr, std::string_view value);
    // These answer true and change nothing.
    bool AddNode(std::string_view name);
    bool AddNode(std::string_view name, std::string_view data);
    bool cg_AddNode(CGXMLNode* parent, std::string_view name, std::string_view data);
    bool Open(std::istream& stream);
    bool Save(std::string_view path);
    bool ReadTextByte(const std::vector<uint8_t>& bytes);
    bool ReadText(std::string_view text);
    bool CreateNew(std::string_view rootName);

protected:
    std::shared_ptr<CGXMLNode> mXmlRootNode;  ///< Owns the tree; the cursor points into it.
    CGXMLNode* mCurParentNode = nullptr;
    CGXMLNode* mCurNode = nullptr;
    CGXMLNode* mCurChildNode = nullptr;
};
