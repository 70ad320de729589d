#pragma once

#include <string>
#include <vector>

#include "engine/resources/Template.h"

namespace engine {

/// Builds objects from template nodes: nodes, includes with their overrides, then references.
/// The tree is built inactive and linked before it is activated, so components see their fields
/// (references included) from their first life-cycle call.
class TemplateBuilder {
public:
    /// Problems go to errors when given, else to the log.
    explicit TemplateBuilder(std::vector<std::string>* errors = nullptr) : mErrors(errors) {}

    /// Build the roots of the template (roots of the active scene), inactive; Finish links and activates them.
    std::vector<GameObject*> Build(const Template& tpl, const std::vector<const TemplateNode*>& roots);
    /// Resolve every reference, then move the roots under parent and give them their active flags.
    void Finish(GameObject* parent, bool worldPositionStays, bool activate);

private:
    struct PendingReference {
        Component* component = nullptr;
        const FieldInfo* field = nullptr;
        std::string path;
        GameObject* base = nullptr;  // the root of the template the path was written in
        std::vector<GameObject*> sceneRoots;  // for scene files: the first step names a root
        std::string where;
    };

    GameObject* BuildNode(const Template& tpl, const TemplateNode& node, GameObject* parent, GameObject* base);
    GameObject* BuildInclude(const Template& tpl, const TemplateNode& node, GameObject* parent, GameObject* base);
    /// A node or an include, whichever the template node is.
    GameObject* BuildChild(const Template& tpl, const TemplateNode& node, GameObject* parent, GameObject* base);
    void ApplyComponents(const Template& tpl, const std::vector<TemplateComponent>& comps, GameObject* object,
                         GameObject* base, bool reuseExisting);
    GameObject* ResolvePath(const PendingReference& ref, const std::string& path);
    void Report(const std::string& text);
    std::string Where(const Template& tpl, int line) const { return tpl.File() + ":" + std::to_string(line); }

    std::vector<std::string>* mErrors;
    std::vector<PendingReference> mReferences;
    std::vector<std::string> mIncludeStack;
    std::vector<std::pair<GameObject*, bool>> mRoots;  // built roots with their wanted active flags
    std::vector<GameObject*> mSceneRoots;
    bool mIsScene = false;
};

}  // namespace engine
