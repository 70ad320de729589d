#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

class XMLNode;
class XMLNodeList;

/// A value of an element table: none, a text, the flag of a value-less attribute, an element table or a list of elements.
using XMLValue = std::variant<std::monostate, std::string, bool, std::shared_ptr<XMLNode>, std::shared_ptr<XMLNodeList>>;

/// One element (or the document) as a table: "_name", "_text", "@" + attribute name, and child lists by tag name.
class XMLNode : public std::enable_shared_from_this<XMLNode> {
public:
    /// The value under the key, or none.
    const XMLValue& Get(std::string_view key) const;
    /// Store a value under the key, replacing any earlier one.
    void Set(std::string_view key, XMLValue value);
    /// Append text to the text stored under the key (starting from the empty text).
    void AppendText(std::string_view key, std::string_view text);
    /// Whether the key holds a value.
    bool Has(std::string_view key) const { return mTable.find(key) != mTable.end(); }

    /// The text at the path, or none when the value there is no text.
    std::optional<std::string> GetValue(std::string_view path) const;
    /// The element table at the path, or none.
    std::shared_ptr<XMLNode> GetNode(std::string_view path) const;
    /// The element list at the path, or none.
    std::shared_ptr<XMLNodeList> GetNodeList(std::string_view path) const;
    /// The value at a path of keys and list indices separated by ">" ("Row>0>@id").
    XMLValue GetObject(std::string_view path) const;

private:
    std::map<std::string, XMLValue, std::less<>> mTable;
};
