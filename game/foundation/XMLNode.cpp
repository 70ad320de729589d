/*
 * Looks up and changes the values of one element table and follows paths through nested tables.
 * GetObject does the walk, taking in turn a key, looked up with Get, and an index into the list
 * found under that key. GetValue, GetNode and GetNodeList run the same walk and keep its result
 * only when it has their type, so a missing key and a value of another type look alike to the
 * caller.
 */
#include "foundation/XMLNode.h"

#include <charconv>

#include "foundation/XMLNodeList.h"

const XMLValue& XMLNode::Get(std::string_view key) const {
    // One shared empty value backs every miss, so a reference can be returned without inserting
    // the key.
    static const XMLValue none;
    auto it = mTable.find(key);
    return it == mTable.end() ? none : it->second;
}

void XMLNode::Set(std::string_view key, XMLValue value) {
    auto it = mTable.find(key);
    if (it == mTable.end()) mTable.emplace(std::string(key), std::move(value));
    else it->second = std::move(value);
}

// A value of another type under the key is replaced by the text.
void XMLNode::AppendText(std::string_view key, std::string_view text) {
    auto it = mTable.find(key);
    if (it == mTable.end()) it = mTable.emplace(std::string(key), std::string()).first;
    if (auto* s = std::get_if<std::string>(&it->second)) s->append(text);
    else it->second = std::string(text);
}

std::optional<std::string> XMLNode::GetValue(std::string_view path) const {
    XMLValue v = GetObject(path);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return std::nullopt;
}

std::shared_ptr<XMLNode> XMLNode::GetNode(std::string_view path) const {
    XMLValue v = GetObject(path);
    if (auto* n = std::get_if<std::shared_ptr<XMLNode>>(&v)) return *n;
    return nullptr;
}

std::shared_ptr<XMLNodeList> XMLNode::GetNodeList(std::string_view path) const {
    XMLValue v = GetObject(path);
    if (auto* l = std::get_if<std::shared_ptr<XMLNodeList>>(&v)) return *l;
    return nullptr;
}

// For "Row>0>@id", "Row" yields a list, "0" picks its first element and "@id" is read from that
// table. "Row" alone returns the list and "Row>0" the element. A key whose value is not a list
// ends the walk with that value.
XMLValue XMLNode::GetObject(std::string_view path) const {
    const XMLNode* table = this;
    std::shared_ptr<const XMLNode> tableHold;
    std::shared_ptr<XMLNodeList> list;
    size_t start = 0;
    while (true) {
        size_t end = path.find('>', start);
        std::string_view piece = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (list) {
            size_t index = 0;
            auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), index);
            // A piece that is no index of the list finds nothing.
            if (ec != std::errc() || ptr != piece.data() + piece.size() || index >= list->Count()) return {};
            // Takes shared ownership before the list is released, so the raw table pointer stays
            // valid for the next piece.
            tableHold = list->At(index);
            table = tableHold.get();
            list.reset();
        } else {
            const XMLValue& value = table->Get(piece);
            if (auto* l = std::get_if<std::shared_ptr<XMLNodeList>>(&value)) list = *l;
            else return value;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (list) return list;
    // Only list elements end a path here, and they are shared; a table outside a tree gives nothing.
    auto self = std::const_pointer_cast<XMLNode>(table->weak_from_this().lock());
    if (!self) return {};
    return self;
}
