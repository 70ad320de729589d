#pragma once

// Run-time names and values of the game's enumerations.
//
// Declare every enumeration of the game with one line:
//
//     KIVO_ENUM(EItemType, int32_t, Coin, Diamond = 5, Energy, Both = Coin | Diamond)
//
// inside a namespace, or inside a class body with
//
//     KIVO_CLASS_ENUM(Direction, int32_t, Reverse = -1, Toggle = 0, Forward = 1)
//
// Either form declares `enum class Name : Type { members }` and lets the helpers read its members
// in declaration order (EnumHelper::GetMenberCount<T>, ConvertHelper::StringToEnum<T>,
// ConvertHelper::EnumToString, RandomHelper::NextEnum<T>). Two members sharing one value are two
// members. The member list is read at compile time; a value written with something other than
// integer literals, earlier members and the operators | & ^ ~ + - * << >> and parentheses stops
// the build with a static_assert.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace KivoUtility {

/// One declared member: its name and its value.
struct EnumMember {
    std::string_view name;
    int64_t value = 0;
};

/// The run-time view of one declared enumeration.
struct EnumDeclaration {
    std::string_view typeName;
    std::span<const EnumMember> members;
};

namespace EnumDetail {

constexpr bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
constexpr bool IsIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c); }

constexpr std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

/// Number of members in a stringized member list (a trailing comma adds none).
constexpr size_t CountMembers(std::string_view list)
{
    size_t count = 0;
    int depth = 0;
    bool pending = false;
    for (char c : list) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth == 0) {
            if (pending) ++count;
            pending = false;
        } else if (!IsSpace(c)) {
            pending = true;
        }
    }
    return count + (pending ? 1 : 0);
}

// Evaluates the text after "=" of one member, knowing the members before it.
class ValueParser {
public:
    constexpr ValueParser(std::string_view text, const EnumMember* known, size_t knownCount)
        : mText(text), mKnown(known), mKnownCount(knownCount) {}

    constexpr bool Parse(int64_t& out)
    {
        out = ParseOr();
        SkipSpace();
        return mOk && mPos == mText.size();
    }

private:
    constexpr void SkipSpace()
    {
        while (mPos < mText.size() && IsSpace(mText[mPos])) ++mPos;
    }
    constexpr bool Take(std::string_view op)
    {
        SkipSpace();
        if (mText.substr(mPos, op.size()) != op) return false;
        // "<" must not match "<<", "|" must not match "||" and so on.
        if (op.size() == 1 && mPos + 1 < mText.size() && mText[mPos + 1] == op[0]) return false;
        mPos += op.size();
        return true;
    }
    constexpr int64_t ParseOr()
    {
        int64_t v = ParseXor();
        while (Take("|")) v |= ParseXor();
        return v;
    }
    constexpr int64_t ParseXor()
    {
        int64_t v = ParseAnd();
        while (Take("^")) v ^= ParseAnd();
        return v;
    }
    constexpr int64_t ParseAnd()
    {
        int64_t v = ParseShift();
        while (Take("&")) v &= ParseShift();
        return v;
    }
    constexpr int64_t ParseShift()
    {
        int64_t v = ParseAdd();
        for (;;) {
            if (Take("<<")) {
                v = static_cast<int64_t>(static_cast<uint64_t>(v) << ParseAdd());
            } else if (Take(">>")) {
                v >>= ParseAdd();
            } else {
                return v;
            }
        }
    }
    constexpr int64_t ParseAdd()
    {
        int64_t v = ParseMul();
        for (;;) {
            if (Take("+")) {
                v += ParseMul();
            } else if (Take("-")) {
                v -= ParseMul();
            } else {
                return v;
            }
        }
    }
    constexpr int64_t ParseMul()
    {
        int64_t v = ParseUnary();
        while (Take("*")) v *= ParseUnary();
        return v;
    }
    constexpr int64_t ParseUnary()
    {
        if (Take("-")) return -ParseUnary();
        if (Take("+")) return ParseUnary();
        if (Take("~")) return ~ParseUnary();
        return ParsePrimary();
    }
    constexpr int64_t ParsePrimary()
    {
        SkipSpace();
        if (Take("(")) {
            int64_t v = ParseOr();
            if (!Take(")")) mOk = false;
            return v;
        }
        if (mPos < mText.size() && IsDigit(mText[mPos])) return ParseNumber();
        if (mPos < mText.size() && IsIdentStart(mText[mPos])) return ParseName();
        mOk = false;
        return 0;
    }
    constexpr int64_t ParseNumber()
    {
        uint64_t base = 10;
        if (mText[mPos] == '0' && mPos + 1 < mText.size() && (mText[mPos + 1] == 'x' || mText[mPos + 1] == 'X')) {
            base = 16;
            mPos += 2;
        } else if (mText[mPos] == '0' && mPos + 1 < mText.size() && (mText[mPos + 1] == 'b' || mText[mPos + 1] == 'B')) {
            base = 2;
            mPos += 2;
        } else if (mText[mPos] == '0') {
            base = 8;
        }
        uint64_t v = 0;
        bool any = false;
        while (mPos < mText.size()) {
            char c = mText[mPos];
            uint64_t digit = 99;
            if (IsDigit(c)) digit = static_cast<uint64_t>(c - '0');
            else if (c >= 'a' && c <= 'f') digit = static_cast<uint64_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') digit = static_cast<uint64_t>(c - 'A' + 10);
            else if (c == '\'') { ++mPos; continue; }
            if (digit >= base) break;
            v = v * base + digit;
            any = true;
            ++mPos;
        }
        while (mPos < mText.size() && (mText[mPos] == 'u' || mText[mPos] == 'U' || mText[mPos] == 'l' || mText[mPos] == 'L')) ++mPos;
        if (!any && base != 8) mOk = false;
        return static_cast<int64_t>(v);
    }
    constexpr int64_t ParseName()
    {
        size_t start = mPos;
        while (mPos < mText.size() && (IsIdentChar(mText[mPos]) || mText[mPos] == ':')) ++mPos;
        std::string_view name = mText.substr(start, mPos - start);
        size_t colon = name.rfind(':');
        if (colon != std::string_view::npos) name = name.substr(colon + 1);
        for (size_t i = 0; i < mKnownCount; ++i) {
            if (mKnown[i].name == name) return mKnown[i].value;
        }
        mOk = false;
        return 0;
    }

    std::string_view mText;
    const EnumMember* mKnown;
    size_t mKnownCount;
    size_t mPos = 0;
    bool mOk = true;
};

template <size_t N>
struct ParsedMembers {
    std::array<EnumMember, N> members{};
    bool ok = true;
};

/// Reads "A, B = 3, C" into names and values, each implicit value one past the member before it.
template <size_t N>
constexpr ParsedMembers<N> ParseMembers(std::string_view list)
{
    ParsedMembers<N> result;
    size_t index = 0;
    int64_t next = 0;
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i <= list.size(); ++i) {
        char c = i < list.size() ? list[i] : ',';
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c != ',' || depth != 0) continue;
        std::string_view piece = Trim(list.substr(start, i - start));
        start = i + 1;
        if (piece.empty()) continue;
        if (index >= N) {
            result.ok = false;
            break;
        }
        size_t eq = piece.find('=');
        std::string_view name = Trim(piece.substr(0, eq));
        for (char n : name) {
            if (!IsIdentChar(n)) result.ok = false;
        }
        if (name.empty() || !IsIdentStart(name.front())) result.ok = false;
        int64_t value = next;
        if (eq != std::string_view::npos) {
            ValueParser parser(piece.substr(eq + 1), result.members.data(), index);
            if (!parser.Parse(value)) result.ok = false;
        }
        result.members[index] = EnumMember{name, value};
        ++index;
        next = value + 1;
    }
    if (index != N) result.ok = false;
    return result;
}

}  // namespace EnumDetail

/// Enumerations declared with KIVO_ENUM or KIVO_CLASS_ENUM.
template <typename T>
concept DeclaredEnum = std::is_enum_v<T> && requires(T* p) {
    { KivoEnumDeclaration(p) } -> std::same_as<const EnumDeclaration&>;
};

/// The declaration of T: its name and its members in declaration order.
template <DeclaredEnum T>
const EnumDeclaration& EnumDeclarationOf()
{
    return KivoEnumDeclaration(static_cast<T*>(nullptr));
}

}  // namespace KivoUtility

#define KIVO_ENUM_DETAIL_BODY(Name, List)                                                                   \
    {                                                                                                       \
        static constexpr auto parsed =                                                                      \
            ::KivoUtility::EnumDetail::ParseMembers<::KivoUtility::EnumDetail::CountMembers(List)>(List);   \
        static_assert(parsed.ok, "cannot read the member list of enumeration " #Name);                      \
        static const ::KivoUtility::EnumDeclaration declaration{#Name, parsed.members};                     \
        return declaration;                                                                                 \
    }

/// Declares `enum class Name : Type { ... }` at namespace scope with run-time member names.
#define KIVO_ENUM(Name, Type, ...)                                                           \
    enum class Name : Type { __VA_ARGS__ };                                                  \
    [[maybe_unused]] inline const ::KivoUtility::EnumDeclaration& KivoEnumDeclaration(Name*) \
        KIVO_ENUM_DETAIL_BODY(Name, #__VA_ARGS__)

/// Declares `enum class Name : Type { ... }` inside a class body with run-time member names.
#define KIVO_CLASS_ENUM(Name, Type, ...)                                               \
    enum class Name : Type { __VA_ARGS__ };                                            \
    friend const ::KivoUtility::EnumDeclaration& KivoEnumDeclaration(Name*) \
        KIVO_ENUM_DETAIL_BODY(Name, #__VA_ARGS__)
