#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/DateTime.h"
#include "foundation/EnumReflection.h"

namespace KivoUtility {

/// Tolerant conversions of configuration and save texts: an empty text gives the caller's default silently,
/// a text that does not parse is logged and gives the default.
class ConvertHelper {
public:
    /// The separator text of joined lists.
    static constexpr std::string_view SEP_STR = ",";
    /// The separator of vector, quaternion and colour texts.
    static constexpr char SEP_CHAR = ',';
    /// Thousands grouped, no decimals.
    static constexpr std::string_view MONEY_FORMAT_STR = "#,##0;-#,##0;0";
    /// Minutes:seconds.centiseconds.
    static constexpr std::string_view TIME_FORMAT_STR = "{0:D2}:{1:D2}.{2:D2}";

    // Text to value. A text starting with "0x" is read as hexadecimal (the bit pattern of the target width);
    // anything else must be a decimal number with an optional sign and nothing around it.

    /// 32-bit signed; a failure also logs "Can not convert string:<text> to int.".
    static int32_t StringToInt(const std::string& tempString, int32_t defaultValue);
    /// 32-bit unsigned.
    static uint32_t StringToUInt(const std::string& tempString, uint32_t defaultValue);
    /// 64-bit signed.
    static int64_t StringToInt64(const std::string& tempString, int64_t defaultValue);
    /// 8-bit unsigned; a failure also logs "Can not convert string:<text> to byte.".
    static uint8_t StringToByte(const std::string& tempString, uint8_t defaultValue);
    /// 8-bit signed ('0xFF' gives -1); a failure also logs "Can not convert string:<text> to byte.".
    static int8_t StringToSByte(const std::string& tempString, int8_t defaultValue);
    /// Decimal floating point: blanks around, a sign, "," groups, "." decimals, an exponent.
    static float StringToFloat(const std::string& tempString, float defaultValue);
    /// As StringToFloat in double precision.
    static double StringToDouble(const std::string& tempString, double defaultValue);
    /// "true" or "false" in any letter case, blanks around ignored.
    static bool StringToBool(const std::string& tempString, bool defaultValue);
    /// The text itself.
    static std::string StringToString(const std::string& tempString, const std::string& defaultValue);

    // Lists: an empty text gives no list; every piece between separators (empty ones too) is converted with
    // the scalar member and the element default.

    static std::optional<std::vector<int32_t>> StringToIntArray(const std::string& text, int32_t defaultValue, char separator = SEP_CHAR);
    static std::optional<std::vector<uint32_t>> StringToUIntArray(const std::string& text, uint32_t defaultValue, char separator = SEP_CHAR);
    static std::optional<std::vector<int64_t>> StringToInt64Array(const std::string& text, int64_t defaultValue, char separator = SEP_CHAR);
    static std::optional<std::vector<uint8_t>> StringToByteArray(const std::string& text, uint8_t defaultValue, char separator = SEP_CHAR);
    static std::optional<std::vector<int8_t>> StringToSByteArray(const std::string& text, int8_t defaultValue, char separator = SEP_CHAR);
    static std::optional<std::vector<float>> StringToFloatArray(const std::string& text, float defaultValue, char separator = SEP_CHAR);
    static std::optional<std::vector<double>> StringToDoubleArray(const std::string& text, double defaultValue, char separator = SEP_CHAR);
    static std::optional<std::vector<bool>> StringToBoolArray(const std::string& text, bool defaultValue, char separator = SEP_CHAR);
    /// The pieces themselves, empty ones included; the default is not applied.
    static std::optional<std::vector<std::string>> StringToStringArray(const std::string& text, const std::string& defaultValue,
                                                                       char separator = SEP_CHAR);

    // Value to text, in the fixed culture; the forms with a default cannot fail for these types.

    static std::string IntToString(int32_t value);
    static std::string IntToString(int32_t value, const std::string& defaultValue);
    static std::string UIntToString(uint32_t value);
    static std::string UIntToString(uint32_t value, const std::string& defaultValue);
    static std::string Int16ToString(int16_t value);
    static std::string Int16ToString(int16_t value, const std::string& defaultValue);
    static std::string UInt16ToString(uint16_t value);
    static std::string UInt16ToString(uint16_t value, const std::string& defaultValue);
    static std::string Int64ToString(int64_t value);
    static std::string Int64ToString(int64_t value, const std::string& defaultValue);
    static std::string UInt64ToString(uint64_t value);
    static std::string ByteToString(uint8_t value);
    static std::string ByteToString(uint8_t value, const std::string& defaultValue);
    static std::string SByteToString(int8_t value);
    static std::string SByteToString(int8_t value, const std::string& defaultValue);
    /// The shortest text that reads back as the same float.
    static std::string FloatToString(float value);
    static std::string FloatToString(float value, const std::string& defaultValue);
    /// The shortest text that reads back as the same double.
    static std::string DoubleToString(double value);
    /// "True" or "False".
    static std::string BoolToString(bool value);

    // Lists to text: an empty list gives the empty string; the elements are joined with the separator.

    static std::string IntArrayToString(std::span<const int32_t> values, char separator = SEP_CHAR);
    static std::string IntArrayToString(std::span<const int32_t> values, const std::string& defaultValue, char separator);
    static std::string UIntArrayToString(std::span<const uint32_t> values, char separator = SEP_CHAR);
    static std::string UIntArrayToString(std::span<const uint32_t> values, const std::string& defaultValue, char separator);
    static std::string Int16ArrayToString(std::span<const int16_t> values, char separator = SEP_CHAR);
    static std::string Int16ArrayToString(std::span<const int16_t> values, const std::string& defaultValue, char separator);
    static std::string UInt16ArrayToString(std::span<const uint16_t> values, char separator = SEP_CHAR);
    static std::string UInt16ArrayToString(std::span<const uint16_t> values, const std::string& defaultValue, char separator);
    static std::string Int64ArrayToString(std::span<const int64_t> values, char separator = SEP_CHAR);
    static std::string Int64ArrayToString(std::span<const int64_t> values, const std::string& defaultValue, char separator);
    static std::string SByteArrayToString(std::span<const int8_t> values, char separator = SEP_CHAR);
    static std::string SByteArrayToString(std::span<const int8_t> values, const std::string& defaultValue, char separator);
    static std::string ByteArrayToString(std::span<const uint8_t> values, char separator = SEP_CHAR);

    /// Thousands grouped with ",", negatives with "-", zero as "0".
    static std::string IntToMoneyString(int32_t value);
    /// As IntToMoneyString.
    static std::string UIntToMoneyString(uint32_t value);
    /// Minutes (stopping at 59), seconds and centiseconds in TIME_FORMAT_STR; -1 gives "59:59.99".
    static std::string FloatToTimeString(float time);
    /// As FloatToTimeString with the numbers as arguments 0, 1 and 2 of timeFormat.
    static std::string FloatToTimeString(float time, const std::string& timeFormat);

    // Number to number; a value out of range logs and gives the default.

    static uint32_t IntToUInt(int32_t value, uint32_t defalutVal);
    /// A double beyond the float range becomes an infinity.
    static float DoubleToFloat(double value, float defalutVal);

    // Composite texts split at ","; a wrong number of pieces gives the default silently, a bad piece is logged.

    /// "x,y".
    static engine::Vector2 StringToVector2(const std::string& text, engine::Vector2 defaultValue);
    /// "x,y,z".
    static engine::Vector3 StringToVector3(const std::string& text, engine::Vector3 defaultValue);
    /// "x,y,z,w".
    static engine::Quaternion StringToQuaternion(const std::string& text, engine::Quaternion defaultValue);
    /// One to four floats: red, green, blue, alpha; missing ones stay 0, 0, 0, 1.
    static engine::Color StringToColor(const std::string& text, engine::Color defaultValue);
    /// One to four decimal bytes 0 to 255, each divided by 255; missing ones as in StringToColor.
    static engine::Color StringToColorByte(const std::string& text, engine::Color defaultValue);
    /// "#RRGGBB" or "#RRGGBBAA" in hexadecimal of either case; a short text fills what it has.
    static engine::Color StringToColorHex(const std::string& text, engine::Color defaultValue);
    /// A text starting with "#" as StringToColorHex, any other as StringToColorByte.
    static engine::Color StringToColorByteOrHex(const std::string& text, engine::Color defaultValue);
    /// x + "," + y + "," + z.
    static std::string Vector3ToString(engine::Vector3 value);
    /// x + "," + y + "," + z + "," + w.
    static std::string QuaternionToString(engine::Quaternion value);

    /// The date read with exactly the date-time pattern (no extra blanks); the default when it does not match.
    static DateTime StringToTime(const std::string& createTimeStr, const std::string& format, DateTime defalut);
    /// The date written with the date-time pattern; an invalid pattern is logged and gives the empty string.
    static std::string TimeToString(DateTime time, const std::string& format);

    /// The member named by name (exact letter case) or with the decimal value in name, else the default.
    template <DeclaredEnum T>
    static T StringToEnum(const std::string& name, T defaultValue)
    {
        using U = std::underlying_type_t<T>;
        static_assert(sizeof(U) < sizeof(int64_t) || std::is_signed_v<U>, "64-bit unsigned enumerations are not supported");
        if (name.empty()) return defaultValue;
        int64_t value = 0;
        if (!ParseEnumText(EnumDeclarationOf<T>(), name, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(),
                           value)) {
            return defaultValue;
        }
        return static_cast<T>(static_cast<U>(value));
    }

    /// The member's name; a value no member carries gives its decimal number.
    template <DeclaredEnum T>
    static std::string EnumToString(T value)
    {
        return EnumValueText(EnumDeclarationOf<T>(), static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value)));
    }

private:
    friend class ConvertHelperTestAccess;

    /// Rounded to the nearest integer, halves to even; fails below -0.5 and from 4294967295.5 on.
    uint32_t FloatToUInt(float value, uint32_t defVal) const;
    float UIntToFloat(uint32_t value, float defVal) const;

    static bool ParseEnumText(const EnumDeclaration& decl, std::string_view text, int64_t min, int64_t max, int64_t& out);
    static std::string EnumValueText(const EnumDeclaration& decl, int64_t value);
};

}  // namespace KivoUtility
