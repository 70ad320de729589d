/*
 * Turns the XML text of a template or scene into a tree of TemplateNode values, checking component
 * types and field values against the registry on the way. Read parses the text and walks the
 * root's elements; ReadNode and ReadInclude fill in attributes, then ReadChildren recurses into
 * nested nodes and hands the rest to ReadOverride and ReadComponent. A mistake inside the tree is
 * recorded through Error and reading goes on, so one pass can collect many messages while Read
 * still returns true.
 */
#include "engine/resources/TemplateReader.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Just these six spellings count; "TRUE", "yes" and empty text give nullopt, which the callers
// report while the old value stays.
std::optional<bool> ParseBool(std::string_view t) {
    if (t == "true" || t == "True" || t == "1") return true;
    if (t == "false" || t == "False" || t == "0") return false;
    return std::nullopt;
}

// ReadChildren takes these names out before it calls ReadComponent, so the check matters for
// elements inside an Override, which holds components only.
bool IsReserved(std::string_view name) { return name == "Node" || name == "Include" || name == "Override"; }

}  // namespace

bool TemplateReader::Read() {
    mLineStarts.push_back(0);
    for (size_t i = 0; i < mText.size(); ++i)
        if (mText[i] == '\n') mLineStarts.push_back(i + 1);

    pugi::xml_document doc;
    // Naming UTF-8 keeps pugixml from converting the input, so its offsets count the same bytes as
    // mLineStarts.
    pugi::xml_parse_result result = doc.load_buffer(mText.data(), mText.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        auto line = std::upper_bound(mLineStarts.begin(), mLineStarts.end(), static_cast<size_t>(result.offset)) - mLineStarts.begin();
        Error(static_cast<int>(line), std::string("not readable XML: ") + result.description());
        return false;
    }
    pugi::xml_node root = doc.document_element();
    std::string_view kind = root.name();
    if (kind != "Template" && kind != "Scene") {
        Error(LineOf(root), "the root element must be Template or Scene, not " + std::string(kind));
        return false;
    }
    mOut.mIsScene = kind == "Scene";
    for (pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string_view name = child.name();
        TemplateNode node;
        if (name == "Node") {
            ReadNode(child, node);
        } else if (name == "Include") {
            ReadInclude(child, node);
        } else {
            Error(LineOf(child), "expected Node or Include, not " + std::string(name));
            continue;
        }
        mOut.mRoots.push_back(std::move(node));
    }
    // A scene may have any number of roots, even none. A template with three keeps the first and
    // records an error, yet Read returns true; with none there is nothing to keep and Read fails.
    // Elements refused in the loop above don't count.
    if (!mOut.mIsScene && mOut.mRoots.size() != 1) {
        Error(LineOf(root), "a template holds exactly one root node, not " + std::to_string(mOut.mRoots.size()));
        if (mOut.mRoots.empty()) return false;
        mOut.mRoots.resize(1);
    }
    return true;
}

bool TemplateReader::ReadNodeAttributes(const pugi::xml_node& element, TemplateNode& node, bool include) {
    node.line = LineOf(element);
    node.name = include ? "" : "GameObject";
    bool ok = true;
    for (pugi::xml_attribute a : element.attributes()) {
        std::string_view n = a.name();
        std::string_view v = a.value();
        if (n == "name") {
            node.name = v;
        } else if (n == "tag") {
            node.tag = std::string(v);
        } else if (n == "layer") {
            int layer = -1;
            // from_chars stops at the first character it can't use, so end is compared too: "5x"
            // parses as 5 but is refused. Empty text fails through ec and "32" through the range;
            // the node then keeps the layer it had.
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), layer);
            if (ec != std::errc() || end != v.data() + v.size() || layer < 0 || layer > 31)
                Error(node.line, "layer must be a number from 0 to 31, not \"" + std::string(v) + "\"");
            else
                node.layer = layer;
        } else if (n == "active") {
            if (auto b = ParseBool(v))
                node.active = *b;
            else
                Error(node.line, "active must be true or false, not \"" + std::string(v) + "\"");
        } else if (include && n == "template") {
            // Only an Include gets here; on a Node, template ends up as an unknown attribute.
            node.include = v;
        } else {
            Error(node.line, "unknown attribute '" + std::string(n) + "' of " + element.name());
            ok = false;
        }
    }
    return ok;
}

void TemplateReader::ReadNode(const pugi::xml_node& element, TemplateNode& node) {
    ReadNodeAttributes(element, node, false);
    ReadChildren(element, node, false);
}

void TemplateReader::ReadInclude(const pugi::xml_node& element, TemplateNode& node) {
    ReadNodeAttributes(element, node, true);
    if (node.include.empty()) Error(node.line, "Include needs a template attribute");
    ReadChildren(element, node, true);
}

void TemplateReader::ReadChildren(const pugi::xml_node& element, TemplateNode& node, bool include) {
    for (pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string_view name = child.name();
        if (name == "Node" || name == "Include") {
            TemplateNode sub;
            if (name == "Node")
                ReadNode(child, sub);
            else
                ReadInclude(child, sub);
            node.children.push_back(std::move(sub));
        } else if (name == "Override") {
            if (include)
                node.overrides.push_back(ReadOverride(child));
            else
                Error(LineOf(child), "Override belongs inside an Include");
        } else {
            // Any other element name is taken for a component type, so a misspelt node element is
            // reported as an unknown component type.
            ReadComponent(child, node.components);
        }
    }
}

TemplateOverride TemplateReader::ReadOverride(const pugi::xml_node& element) {
    TemplateOverride o;
    o.line = LineOf(element);
    for (pugi::xml_attribute a : element.attributes()) {
        if (std::string_view(a.name()) == "path")
            o.path = a.value();
        else
            Error(o.line, "unknown attribute '" + std::string(a.name()) + "' of Override");
    }
    if (o.path.empty()) Error(o.line, "Override needs a path attribute");
    for (pugi::xml_node c : element.children())
        if (c.type() == pugi::node_element) ReadComponent(c, o.components);
    return o;
}

void TemplateReader::ReadComponent(const pugi::xml_node& element, std::vector<TemplateComponent>& into) {
    int line = LineOf(element);
    std::string_view typeName = element.name();
    if (IsReserved(typeName)) {
        Error(line, std::string(typeName) + " is not a component");
        return;
    }
    const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
    if (!type) {
        Error(line, "unknown component type " + std::string(typeName));
        return;
    }
    TemplateComponent comp;
    comp.type = type;
    comp.line = line;
    for (pugi::xml_attribute a : element.attributes()) {
        std::string_view n = a.name();
        std::string_view v = a.value();
        // Handled before the field lookup because it is the component's own switch; a field named
        // enabled in the type can't be reached from here.
        if (n == "enabled") {
            if (auto b = ParseBool(v))
                comp.enabled = *b;
            else
                Error(line, "enabled must be true or false, not \"" + std::string(v) + "\"");
            continue;
        }
        const FieldInfo* field = type->FindField(n);
        if (!field) {
            Error(line, "unknown field '" + std::string(n) + "' of " + type->Name());
            continue;
        }
        TemplateField f;
        f.field = field;
        f.line = line;
        // A reference stays as text, to be resolved once the objects are built. Other values are
        // parsed now, so a bad one is reported with its line, and only that field is dropped.
        if (field->IsReference()) {
            f.reference = v;
        } else {
            std::string error;
            auto value = field->Parse(v, &error);
            if (!value) {
                Error(line, type->Name() + " " + error);
                continue;
            }
            f.value = std::move(*value);
        }
        comp.fields.push_back(std::move(f));
    }
    for (pugi::xml_node c : element.children())
        if (c.type() == pugi::node_element) Error(LineOf(c), "a component holds no elements (" + std::string(c.name()) + ")");
    into.push_back(std::move(comp));
}

int TemplateReader::LineOf(const pugi::xml_node& element) const {
    size_t offset = static_cast<size_t>(element.offset_debug());
    return static_cast<int>(std::upper_bound(mLineStarts.begin(), mLineStarts.end(), offset) - mLineStarts.begin());
}

void TemplateReader::Error(int line, const std::string& text) {
    std::string message = mOut.mFile + ":" + std::to_string(line) + ": " + text;
    Log::Error(message);
    mOut.mErrors.push_back(std::move(message));
}

}  // namespace engine
