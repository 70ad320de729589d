#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Template.h"

namespace pugi {
class xml_node;
}

namespace engine {

/// Reads the XML form of a template into its nodes, checking types and fields against the registry.
class TemplateReader {
public:
    TemplateReader(Template& out, std::string_view text) : mOut(out), mText(text) {}
    /// Fill the template; false when the text is no template or scene at all.
    bool Read();

private:
    void ReadNode(const pugi::xml_node& element, TemplateNode& node);
    void ReadInclude(const pugi::xml_node& element, TemplateNode& node);
    /// Children, components and (inside an Include) overrides of a node element.
    void ReadChildren(const pugi::xml_node& element, TemplateNode& node, bool include);
    TemplateOverride ReadOverride(const pugi::xml_node& element);
    bool ReadNodeAttributes(const pugi::xml_node& element, TemplateNode& node, bool include);
    void ReadComponent(const pugi::xml_node& element, std::vector<TemplateComponent>& into);
    int LineOf(const pugi::xml_node& element) const;
    void Error(int line, const std::string& text);

    Template& mOut;
    std::string_view mText;
    std::vector<size_t> mLineStarts;
};

}  // namespace engine
