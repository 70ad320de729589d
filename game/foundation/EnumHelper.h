#pragma once

#include <any>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/ConvertHelper.h"
#include "foundation/EnumReflection.h"
#include "foundation/PlatformMessage.h"

namespace KivoUtility {

/// Integer views of enumeration values and back. T is an enumeration declared with KIVO_ENUM.
class EnumHelper {
public:
    /// Number of declared members of T; two members sharing one value count twice.
    template <DeclaredEnum T>
    static int32_t GetMenberCount()
    {
        return static_cast<int32_t>(EnumDeclarationOf<T>().members.size());
    }

    /// The value's integer; throws std::overflow_error when it does not fit (only the forms below call it).
    template <typename T>
        requires std::is_enum_v<T>
    static int32_t EnumToInt(T value)
    {
        return Narrow<int32_t>(value, "Int32");
    }

    /// The value's integer as a byte; throws std::overflow_error outside 0 to 255.
    template <typename T>
        requires std::is_enum_v<T>
    static uint8_t EnumToByte(T value)
    {
        return Narrow<uint8_t>(value, "Byte");
    }

    /// The value's integer, or defVal after a log entry when it does not fit.
    template <typename T>
        requires std::is_enum_v<T>
    static int32_t EnumToInt(T value, int32_t defVal)
    {
        try {
            return EnumToInt(value);
        } catch (const std::overflow_error& e) {
            engine::Log::Error(e.what());
            return defVal;
        }
    }

    /// The value's integer as a byte, or defVal after a log entry outside 0 to 255.
    template <typename T>
        requires std::is_enum_v<T>
    static uint8_t EnumToByte(T value, uint8_t defVal)
    {
        try {
            return EnumToByte(value);
        } catch (const std::overflow_error& e) {
            engine::Log::Error(e.what());
            return defVal;
        }
    }

    /// The integer of the member named by val; the default's integer for an empty text.
    template <DeclaredEnum T>
    static int32_t EnumStringToInt(const std::string& val, T defaultValue)
    {
        int32_t fallback = static_cast<int32_t>(defaultValue);
        if (val.empty()) return fallback;
        return EnumToInt(ConvertHelper::StringToEnum<T>(val, defaultValue), fallback);
    }

    /// As EnumStringToInt with bytes.
    template <DeclaredEnum T>
    static uint8_t EnumStringToByte(const std::string& val, T defaultValue)
    {
        uint8_t fallback = static_cast<uint8_t>(defaultValue);
        if (val.empty()) return fallback;
        return EnumToByte(ConvertHelper::StringToEnum<T>(val, defaultValue), fallback);
    }

    /// The member whose value is val, or the default; T must have a 32-bit signed underlying type.
    template <DeclaredEnum T>
    static T IntToEnum(int32_t val, T defaultValue)
    {
        return DefinedOrDefault<T, int32_t>(val, defaultValue);
    }

    /// The member whose value is val, or the default; T must have an 8-bit unsigned underlying type.
    template <DeclaredEnum T>
    static T ByteToEnum(uint8_t val, T defaultValue)
    {
        return DefinedOrDefault<T, uint8_t>(val, defaultValue);
    }

    /// The member val carries when it holds a T or T's underlying type and T defines that value; otherwise the
    /// default, logged when val holds a member name or a value of an unrelated type.
    template <DeclaredEnum T>
    static T ObjectToEnum(const std::any& val, T defaultValue)
    {
        using U = std::underlying_type_t<T>;
        if (const T* e = std::any_cast<T>(&val)) return IsDefined<T>(static_cast<int64_t>(*e)) ? *e : defaultValue;
        if (const U* u = std::any_cast<U>(&val)) return IsDefined<T>(static_cast<int64_t>(*u)) ? static_cast<T>(*u) : defaultValue;
        std::string name;
        if (const std::string* s = std::any_cast<std::string>(&val)) name = *s;
        else if (const char* const* c = std::any_cast<const char*>(&val)) name = *c ? *c : "";
        else {
            engine::Log::Error(PlatformMessage::EnumTypeMismatch(ClrTypeName(val), ClrTypeName(std::any(U{}))));
            return defaultValue;
        }
        for (const EnumMember& m : EnumDeclarationOf<T>().members) {
            if (m.name == name) {
                engine::Log::Error(PlatformMessage::EnumNameNotValue());
                break;
            }
        }
        return defaultValue;
    }

private:
    template <typename R, typename T>
    static R Narrow(T value, const char* typeName)
    {
        auto raw = static_cast<std::underlying_type_t<T>>(value);
        if (!std::in_range<R>(raw)) throw std::overflow_error(PlatformMessage::Overflow(typeName));
        return static_cast<R>(raw);
    }

    template <DeclaredEnum T>
    static bool IsDefined(int64_t value)
    {
        for (const EnumMember& m : EnumDeclarationOf<T>().members) {
            if (m.value == value) return true;
        }
        return false;
    }

    template <DeclaredEnum T, typename V>
    static T DefinedOrDefault(V val, T defaultValue)
    {
        using U = std::underlying_type_t<T>;
        if constexpr (!std::is_same_v<U, V>) {
            engine::Log::Error(PlatformMessage::EnumTypeMismatch(ClrTypeName(std::any(val)), ClrTypeName(std::any(U{}))));
            return defaultValue;
        } else {
            return IsDefined<T>(static_cast<int64_t>(val)) ? static_cast<T>(val) : defaultValue;
        }
    }

    /// The runtime's name of the type an object holds ("System.Int32" and so on).
    static std::string ClrTypeName(const std::any& val);
};

}  // namespace KivoUtility
