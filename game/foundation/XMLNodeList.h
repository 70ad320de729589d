#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class XMLNode;

/// An ordered list of element tables: the children of one name, or the parser's stack.
class XMLNodeList {
public:
    /// Append a table; returns the new count.
    int Push(std::shared_ptr<XMLNode> node);
    /// Remove and return the last table; none when empty.
    std::shared_ptr<XMLNode> Pop();
    /// Number of tables.
    size_t Count() const { return mItems.size(); }
    /// The table at the index (the caller checks the range).
    const std::shared_ptr<XMLNode>& At(size_t index) const { return mItems[index]; }

private:
    std::vector<std::shared_ptr<XMLNode>> mItems;
};
