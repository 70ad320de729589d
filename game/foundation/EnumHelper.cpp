/*
 * Turns the type held by a std::any into the runtime type name that EnumHelper's templates put in
 * their type-mismatch log entries.
 */
#include "foundation/EnumHelper.h"

#include <cstdint>

namespace KivoUtility {

std::string EnumHelper::ClrTypeName(const std::any& val)
{
    const std::type_info& t = val.type();
    if (t == typeid(int32_t)) return "System.Int32";
    if (t == typeid(uint32_t)) return "System.UInt32";
    if (t == typeid(int64_t)) return "System.Int64";
    if (t == typeid(uint64_t)) return "System.UInt64";
    if (t == typeid(int16_t)) return "System.Int16";
    if (t == typeid(uint16_t)) return "System.UInt16";
    if (t == typeid(uint8_t)) return "System.Byte";
    if (t == typeid(int8_t)) return "System.SByte";
    if (t == typeid(float)) return "System.Single";
    if (t == typeid(double)) return "System.Double";
    if (t == typeid(bool)) return "System.Boolean";
    // An empty std::any also ends here, since its type() is void, as does an enumeration value.
    return "System.Object";
}

}  // namespace KivoUtility
