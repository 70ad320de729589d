#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

/// List cells built from a template of their own ("UICell/<Name>"): the class and its template, so the lint
/// can build every cell the way its Create does (the class attached, then its Init) and check that it finds
/// each child it binds.
class UICellRegistry {
public:
    /// Attach the cell class to the copy's root and run its Init.
    using Binder = std::function<void(engine::GameObject*)>;
    struct Entry {
        std::string className;
        std::string templatePath;
        Binder bind;
    };

    /// Register a cell class with its template (KIVO_REGISTER_CELL does it at start-up).
    static bool Register(const std::string& className, const std::string& templatePath, Binder bind);
    /// Every registered cell, sorted by class name.
    static std::vector<Entry> Entries();
    /// The entry of the class, or none.
    static const Entry* Find(const std::string& className);
};

/// Register a cell class and its template at static initialisation; its Init must bind its children.
#define KIVO_REGISTER_CELL(Type, TemplatePath)                                                             \
    static const bool kivoCellRegistered_##Type = UICellRegistry::Register(                               \
        #Type, TemplatePath, [](engine::GameObject* go) { go->AddComponent<Type>()->Init(); })
