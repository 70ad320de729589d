#pragma once

#include <vector>

class CGXMLNode;

/// The parser's stack of open tree nodes (the nodes themselves belong to their tree).
class CGXMLNodeList {
public:
    /// Push a node; returns the new count.
    int Push(CGXMLNode* node) {
        mItems.push_back(node);
        return static_cast<int>(mItems.size());
    }
    /// Remove and return the last node; none when empty.
    CGXMLNode* Pop() {
        if (mItems.empty()) return nullptr;
        CGXMLNode* last = mItems.back();
        mItems.pop_back();
        return last;
    }
    /// Number of nodes.
    size_t Count() const { return mItems.size(); }

private:
    std::vector<CGXMLNode*> mItems;
};
