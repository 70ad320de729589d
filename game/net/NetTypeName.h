#pragma once

#include <string>
#include <typeinfo>

/// The readable C++ name of a type ("G2C_TopList"), for the codec's log lines.
std::string NetTypeName(const std::type_info& type);
