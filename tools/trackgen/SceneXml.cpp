/*
 * Builds a tree of elements in memory and turns it into indented XML text. Each element owns its
 * children by value, and Child, Node and Adopt return a reference into that list so that calls can
 * be chained. Such a reference holds only until the same parent gains another child, which may
 * move the list. The typed Set overloads format their value and pass it to the string one, and
 * Text escapes it on output.
 */
#include "SceneXml.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace trackgen {

SceneXml& SceneXml::Node(const std::string& name, const std::string& tag, int layer) {
    SceneXml& n = Child("Node");
    n.Set("name", name);
    if (!tag.empty()) n.Set("tag", tag);
    if (layer != 0) n.Set("layer", std::to_string(layer));
    return n;
}

SceneXml& SceneXml::Child(const std::string& element) {
    mChildren.emplace_back(element);
    return mChildren.back();
}

SceneXml& SceneXml::Adopt(SceneXml child) {
    mChildren.push_back(std::move(child));
    return mChildren.back();
}

// Returns the node itself, not the new Transform element, so further calls add to the node. Moving
// the transform to the front shifts the other children, so references to them taken earlier no
// longer fit.
SceneXml& SceneXml::Transform(engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale) {
    SceneXml& t = Child("Transform");
    t.Set("position", position);
    engine::Vector3 e = rotation.EulerAngles();
    if (e.SqrMagnitude() > 1e-10f) t.Set("rotation", e);
    if (scale != engine::Vector3::One()) t.Set("scale", scale);
    // Components come before child nodes in a node; keep the transform first.
    std::rotate(mChildren.begin(), mChildren.end() - 1, mChildren.end());
    return *this;
}

// Attributes are written in the order they were set. A name set twice is not replaced but appears
// twice, so set each one once.
SceneXml& SceneXml::Set(const std::string& attribute, const std::string& value) {
    mAttributes.emplace_back(attribute, value);
    return *this;
}

SceneXml& SceneXml::Set(const std::string& attribute, float value) { return Set(attribute, Number(value)); }
SceneXml& SceneXml::Set(const std::string& attribute, engine::Vector3 value) { return Set(attribute, Vector(value)); }
SceneXml& SceneXml::Set(const std::string& attribute, engine::Color value) { return Set(attribute, Colour(value)); }

SceneXml& SceneXml::Mesh(const std::string& mesh, engine::Color colour, const std::string& shader) {
    Child("MeshFilter").Set("mesh", mesh);
    SceneXml& r = Child("MeshRenderer");
    if (shader != "Diffuse") r.Set("shader", shader);
    r.Set("color", colour);
    return r;
}

// Three decimals with trailing zeros removed: 1.500 becomes "1.5", and 100.000 becomes "100"
// because the stripping stops at the point. A tiny negative such as -0.0004 prints as "-0.000",
// shrinks to "-0" and ends as "0".
std::string SceneXml::Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string SceneXml::Vector(engine::Vector3 v) { return Number(v.x) + " " + Number(v.y) + " " + Number(v.z); }

std::string SceneXml::Colour(engine::Color c) {
    // Clamping keeps each channel to two hex digits; 0.5 gives 127.5, which rounds to 128 and
    // prints as 80.
    auto byte = [](float f) { return static_cast<int>(std::lround(std::fmin(std::fmax(f, 0.0f), 1.0f) * 255.0f)); };
    char buf[16];
    if (byte(c.a) == 255)
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    else
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

std::string SceneXml::Text(int depth) const {
    std::string pad(static_cast<size_t>(depth) * 2, ' ');
    std::string out = pad + "<" + mElement;
    for (const auto& [k, v] : mAttributes) {
        std::string escaped;
        for (char c : v) {
            if (c == '"') escaped += "&quot;";
            else if (c == '&') escaped += "&amp;";
            else if (c == '<') escaped += "&lt;";
            else escaped += c;
        }
        out += " " + k + "=\"" + escaped + "\"";
    }
    if (mChildren.empty()) return out + "/>\n";
    out += ">\n";
    for (const auto& c : mChildren) out += c.Text(depth + 1);
    return out + pad + "</" + mElement + ">\n";
}

}  // namespace trackgen
