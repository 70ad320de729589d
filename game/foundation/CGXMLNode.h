#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class XMLNode;

/// One node of the navigation tree. A node owns its children; the parent and next links point into the same tree,
/// which the document root keeps alive as a whole.
class CGXMLNode {
public:
    /// The element's text, or the empty text (also for the document root).
    std::string GetValue() const;
    /// The attribute's text, or the empty text when missing, empty or written without a value.
    std::string GetAttribute(std::string_view attr) const;
    /// Number of child elements.
    int32_t GetChildCount() const { return static_cast<int32_t>(mChildren.size()); }
    /// The last child, or none.
    CGXMLNode* GetLastChildNode() const { return mChildren.empty() ? nullptr : mChildren.back().get(); }
    /// Append a child (links are left as they are).
    void AddChildNode(std::shared_ptr<CGXMLNode> child) { mChildren.push_back(std::move(child)); }
    /// Whether a direct child has exactly this tag name.
    bool FindChildNode(std::string_view childName) const;

    void SetNode(std::shared_ptr<XMLNode> node) { mNode = std::move(node); }
    const std::shared_ptr<XMLNode>& GetNode() const { return mNode; }
    void SetNextNode(CGXMLNode* next) { mNextNode = next; }
    CGXMLNode* GetNextNode() const { return mNextNode; }
    void SetIndex(int32_t index) { mIndex = index; }
    int32_t GetIndex() const { return mIndex; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The tag name; empty for the document root.
    const std::string& GetName() const { return mName; }
    void SetParentNode(CGXMLNode* parent) { mParentNode = parent; }
    CGXMLNode* GetParentNode() const { return mParentNode; }
    const std::vector<std::shared_ptr<CGXMLNode>>& GetChildList() const { return mChildren; }

private:
    std::shared_ptr<XMLNode> mNode;  ///< The element's table; none for the document root.
    std::string mName;
    int32_t mIndex = 0;
    CGXMLNode* mParentNode = nullptr;
    CGXMLNode* mNextNode = nullptr;  ///< Next sibling, else first child, else none.
    std::vector<std::shared_ptr<CGXMLNode>> mChildren;
};
