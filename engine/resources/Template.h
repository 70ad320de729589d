#pragma once

// A stored object tree (page, cell, vehicle, effect) or a scene, read from an XML file under the
// resource root. resources/README.md describes the format. Load one with Resources::Load<Template>.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ComponentRegistry.h"

namespace engine {

class GameObject;

/// One field assignment of a component element.
struct TemplateField {
    const FieldInfo* field = nullptr;
    /// The parsed value (not for references).
    FieldValue value;
    /// The reference text: a path from the template root ("." the root), "" none.
    std::string reference;
    int line = 0;
};

/// A component element: its class and the fields it sets.
struct TemplateComponent {
    const ComponentType* type = nullptr;
    std::optional<bool> enabled;
    std::vector<TemplateField> fields;
    int line = 0;
};

/// Fields set on components of a node inside an included template.
struct TemplateOverride {
    std::string path;
    std::vector<TemplateComponent> components;
    int line = 0;
};

/// A node element, or an include of another template when include is set.
struct TemplateNode {
    std::string name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    /// The included template's resource path (empty for a plain node).
    std::string include;
    /// Components added to a plain node; on an include, fields set on (or components added to) its root.
    std::vector<TemplateComponent> components;
    std::vector<TemplateOverride> overrides;
    std::vector<TemplateNode> children;
    int line = 0;
};

class Template {
public:
    /// Read a template or scene from its text. Problems are logged as "file:line: text" and kept in
    /// Errors(); what could be read is kept. None when the text is no template at all.
    static std::shared_ptr<Template> Parse(std::string_view text, std::string file);
    /// The loader of the template kind: the file at the path with ".xml".
    static std::shared_ptr<Template> LoadResource(const std::string& path);

    /// The file name used in messages.
    const std::string& File() const { return mFile; }
    /// Whether the file is a scene (any number of roots) rather than a template (one root).
    bool IsScene() const { return mIsScene; }
    /// The root nodes (one for a template).
    const std::vector<TemplateNode>& Roots() const { return mRoots; }
    /// Problems found while reading.
    const std::vector<std::string>& Errors() const { return mErrors; }

    /// Build a fresh copy of the tree (the first root for a scene) under parent, or as a root of the
    /// active scene. References inside point into the copy. Local placement is the template's unless
    /// worldPositionStays. Life-cycle calls start once the whole tree is built and linked.
    GameObject* Instantiate(GameObject* parent = nullptr, bool worldPositionStays = false) const;
    /// Build every root into the active scene, in order.
    std::vector<GameObject*> InstantiateRoots() const;
    /// Build the tree aside without running any component code and report every problem: reading
    /// errors, missing or circular includes, override paths and references that lead nowhere.
    std::vector<std::string> Validate() const;

private:
    friend class TemplateReader;
    friend class TemplateBuilder;
    std::string mFile;
    bool mIsScene = false;
    std::vector<TemplateNode> mRoots;
    std::vector<std::string> mErrors;
};

}  // namespace engine
