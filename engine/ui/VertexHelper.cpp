/*
 * Appends triangles and quads to the mesh lists, storing triangle indices as given with no range
 * check.
 */
#include "engine/ui/VertexHelper.h"

namespace engine {

void VertexHelper::Clear() {
    mVertices.clear();
    mIndices.clear();
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    mIndices.push_back(a);
    mIndices.push_back(b);
    mIndices.push_back(c);
}

void VertexHelper::AddQuad(const UIVertex (&quad)[4]) {
    // Taken before the vertices go in: with 8 present, the triangles are 8, 9, 10 and 10, 11, 8.
    int start = CurrentVertCount();
    for (const auto& v : quad) AddVert(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

}  // namespace engine
