#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace trackgen {

/// An element of a scene or template file, written with fixed decimals so that every run writes the
/// same bytes.
class SceneXml {
public:
    explicit SceneXml(std::string element) : mElement(std::move(element)) {}

    /// A "Node" child with its name (and tag and layer when given).
    SceneXml& Node(const std::string& name, const std::string& tag = "", int layer = 0);
    /// A component child element (or any other).
    SceneXml& Child(const std::string& element);
    /// Take an element built elsewhere as the last child.
    SceneXml& Adopt(SceneXml child);
    /// The node's Transform from a position, a rotation and a scale (left out when default).
    SceneXml& Transform(engine::Vector3 position, engine::Quaternion rotation = engine::Quaternion::Identity(),
                        engine::Vector3 scale = engine::Vector3::One());
    SceneXml& Set(const std::string& attribute, const std::string& value);
    SceneXml& Set(const std::string& attribute, float value);
    SceneXml& Set(const std::string& attribute, engine::Vector3 value);
    SceneXml& Set(const std::string& attribute, engine::Color value);
    /// A mesh drawn with a colour: MeshFilter and MeshRenderer; returns the renderer's element.
    SceneXml& Mesh(const std::string& mesh, engine::Color colour, const std::string& shader = "Diffuse");

    std::string Text(int depth = 0) const;

    static std::string Number(float v);
    static std::string Vector(engine::Vector3 v);
    static std::string Colour(engine::Color c);

private:
    std::string mElement;
    std::vector<std::pair<std::string, std::string>> mAttributes;
    std::vector<SceneXml> mChildren;
};

}  // namespace trackgen
