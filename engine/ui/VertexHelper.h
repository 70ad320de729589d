#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// One vertex of a UI mesh, in the graphic's local space.
struct UIVertex {
    Vector3 position;
    Color color = Color::White();
    Vector2 uv0;
};

/// Builds a UI mesh: vertices and triangles (three indices each).
class VertexHelper {
public:
    void Clear();
    int CurrentVertCount() const { return static_cast<int>(mVertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(mIndices.size()); }
    void AddVert(const UIVertex& v) { mVertices.push_back(v); }
    void AddVert(Vector3 position, Color color, Vector2 uv) { mVertices.push_back({position, color, uv}); }
    void AddTriangle(int a, int b, int c);
    /// Four vertices in order lower-left, upper-left, upper-right, lower-right, as two triangles.
    void AddQuad(const UIVertex (&quad)[4]);
    UIVertex GetVertex(int i) const { return mVertices[static_cast<size_t>(i)]; }
    void SetVertex(int i, const UIVertex& v) { mVertices[static_cast<size_t>(i)] = v; }
    const std::vector<UIVertex>& Vertices() const { return mVertices; }
    const std::vector<int>& Indices() const { return mIndices; }
    std::vector<UIVertex>& MutableVertices() { return mVertices; }
    std::vector<int>& MutableIndices() { return mIndices; }

private:
    std::vector<UIVertex> mVertices;
    std::vector<int> mIndices;
};

}  // namespace engine
