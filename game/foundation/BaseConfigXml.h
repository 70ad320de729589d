#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/ConfigXmlBase.h"

/// The cursor with typed getters of element texts and attributes, each with the caller's default.
///
/// Every getter is named level + "_" + kind. The levels are GetData and GetChildData (the text of the current or
/// child element) and GetAttrib, GetChildAttrib and GetParentAttrib (an attribute of the current, child or parent
/// element, named first). Scalar kinds have a form without and with a default; array kinds have a form without
/// arguments, one with the element default (separated by ",") and one with the element default and a separator.
/// A text that does not convert is logged and gives the default; an empty text gives it silently.
///
/// The setters convert their value and store nothing: writing is not supported, they answer false.
class BaseConfigXml : public ConfigXmlBase {
public:
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;
    template <typename T>
    using Array = std::optional<std::vector<T>>;

private:
    enum class Level { Data, ChildData, Attrib, ChildAttrib, ParentAttrib };

    /// The source text of a level: the element's text or its attribute, the empty text when the level is empty.
    std::string LevelText(Level level, std::string_view name) const;

    static int32_t ToInt(const std::string& text, int32_t defaultValue);
    static uint32_t ToUInt(const std::string& text, uint32_t defaultValue);
    static int64_t ToInt64(const std::string& text, int64_t defaultValue);
    static float ToFloat(const std::string& text, float defaultValue);
    static double ToDouble(const std::string& text, double defaultValue);
    static std::string ToString(const std::string& text, const std::string& defaultValue);
    static bool ToBool(const std::string& text, bool defaultValue);
    static Vector3 ToVector3(const std::string& text, Vector3 defaultValue);
    static Quaternion ToQuaternion(const std::string& text, Quaternion defaultValue);
    static Array<int32_t> ToIntArray(const std::string& text, int32_t defaultValue, char separator);
    static Array<uint32_t> ToUIntArray(const std::string& text, uint32_t defaultValue, char separator);
    static Array<int64_t> ToInt64Array(const std::string& text, int64_t defaultValue, char separator);
    static Array<float> ToFloatArray(const std::string& text, float defaultValue, char separator);
    static Array<double> ToDoubleArray(const std::string& text, double defaultValue, char separator);
    static Array<bool> ToBoolArray(const std::string& text, bool defaultValue, char separator);
    static Array<std::string> ToStringArray(const std::string& text, const std::string& defaultValue, char separator);

    /// Converts a setter's value to text as a writer would; nothing is stored.
    static void Discard(const std::string&) {}
    static std::string Text(int32_t value);
    static std::string Text(uint32_t value);
    static std::string Text(int64_t value);
    static std::string Text(float value);
    static std::string Text(double value);
    static std::string Text(bool value);
    static std::string Text(Vector3 value);
    static std::string Text(Quaternion value);
    static std::string Text(const std::string& value) { return value; }

public:
// One getter family for a level. The variadic part is the level's parameter before the default (the attribute
// name) or nothing; NAME forwards it.
#define KIVO_NAME(...) std::string_view(__VA_OPT__(name))
#define KIVO_SCALAR_GETTER(Prefix, LevelId, Kind, Type, DefaultType, Zero, ...)                                     \
    Type Prefix##_##Kind(__VA_ARGS__) const { return Prefix##_##Kind(__VA_OPT__(name, ) Zero); }                    \
    Type Prefix##_##Kind(__VA_ARGS__ __VA_OPT__(, ) DefaultType defaultValue) const {                               \
        return To##Kind(LevelText(Level::LevelId, KIVO_NAME(__VA_ARGS__)), defaultValue);                          \
    }
#define KIVO_ARRAY_GETTER(Prefix, LevelId, Kind, Type, DefaultType, Zero, ...)                                      \
    Array<Type> Prefix##_##Kind##Array(__VA_ARGS__) const { return Prefix##_##Kind##Array(__VA_OPT__(name, ) Zero); } \
    Array<Type> Prefix##_##Kind##Array(__VA_ARGS__ __VA_OPT__(, ) DefaultType defaultValue) const {                 \
        return Prefix##_##Kind##Array(__VA_OPT__(name, ) defaultValue, ',');                                        \
    }                                                                                                               \
    Array<Type> Prefix##_##Kind##Array(__VA_ARGS__ __VA_OPT__(, ) DefaultType defaultValue, char separator) const { \
        return To##Kind##Array(LevelText(Level::LevelId, KIVO_NAME(__VA_ARGS__)), defaultValue, separator);       \
    }
#define KIVO_SETTER(Prefix, Type, ...) \
    bool Prefix(__VA_ARGS__ __VA_OPT__(, ) Type value) { Discard(Text(value)); return false; }
#define KIVO_LEVEL_GETTERS(Prefix, LevelId, ...)                                                           \
    KIVO_SCALAR_GETTER(Prefix, LevelId, Int, int32_t, int32_t, 0, __VA_ARGS__)                              \
    KIVO_SCALAR_GETTER(Prefix, LevelId, UInt, uint32_t, uint32_t, 0u, __VA_ARGS__)                          \
    KIVO_SCALAR_GETTER(Prefix, LevelId, Int64, int64_t, int64_t, int64_t(0), __VA_ARGS__)                  \
    KIVO_SCALAR_GETTER(Prefix, LevelId, Float, float, float, 0.0f, __VA_ARGS__)                            \
    KIVO_SCALAR_GETTER(Prefix, LevelId, Double, double, double, 0.0, __VA_ARGS__)                          \
    KIVO_SCALAR_GETTER(Prefix, LevelId, String, std::string, const std::string&, std::string(), __VA_ARGS__) \
    KIVO_SCALAR_GETTER(Prefix, LevelId, Bool, bool, bool, false, __VA_ARGS__)                              \
    KIVO_SCALAR_GETTER(Prefix, LevelId, Vector3, Vector3, Vector3, Vector3(), __VA_ARGS__)                 \
    KIVO_SCALAR_GETTER(Prefix, LevelId, Quaternion, Quaternion, Quaternion, Quaternion::Identity(), __VA_ARGS__) \
    KIVO_ARRAY_GETTER(Prefix, LevelId, Int, int32_t, int32_t, 0, __VA_ARGS__)                               \
    KIVO_ARRAY_GETTER(Prefix, LevelId, UInt, uint32_t, uint32_t, 0u, __VA_ARGS__)                           \
    KIVO_ARRAY_GETTER(Prefix, LevelId, Int64, int64_t, int64_t, int64_t(0), __VA_ARGS__)                   \
    KIVO_ARRAY_GETTER(Prefix, LevelId, Float, float, float, 0.0f, __VA_ARGS__)                             \
    KIVO_ARRAY_GETTER(Prefix, LevelId, Double, double, double, 0.0, __VA_ARGS__)                           \
    KIVO_ARRAY_GETTER(Prefix, LevelId, Bool, bool, bool, false, __VA_ARGS__)                               \
    KIVO_ARRAY_GETTER(Prefix, LevelId, String, std::string, const std::string&, std::string(), __VA_ARGS__)
#define KIVO_LEVEL_SETTERS(Prefix, SixtyFourName, ...)                \
    KIVO_SETTER(Prefix##_Int, int32_t, __VA_ARGS__)                   \
    KIVO_SETTER(Prefix##_UInt, uint32_t, __VA_ARGS__)                 \
    KIVO_SETTER(Prefix##_##SixtyFourName, int64_t, __VA_ARGS__)       \
    KIVO_SETTER(Prefix##_Float, float, __VA_ARGS__)                   \
    KIVO_SETTER(Prefix##_Double, double, __VA_ARGS__)                 \
    KIVO_SETTER(Prefix##_String, const std::string&, __VA_ARGS__)     \
    KIVO_SETTER(Prefix##_Bool, bool, __VA_ARGS__)                     \
    KIVO_SETTER(Prefix##_Vector3, Vector3, __VA_ARGS__)               \
    KIVO_SETTER(Prefix##_Quaternion, Quaternion, __VA_ARGS__)

    KIVO_LEVEL_GETTERS(GetData, Data)
    KIVO_LEVEL_GETTERS(GetChildData, ChildData)
    KIVO_LEVEL_GETTERS(GetAttrib, Attrib, std::string_view name)
    KIVO_LEVEL_GETTERS(GetChildAttrib, ChildAttrib, std::string_view name)
    KIVO_LEVEL_GETTERS(GetParentAttrib, ParentAttrib, std::string_view name)

    KIVO_LEVEL_SETTERS(SetData, Int64)
    KIVO_LEVEL_SETTERS(SetChildData, Int64)
    // The 64-bit attribute setters share the Int name.
    KIVO_LEVEL_SETTERS(SetAttrib, Int, [[maybe_unused]] std::string_view name)
    KIVO_LEVEL_SETTERS(SetChildAttrib, Int, [[maybe_unused]] std::string_view name)
    KIVO_LEVEL_SETTERS(SetParentAttrib, Int, [[maybe_unused]] std::string_view name)

#undef KIVO_LEVEL_SETTERS
#undef KIVO_LEVEL_GETTERS
#undef KIVO_SETTER
#undef KIVO_ARRAY_GETTER
#undef KIVO_SCALAR_GETTER
#undef KIVO_NAME
};
