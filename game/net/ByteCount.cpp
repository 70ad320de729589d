/*
 * Logs the name of a type that has no wire width.
 */
#include "net/ByteCount.h"

#include "engine/core/Log.h"
#include "net/NetTypeName.h"

void ByteCount::LogNotValueType(const std::type_info& type)
{
    engine::Log::Error("ByteCount.Get must be a value type! CurType: " + NetTypeName(type));
}
