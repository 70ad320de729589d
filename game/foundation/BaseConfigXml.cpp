/*
 * Backs the typed getters and setters that macros generate in the header. A getter first fetches
 * its source text through LevelText, then passes it with the caller's default to the matching To
 * function, which leaves the conversion to ConvertHelper. For example, GetAttrib_Int(name) calls
 * its two-argument form with 0, which reads the current element's attribute and calls ToInt. The
 * Text overloads serve the setters, whose result is thrown away.
 */
#include "foundation/BaseConfigXml.h"

#include "foundation/ConvertHelper.h"

using KivoUtility::ConvertHelper;

// The name matters only for the three attribute levels; the two data levels ignore it. The parent
// element offers attributes but no text, so it has no data level.
std::string BaseConfigXml::LevelText(Level level, std::string_view name) const {
    switch (level) {
        case Level::Data: return cg_GetData(mCurNode);
        case Level::ChildData: return cg_GetData(mCurChildNode);
        case Level::Attrib: return cg_GetAttrib(mCurNode, name);
        case Level::ChildAttrib: return cg_GetAttrib(mCurChildNode, name);
        case Level::ParentAttrib: return cg_GetAttrib(mCurParentNode, name);
    }
    // Reached only if level holds a value outside the enumerators; a new level needs its own case
    // above, or its getters would see an empty text.
    return {};
}

// The getter macros paste "To" and the kind together, so these names must match the kinds listed
// there: Int finds ToInt. Renaming one side alone breaks the build.
int32_t BaseConfigXml::ToInt(const std::string& t, int32_t d) { return ConvertHelper::StringToInt(t, d); }
uint32_t BaseConfigXml::ToUInt(const std::string& t, uint32_t d) { return ConvertHelper::StringToUInt(t, d); }
int64_t BaseConfigXml::ToInt64(const std::string& t, int64_t d) { return ConvertHelper::StringToInt64(t, d); }
float BaseConfigXml::ToFloat(const std::string& t, float d) { return ConvertHelper::StringToFloat(t, d); }
double BaseConfigXml::ToDouble(const std::string& t, double d) { return ConvertHelper::StringToDouble(t, d); }
std::string BaseConfigXml::ToString(const std::string& t, const std::string& d) { return ConvertHelper::StringToString(t, d); }
bool BaseConfigXml::ToBool(const std::string& t, bool d) { return ConvertHelper::StringToBool(t, d); }
engine::Vector3 BaseConfigXml::ToVector3(const std::string& t, Vector3 d) { return ConvertHelper::StringToVector3(t, d); }
engine::Quaternion BaseConfigXml::ToQuaternion(const std::string& t, Quaternion d) {
    return ConvertHelper::StringToQuaternion(t, d);
}

// Array converters are found by pasting "To", the kind and "Array". The default stands for single
// elements, and the separator is a comma unless the getter's caller names another.
BaseConfigXml::Array<int32_t> BaseConfigXml::ToIntArray(const std::string& t, int32_t d, char sep) {
    return ConvertHelper::StringToIntArray(t, d, sep);
}
BaseConfigXml::Array<uint32_t> BaseConfigXml::ToUIntArray(const std::string& t, uint32_t d, char sep) {
    return ConvertHelper::StringToUIntArray(t, d, sep);
}
BaseConfigXml::Array<int64_t> BaseConfigXml::ToInt64Array(const std::string& t, int64_t d, char sep) {
    return ConvertHelper::StringToInt64Array(t, d, sep);
}
BaseConfigXml::Array<float> BaseConfigXml::ToFloatArray(const std::string& t, float d, char sep) {
    return ConvertHelper::StringToFloatArray(t, d, sep);
}
BaseConfigXml::Array<double> BaseConfigXml::ToDoubleArray(const std::string& t, double d, char sep) {
    return ConvertHelper::StringToDoubleArray(t, d, sep);
}
BaseConfigXml::Array<bool> BaseConfigXml::ToBoolArray(const std::string& t, bool d, char sep) {
    return ConvertHelper::StringToBoolArray(t, d, sep);
}
BaseConfigXml::Array<std::string> BaseConfigXml::ToStringArray(const std::string& t, const std::string& d, char sep) {
    return ConvertHelper::StringToStringArray(t, d, sep);
}

// The setter macro calls Text for every kind and lets the argument type choose the overload. Each
// setter type therefore needs an exact match; without the int32_t one, for instance, the call
// would be ambiguous among the other numeric overloads.
std::string BaseConfigXml::Text(int32_t v) { return ConvertHelper::IntToString(v); }
std::string BaseConfigXml::Text(uint32_t v) { return ConvertHelper::UIntToString(v); }
std::string BaseConfigXml::Text(int64_t v) { return ConvertHelper::Int64ToString(v); }
std::string BaseConfigXml::Text(float v) { return ConvertHelper::FloatToString(v); }
std::string BaseConfigXml::Text(double v) { return ConvertHelper::DoubleToString(v); }
std::string BaseConfigXml::Text(bool v) { return ConvertHelper::BoolToString(v); }
std::string BaseConfigXml::Text(Vector3 v) { return ConvertHelper::Vector3ToString(v); }
std::string BaseConfigXml::Text(Quaternion v) { return ConvertHelper::QuaternionToString(v); }
