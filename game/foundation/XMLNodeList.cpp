/*
 * Keeps shared tables in insertion order; the back of the vector is the top of the stack.
 */
#include "foundation/XMLNodeList.h"

int XMLNodeList::Push(std::shared_ptr<XMLNode> node) {
    mItems.push_back(std::move(node));
    return static_cast<int>(mItems.size());
}

std::shared_ptr<XMLNode> XMLNodeList::Pop() {
    if (mItems.empty()) return nullptr;
    auto last = std::move(mItems.back());
    mItems.pop_back();
    return last;
}
