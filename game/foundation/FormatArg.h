#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/EnumReflection.h"

namespace KivoUtility {

/// One argument of a composite format: a number, a bool, a text or an enumeration value, keeping its own type
/// so that "{0}" writes it as the game expects ("True", the shortest text of a float, a member's name).
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Float, Double, Bool, Text };

    FormatArg(int8_t v) : FormatArg(Kind::Signed, 8) { mSigned = v; }
    FormatArg(int16_t v) : FormatArg(Kind::Signed, 16) { mSigned = v; }
    FormatArg(int32_t v) : FormatArg(Kind::Signed, 32) { mSigned = v; }
    FormatArg(long v) : FormatArg(Kind::Signed, 64) { mSigned = v; }
    FormatArg(long long v) : FormatArg(Kind::Signed, 64) { mSigned = v; }
    FormatArg(uint8_t v) : FormatArg(Kind::Unsigned, 8) { mUnsigned = v; }
    FormatArg(uint16_t v) : FormatArg(Kind::Unsigned, 16) { mUnsigned = v; }
    FormatArg(uint32_t v) : FormatArg(Kind::Unsigned, 32) { mUnsigned = v; }
    FormatArg(unsigned long v) : FormatArg(Kind::Unsigned, 64) { mUnsigned = v; }
    FormatArg(unsigned long long v) : FormatArg(Kind::Unsigned, 64) { mUnsigned = v; }
    FormatArg(float v) : FormatArg(Kind::Float, 32) { mFloating = v; }
    FormatArg(double v) : FormatArg(Kind::Double, 64) { mFloating = v; }
    FormatArg(bool v) : FormatArg(Kind::Bool, 8) { mUnsigned = v ? 1 : 0; }
    FormatArg(const char* v) : FormatArg(Kind::Text, 0) { mText = v ? v : ""; }
    FormatArg(std::string v) : FormatArg(Kind::Text, 0) { mText = std::move(v); }
    FormatArg(std::string_view v) : FormatArg(Kind::Text, 0) { mText = std::string(v); }

    /// A declared enumeration writes its member name by default and its number under a numeric format.
    template <DeclaredEnum E>
    FormatArg(E v) : FormatArg(Kind::Signed, 8 * static_cast<int32_t>(sizeof(E)))
    {
        using U = std::underlying_type_t<E>;
        auto raw = static_cast<U>(v);
        if constexpr (std::is_signed_v<U>) {
            mSigned = raw;
        } else {
            mKind = Kind::Unsigned;
            mUnsigned = raw;
        }
        int64_t value = static_cast<int64_t>(raw);
        mText = std::to_string(value);
        for (const EnumMember& m : EnumDeclarationOf<E>().members) {
            if (m.value == value) {
                mText = std::string(m.name);
                break;
            }
        }
        mIsEnum = true;
    }

    /// What the argument holds.
    Kind GetKind() const { return mKind; }
    /// Bit width of an integer argument (for hexadecimal output).
    int32_t Bits() const { return mBits; }
    /// Whether the argument is an enumeration value.
    bool IsEnum() const { return mIsEnum; }
    /// The value of a signed integer argument.
    int64_t SignedValue() const { return mSigned; }
    /// The value of an unsigned integer (or bool) argument.
    uint64_t UnsignedValue() const { return mUnsigned; }
    /// The value of a float or double argument.
    double FloatingValue() const { return mFloating; }
    /// The text of a text argument, or the member name of an enumeration value.
    const std::string& Text() const { return mText; }

private:
    FormatArg(Kind kind, int32_t bits) : mKind(kind), mBits(bits) {}

    Kind mKind;
    int32_t mBits;
    bool mIsEnum = false;
    int64_t mSigned = 0;
    uint64_t mUnsigned = 0;
    double mFloating = 0;
    std::string mText;
};

}  // namespace KivoUtility
