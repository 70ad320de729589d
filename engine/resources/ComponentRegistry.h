#pragma once

// One registry of component classes by type name: a factory and named fields that can be set from text.
// Templates and scenes are built through it, C++ tests use it too, and Instantiate copies live objects
// with it. Register a class once, in its own source file, at namespace scope (global or engine):
//
//   KIVO_REGISTER_COMPONENT(ParticleController, "ParticleController") {
//       type.Field("scale", &ParticleController::scale)              // float, int, uint, bool, std::string,
//           .Field("mTarget", &ParticleController::mTarget)          // Vector2/3/4, Color, enums,
//           .Field("mItems", &ParticleController::mItems)            // GameObject* / Handle<GameObject>,
//           .Property("color", &Graphic::GetColor, &Graphic::SetColor)  // T* / Handle<T> of a component,
//           .Enum("fillMethod", &Image::mFillMethod, {{"Horizontal", 0}, {"Vertical", 1}})
//           .Accessor<std::string>("text", [](const T& t) {...}, [](T& t, const std::string& v) {...})
//           .Base("Graphic");                                        // fields of a registered base class
//   }
//
// Fields may be private: declare `friend struct engine::ComponentDescription<ParticleController>;` in the
// class. Field texts: bool "true"/"false"/"1"/"0"; numbers as written; vectors "x y z" (spaces or commas);
// colours "r g b a" in 0-1 (a optional) or "#RRGGBB"/"#RRGGBBAA"; enums by name or number; references
// to objects or components as a path from the template root ("." is the root itself, "" none), lists
// of references or strings separated by ';'.
//
// Registrations run at static initialisation; the build links whole libraries, so a class that only
// files name is registered too.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

/// How a field is written in text and held in a FieldValue.
enum class FieldKind { Bool, Int, Float, String, Vector2, Vector3, Vector4, Color, Enum, Object, Component, ObjectList, StringList };

/// One field's value. References hold live pointers (resolved by the loader, or read from a live object).
using FieldValue = std::variant<std::monostate, bool, int64_t, float, std::string, Vector2, Vector3, Vector4, Color,
                                GameObject*, Component*, std::vector<GameObject*>, std::vector<std::string>>;

/// A named field of a component class.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    /// Enum names and their numbers (Enum kind).
    std::vector<std::pair<std::string, int64_t>> enumNames;
    /// For Component references: the first fitting component on an object, or nullptr.
    std::function<Component*(GameObject*)> findComponent;
    /// Write a value into a component of the class (a value of another alternative is ignored).
    std::function<void(Component*, const FieldValue&)> set;
    /// Read the value from a component of the class (empty when the field cannot be read).
    std::function<FieldValue(const Component*)> get;

    /// Whether the field refers to objects or components (resolved after a tree is built).
    bool IsReference() const { return kind == FieldKind::Object || kind == FieldKind::Component || kind == FieldKind::ObjectList; }
    /// Parse a text into a value of this field (not for references); none with error set on bad text.
    std::optional<FieldValue> Parse(std::string_view text, std::string* error = nullptr) const;
};

/// A registered component class.
class ComponentType {
public:
    /// The registered type name.
    const std::string& Name() const { return mName; }
    /// Add a component of this class to the object (a transform class replaces or reuses the object's transform).
    Component* AddTo(GameObject* object) const { return mAdd(object); }
    /// Whether the component is exactly of this class.
    bool IsExactly(const Component* component) const { return mIsExactly(component); }
    /// Whether the class replaces the object's transform.
    bool IsTransform() const { return mIsTransform; }
    /// A field by name, this class first, then its bases.
    const FieldInfo* FindField(std::string_view name) const;
    /// Every field, bases first.
    std::vector<const FieldInfo*> Fields() const;
    /// Set a field from text; false (with error set) for an unknown field or a bad text.
    bool SetFieldText(Component* component, std::string_view field, std::string_view text, std::string* error = nullptr) const;

private:
    friend class ComponentRegistry;
    template <typename T>
    friend class ComponentTypeBuilder;
    std::string mName;
    std::type_index mType = typeid(void);
    std::string mBase;
    bool mIsTransform = false;
    std::function<Component*(GameObject*)> mAdd;
    std::function<bool(const Component*)> mIsExactly;
    std::vector<FieldInfo> mFields;
};

namespace detail {
template <typename V>
struct IsHandle : std::false_type {};
template <typename V>
struct IsHandle<Handle<V>> : std::true_type {
    using Target = V;
};
template <typename V>
struct IsVector : std::false_type {};
template <typename V>
struct IsVector<std::vector<V>> : std::true_type {
    using Element = V;
};

template <typename V>
constexpr FieldKind KindOf() {
    using D = std::remove_cvref_t<V>;
    if constexpr (std::is_same_v<D, bool>) return FieldKind::Bool;
    else if constexpr (std::is_enum_v<D>) return FieldKind::Enum;
    else if constexpr (std::is_integral_v<D>) return FieldKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return FieldKind::Float;
    else if constexpr (std::is_same_v<D, std::string>) return FieldKind::String;
    else if constexpr (std::is_same_v<D, Vector2>) return FieldKind::Vector2;
    else if constexpr (std::is_same_v<D, Vector3>) return FieldKind::Vector3;
    else if constexpr (std::is_same_v<D, Vector4>) return FieldKind::Vector4;
    else if constexpr (std::is_same_v<D, Color>) return FieldKind::Color;
    else if constexpr (std::is_same_v<D, GameObject*> || std::is_same_v<D, Handle<GameObject>>) return FieldKind::Object;
    else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Component, std::remove_pointer_t<D>>) return FieldKind::Component;
    else if constexpr (IsHandle<D>::value) return FieldKind::Component;
    else if constexpr (std::is_same_v<D, std::vector<GameObject*>> || std::is_same_v<D, std::vector<Handle<GameObject>>>) return FieldKind::ObjectList;
    else if constexpr (std::is_same_v<D, std::vector<std::string>>) return FieldKind::StringList;
    else static_assert(sizeof(D) == 0, "this field type cannot be registered");
}

/// Convert a stored value into the field's C++ type.
template <typename V>
void Assign(V& out, const FieldValue& value) {
    using D = std::remove_cvref_t<V>;
    constexpr FieldKind kind = KindOf<D>();
    if constexpr (kind == FieldKind::Bool) {
        if (auto* b = std::get_if<bool>(&value)) out = *b;
    } else if constexpr (kind == FieldKind::Int || kind == FieldKind::Enum) {
        if (auto* i = std::get_if<int64_t>(&value)) out = static_cast<D>(*i);
    } else if constexpr (kind == FieldKind::Float) {
        if (auto* f = std::get_if<float>(&value)) out = static_cast<D>(*f);
    } else if constexpr (kind == FieldKind::Object) {
        if (auto* o = std::get_if<GameObject*>(&value)) out = D(*o);
    } else if constexpr (kind == FieldKind::Component) {
        Component* c = nullptr;
        if (auto* p = std::get_if<Component*>(&value)) c = *p;
        if constexpr (std::is_pointer_v<D>) {
            out = dynamic_cast<D>(c);
        } else {
            out = D(dynamic_cast<typename IsHandle<D>::Target*>(c));
        }
    } else if constexpr (kind == FieldKind::ObjectList) {
        if (auto* list = std::get_if<std::vector<GameObject*>>(&value)) {
            out.clear();
            for (GameObject* o : *list) out.push_back(typename D::value_type(o));
        }
    } else {
        if (auto* v = std::get_if<D>(&value)) out = *v;
    }
}

/// Convert a field's C++ value into a stored value.
template <typename V>
FieldValue Read(const V& in) {
    using D = std::remove_cvref_t<V>;
    constexpr FieldKind kind = KindOf<D>();
    if constexpr (kind == FieldKind::Bool) return FieldValue(static_cast<bool>(in));
    else if constexpr (kind == FieldKind::Int || kind == FieldKind::Enum) return FieldValue(static_cast<int64_t>(in));
    else if constexpr (kind == FieldKind::Float) return FieldValue(static_cast<float>(in));
    else if constexpr (std::is_same_v<D, GameObject*>) return FieldValue(in);
    else if constexpr (std::is_same_v<D, Handle<GameObject>>) return FieldValue(in.Get());
    else if constexpr (kind == FieldKind::Component) {
        if constexpr (std::is_pointer_v<D>) return FieldValue(static_cast<Component*>(in));
        else return FieldValue(static_cast<Component*>(in.Get()));
    } else if constexpr (kind == FieldKind::ObjectList) {
        std::vector<GameObject*> out;
        for (const auto& o : in) {
            if constexpr (std::is_same_v<typename D::value_type, GameObject*>) out.push_back(o);
            else out.push_back(o.Get());
        }
        return FieldValue(std::move(out));
    } else return FieldValue(in);
}

template <typename V>
std::function<Component*(GameObject*)> Finder() {
    using D = std::remove_cvref_t<V>;
    if constexpr (KindOf<D>() == FieldKind::Component) {
        if constexpr (std::is_pointer_v<D>) {
            return [](GameObject* o) -> Component* { return o ? o->GetComponent<std::remove_pointer_t<D>>() : nullptr; };
        } else {
            return [](GameObject* o) -> Component* { return o ? o->GetComponent<typename IsHandle<D>::Target>() : nullptr; };
        }
    } else {
        return nullptr;
    }
}
}  // namespace detail

/// The fluent form a registration describes its class with.
template <typename T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : mType(type) {}

    /// A field held in a member.
    template <typename V, typename C>
    ComponentTypeBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member belongs to another class");
        FieldInfo f = Make<V>(std::move(name));
        f.set = [member](Component* c, const FieldValue& v) { detail::Assign(static_cast<T*>(c)->*member, v); };
        f.get = [member](const Component* c) { return detail::Read(static_cast<const T*>(c)->*member); };
        return Add(std::move(f));
    }
    /// A field behind a getter and a setter.
    template <typename G, typename C1, typename C2, typename A>
    ComponentTypeBuilder& Property(std::string name, G (C1::*getter)() const, void (C2::*setter)(A)) {
        using V = std::remove_cvref_t<A>;
        FieldInfo f = Make<V>(std::move(name));
        f.set = [setter](Component* c, const FieldValue& v) {
            V value{};
            detail::Assign(value, v);
            (static_cast<T*>(c)->*setter)(value);
        };
        f.get = [getter](const Component* c) { return detail::Read(V((static_cast<const T*>(c)->*getter)())); };
        return Add(std::move(f));
    }
    /// A field behind two functions of the component (for data that has no field of its own form).
    template <typename V>
    ComponentTypeBuilder& Accessor(std::string name, std::function<V(const T&)> getter, std::function<void(T&, const V&)> setter) {
        FieldInfo f = Make<V>(std::move(name));
        f.set = [setter](Component* c, const FieldValue& v) {
            V value{};
            detail::Assign(value, v);
            setter(*static_cast<T*>(c), value);
        };
        f.get = [getter](const Component* c) { return detail::Read(getter(*static_cast<const T*>(c))); };
        return Add(std::move(f));
    }
    /// A member enum (or int) field written by name or number.
    template <typename V, typename C>
    ComponentTypeBuilder& Enum(std::string name, V C::*member, std::vector<std::pair<std::string, int64_t>> names) {
        Field(std::move(name), member);
        mType.mFields.back().kind = FieldKind::Enum;
        mType.mFields.back().enumNames = std::move(names);
        return *this;
    }
    /// Names for the values of the enum field described last, so text may write them by name.
    ComponentTypeBuilder& Names(std::vector<std::pair<std::string, int64_t>> names) {
        mType.mFields.back().enumNames = std::move(names);
        return *this;
    }
    /// Take over the fields of a registered base class (looked up by name when a field is searched).
    ComponentTypeBuilder& Base(std::string baseName) {
        mType.mBase = std::move(baseName);
        return *this;
    }

private:
    template <typename V>
    FieldInfo Make(std::string name) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = detail::KindOf<V>();
        f.findComponent = detail::Finder<V>();
        return f;
    }
    ComponentTypeBuilder& Add(FieldInfo f) {
        std::erase_if(mType.mFields, [&](const FieldInfo& o) { return o.name == f.name; });
        mType.mFields.push_back(std::move(f));
        return *this;
    }
    ComponentType& mType;
};

/// Specialised by KIVO_REGISTER_COMPONENT; befriend it to register private fields.
template <typename T>
struct ComponentDescription {
    static void Describe(ComponentTypeBuilder<T>& type);
};

/// Every registered component class by type name.
class ComponentRegistry {
public:
    /// The one registry.
    static ComponentRegistry& Instance();

    /// Register (or describe again) the class T under a type name. A name already taken by another
    /// class is refused with an error. Returns whether T is registered under the name.
    template <typename T, typename Describe>
    bool Register(const std::string& name, Describe&& describe) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        ComponentType* type = Prepare(name, typeid(T));
        if (!type) return false;
        if constexpr (requires { T::kIsTransform; }) type->mIsTransform = true;
        type->mAdd = [](GameObject* o) -> Component* {
            if constexpr (requires { T::kIsTransform; }) {
                if (auto* t = o->transform(); t && typeid(*t) == typeid(T)) return t;
            }
            return o->AddComponent<T>();
        };
        type->mIsExactly = [](const Component* c) { return c && typeid(*c) == typeid(T); };
        ComponentTypeBuilder<T> builder(*type);
        describe(builder);
        return true;
    }
    /// Register a class without fields.
    template <typename T>
    bool Register(const std::string& name) {
        return Register<T>(name, [](ComponentTypeBuilder<T>&) {});
    }

    /// The class registered under the name, or nullptr.
    const ComponentType* Find(std::string_view name) const;
    /// The registered class of a live component (its exact class), or nullptr.
    const ComponentType* TypeOf(const Component* component) const;
    /// Add a component by type name; nullptr (with an error logged) when the name is unknown.
    Component* Add(GameObject* object, std::string_view typeName) const;
    /// Every registered type name, sorted.
    std::vector<std::string> Names() const;

private:
    ComponentType* Prepare(const std::string& name, std::type_index type);
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> mTypes;
    std::map<std::type_index, ComponentType*> mByType;
};

}  // namespace engine

#define KIVO_REGISTRY_CONCAT_(a, b) a##b
#define KIVO_REGISTRY_CONCAT(a, b) KIVO_REGISTRY_CONCAT_(a, b)
/// Register a component class at static initialisation; the braces that follow describe its fields
/// through `type` (a ComponentTypeBuilder<Type>).
#define KIVO_REGISTER_COMPONENT(Type, name)                                                                  \
    template <>                                                                                              \
    void engine::ComponentDescription<Type>::Describe(engine::ComponentTypeBuilder<Type>& type);             \
    static const bool KIVO_REGISTRY_CONCAT(kivoComponentRegistered_, __LINE__) =                            \
        engine::ComponentRegistry::Instance().Register<Type>(name, &engine::ComponentDescription<Type>::Describe); \
    template <>                                                                                              \
    void engine::ComponentDescription<Type>::Describe([[maybe_unused]] engine::ComponentTypeBuilder<Type>& type)
