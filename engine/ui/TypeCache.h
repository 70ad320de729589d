#pragma once

#include <cstddef>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// Whether a component is a T, remembered per concrete class: the UI walks ask this of every component
/// of every node, and a cross-cast costs far more than a lookup among the few classes a page uses.
template <typename T>
class TypeCache {
public:
    /// The component as a T, or nullptr.
    static T* As(Component* c) {
        const std::type_info* type = &typeid(*c);
        for (const Entry& e : Known())
            if (e.type == type) return e.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset) : nullptr;
        T* cast = dynamic_cast<T*>(c);
        // The offset of the T part is fixed per concrete class (no virtual bases among components).
        std::ptrdiff_t offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : 0;
        Known().push_back({type, cast != nullptr, offset});
        return cast;
    }
    static const T* As(const Component* c) { return As(const_cast<Component*>(c)); }

private:
    struct Entry {
        const std::type_info* type;
        bool is;
        std::ptrdiff_t offset;
    };
    static std::vector<Entry>& Known() {
        static std::vector<Entry> known;
        return known;
    }
};

}  // namespace engine
