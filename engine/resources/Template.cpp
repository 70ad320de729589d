/*
 * Turns XML text into a Template and builds object trees from it. Parsing goes through
 * TemplateReader; building uses a fresh TemplateBuilder per call, with Build creating the objects
 * and Finish linking references, attaching the parent and activating. Validate runs the same steps
 * without activation and collects the problems.
 */
#include "engine/resources/Template.h"

#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/resources/TemplateReader.h"

namespace engine {

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string file) {
    auto tpl = std::make_shared<Template>();
    tpl->mFile = std::move(file);
    TemplateReader reader(*tpl, text);
    if (!reader.Read()) return nullptr;
    return tpl;
}

std::shared_ptr<Template> Template::LoadResource(const std::string& path) {
    auto file = ResourcePath::Resolve(path, {".xml"});
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    // The name has to be the resource path plus ".xml", since TemplateBuilder compares it with
    // include paths to detect cycles.
    return Parse(text.str(), path + ".xml");
}

GameObject* Template::Instantiate(GameObject* parent, bool worldPositionStays) const {
    if (mRoots.empty()) return nullptr;
    TemplateBuilder builder;
    // For a scene this builds one root, so references into its other roots are reported as not
    // found.
    auto built = builder.Build(*this, {&mRoots.front()});
    builder.Finish(parent, worldPositionStays, true);
    return built.empty() ? nullptr : built.front();
}

std::vector<GameObject*> Template::InstantiateRoots() const {
    TemplateBuilder builder;
    std::vector<const TemplateNode*> roots;
    for (const auto& r : mRoots) roots.push_back(&r);
    auto built = builder.Build(*this, roots);
    builder.Finish(nullptr, false, true);
    return built;
}

std::vector<std::string> Template::Validate() const {
    std::vector<std::string> problems = mErrors;
    Runtime* previous = Runtime::Current();
    {
        // A scratch world: nothing is activated, so no component code runs.
        Runtime scratch;
        // Given a list, the builder appends its problems there, after the reading errors, instead
        // of logging them.
        TemplateBuilder builder(&problems);
        std::vector<const TemplateNode*> roots;
        for (const auto& r : mRoots) roots.push_back(&r);
        auto built = builder.Build(*this, roots);
        builder.Finish(nullptr, false, false);
        for (GameObject* o : built) GameObject::DestroyImmediate(o);
    }
    // Hands the current runtime back to the one saved before the scratch world was made.
    if (previous) previous->MakeCurrent();
    return problems;
}

}  // namespace engine
