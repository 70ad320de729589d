/*
 * Gives tree nodes read access to the text and attributes of their XML element, and looks up
 * direct children by name.
 */
#include "foundation/CGXMLNode.h"

#include "foundation/XMLNode.h"

namespace {

std::string NonEmptyText(const std::shared_ptr<XMLNode>& node, std::string_view key) {
    if (!node) return {};
    const XMLValue& value = node->Get(key);
    // A value of another kind than string reads as empty text.
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    return {};
}

}  // namespace

std::string CGXMLNode::GetValue() const { return NonEmptyText(mNode, "_text"); }

// Attributes share the element's table with the text, told apart by the prefix: id is looked up as
// @id.
std::string CGXMLNode::GetAttribute(std::string_view attr) const { return NonEmptyText(mNode, "@" + std::string(attr)); }

bool CGXMLNode::FindChildNode(std::string_view childName) const {
    for (const auto& child : mChildren)
        if (child->GetName() == childName) return true;
    return false;
}
