#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/EnumReflection.h"

namespace KivoUtility {

/// The type tag of a typed value.
KIVO_ENUM(EPDType, int32_t, Unknow = 0, Int = 1, UInt = 2, Int16 = 3, UInt16 = 4, Byte = 5, SByte = 6, Float = 7,
          Double = 8, String = 9, Bool = 10, Enum = 11, Object = 12, Table = 13, Array = 14)

/// A typed value of a value bag; bags are values too, so they nest.
class ParamData {
public:
    virtual ~ParamData() = default;

    /// The value's type tag.
    EPDType DataType() const { return GetDataType(); }

protected:
    virtual EPDType GetDataType() const = 0;
};

/// A holder of one value of one type.
template <typename T, EPDType Tag>
class PDValue : public ParamData {
public:
    using ValueType = T;
    static constexpr EPDType Type = Tag;

    PDValue() = default;
    explicit PDValue(T data) : mData(std::move(data)) {}

    /// The held value.
    const T& Get() const { return mData; }
    /// Replaces the held value.
    void Set(T data) { mData = std::move(data); }

protected:
    EPDType GetDataType() const override { return Tag; }

private:
    T mData{};
};

using PDInt = PDValue<int32_t, EPDType::Int>;
using PDUInt = PDValue<uint32_t, EPDType::UInt>;
using PDInt16 = PDValue<int16_t, EPDType::Int16>;
using PDUInt16 = PDValue<uint16_t, EPDType::UInt16>;
using PDByte = PDValue<uint8_t, EPDType::Byte>;
using PDSByte = PDValue<int8_t, EPDType::SByte>;
using PDFloat = PDValue<float, EPDType::Float>;
using PDDouble = PDValue<double, EPDType::Double>;
using PDString = PDValue<std::string, EPDType::String>;
using PDBool = PDValue<bool, EPDType::Bool>;
/// The integer value of an enumeration member.
using PDEnum = PDValue<int32_t, EPDType::Enum>;
/// Any object; objects shared by reference are held as their shared_ptr.
using PDObject = PDValue<std::any, EPDType::Object>;

/// An enumeration member inside a std::any, so that PDTable::AddFromHashtable can tell it from a plain integer.
struct PDEnumBox {
    int32_t value = 0;

    /// Boxes a member of a declared enumeration.
    template <DeclaredEnum E>
    static std::any Of(E member)
    {
        return std::any(PDEnumBox{static_cast<int32_t>(member)});
    }
};

}  // namespace KivoUtility
