/*
 * Builds the mesh of a sprite image as a plain quad, a nine-part bordered quad or a partly filled
 * shape. OnPopulateMesh looks up the active sprite, optionally narrows the rect to its aspect, and
 * hands rect and uv to the builder for the type. Setters that can change the preferred size mark
 * layout and vertices; the others mark only vertices.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLookup.h"

namespace engine {

namespace {

Vector2 MapUv(Rect r, Rect uv, Vector2 p) {
    float u = r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f;
    float v = r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

// Where a ray from c at angle deg (c inside or on the rect) leaves the rect.
Vector2 BoundaryPoint(Rect r, Vector2 c, float deg) {
    float a = deg * Mathf::Deg2Rad;
    float dx = std::cos(a), dy = std::sin(a);
    // In floats the cosine of 90 degrees is a tiny nonzero number. With c on the left or right
    // edge that could give tx = 0 and pull the point back onto c, so such components are snapped
    // to zero.
    if (std::fabs(dx) < 1e-6f) dx = 0.0f;
    if (std::fabs(dy) < 1e-6f) dy = 0.0f;
    float tx = dx > 0 ? (r.XMax() - c.x) / dx : dx < 0 ? (r.XMin() - c.x) / dx : INFINITY;
    float ty = dy > 0 ? (r.YMax() - c.y) / dy : dy < 0 ? (r.YMin() - c.y) / dy : INFINITY;
    // The nearer of the vertical and horizontal sides is where the ray leaves.
    float t = std::min(tx, ty);
    if (!std::isfinite(t)) t = 0.0f;
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

void Image::SetSprite(std::string name) {
    if (name == mSprite) return;
    mSprite = std::move(name);
    SetAllDirty();
}

void Image::SetOverrideSprite(std::string name) {
    if (name == mOverrideSprite) return;
    mOverrideSprite = std::move(name);
    SetAllDirty();
}

void Image::SetType(Type type) {
    mType = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    mFillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before comparing, so going from 1 to 1.5 is no change and causes no rebuild.
    amount = Mathf::Clamp01(amount);
    if (amount == mFillAmount) return;
    mFillAmount = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool on) {
    mFillClockwise = on;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    mFillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool on) {
    mFillCenter = on;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool on) {
    mPreserveAspect = on;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    auto info = SpriteLookup::Find(ActiveSprite());
    RectTransform* rt = rectTransform();
    if (!info || !rt) return;
    // The anchors are brought together first, so the sprite's size is not added to a stretch with
    // the parent.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(info->size);
}

float Image::PreferredWidth() const {
    auto info = SpriteLookup::Find(ActiveSprite());
    return info ? info->size.x : 0.0f;
}

float Image::PreferredHeight() const {
    auto info = SpriteLookup::Find(ActiveSprite());
    return info ? info->size.y : 0.0f;
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    auto info = SpriteLookup::Find(ActiveSprite());
    Rect uv = info ? info->uv : Rect(0, 0, 1, 1);
    if (mPreserveAspect && info && info->size.x > 0 && info->size.y > 0 && r.width > 0 && r.height > 0) {
        float spriteAspect = info->size.x / info->size.y;
        // The rect is wider than the sprite, so width is cut and the spare part split by the
        // pivot: a square sprite in 200 x 100 gets width 100 and, with pivot 0.5, moves right by
        // 50.
        if (r.width / r.height > spriteAspect) {
            float w = r.height * spriteAspect;
            r.x += (r.width - w) * rt->Pivot().x;
            r.width = w;
        } else {
            float h = r.width / spriteAspect;
            r.y += (r.height - h) * rt->Pivot().y;
            r.height = h;
        }
    }
    switch (mType) {
    case Type::Sliced:
    case Type::Tiled: Sliced(mesh, r, uv); break;
    case Type::Filled: Filled(mesh, r, uv); break;
    case Type::Simple:
    default: Simple(mesh, r, uv); break;
    }
}

void Image::Simple(VertexHelper& mesh, Rect r, Rect uv) {
    AddRectQuad(mesh, r.XMin(), r.YMin(), r.XMax(), r.YMax(), uv.Min(), uv.Max());
}

void Image::Sliced(VertexHelper& mesh, Rect r, Rect uv) {
    auto info = SpriteLookup::Find(ActiveSprite());
    if (!info || info->size.x <= 0 || info->size.y <= 0 || info->border == Vector4()) {
        Simple(mesh, r, uv);
        return;
    }
    float l = info->border.x, b = info->border.y, rr = info->border.z, t = info->border.w;
    // Borders shrink together when the rect is smaller than they are.
    if (l + rr > r.width && l + rr > 0) {
        // Borders of 30 and 50 in a width of 40 scale by 0.5 to 15 and 25. The uv cuts below keep
        // the full borders, so the border art is squeezed rather than cropped.
        float k = r.width / (l + rr);
        l *= k;
        rr *= k;
    }
    if (b + t > r.height && b + t > 0) {
        float k = r.height / (b + t);
        b *= k;
        t *= k;
    }
    float xs[4] = {r.XMin(), r.XMin() + l, r.XMax() - rr, r.XMax()};
    float ys[4] = {r.YMin(), r.YMin() + b, r.YMax() - t, r.YMax()};
    float us[4] = {uv.XMin(), uv.XMin() + uv.width * info->border.x / info->size.x,
                   uv.XMax() - uv.width * info->border.z / info->size.x, uv.XMax()};
    float vs[4] = {uv.YMin(), uv.YMin() + uv.height * info->border.y / info->size.y,
                   uv.YMax() - uv.height * info->border.w / info->size.y, uv.YMax()};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (i == 1 && j == 1 && !mFillCenter) continue;
            // Drops empty cells, such as the middle column once the borders have shrunk to meet.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            AddRectQuad(mesh, xs[i], ys[j], xs[i + 1], ys[j + 1], {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
        }
}

void Image::Filled(VertexHelper& mesh, Rect r, Rect uv) {
    if (mFillAmount <= 0.0f) return;
    if (mFillMethod == FillMethod::Horizontal || mFillMethod == FillMethod::Vertical) {
        Rect f = r;
        if (mFillMethod == FillMethod::Horizontal) {
            f.width = r.width * mFillAmount;
            if (mFillOrigin == 1) f.x = r.XMax() - f.width;
        } else {
            f.height = r.height * mFillAmount;
            if (mFillOrigin == 1) f.y = r.YMax() - f.height;
        }
        // The uv is taken at the cut rect's corners, so a partial fill crops the sprite instead of
        // squashing it.
        AddRectQuad(mesh, f.XMin(), f.YMin(), f.XMax(), f.YMax(), MapUv(r, uv, f.Min()), MapUv(r, uv, f.Max()));
        return;
    }
    // Radial fills: a fan from the centre over the swept part of the rect's outline.
    Vector2 c;
    float startCw = 0.0f, total = 360.0f;
    // Wraps any origin, negative ones included, into 0 to 3 for the tables below: -1 becomes 3.
    int o = ((mFillOrigin % 4) + 4) % 4;
    if (mFillMethod == FillMethod::Radial90) {
        const Vector2 corners[4] = {{r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
        const float starts[4] = {90, 0, -90, 180};
        c = corners[o];
        startCw = starts[o];
        total = 90.0f;
    } else if (mFillMethod == FillMethod::Radial180) {
        const Vector2 mids[4] = {{r.Center().x, r.YMin()}, {r.XMin(), r.Center().y}, {r.Center().x, r.YMax()}, {r.XMax(), r.Center().y}};
        const float starts[4] = {180, 90, 0, 270};
        c = mids[o];
        startCw = starts[o];
        total = 180.0f;
    } else {
        const float starts[4] = {-90, 0, 90, 180};
        c = r.Center();
        startCw = starts[o];
    }
    float sweep = total * mFillAmount;
    // Angles are in degrees, counter-clockwise from the right, and starts holds the clockwise
    // beginning. For Radial90 at origin 0, half filled, clockwise runs from 90 to 45 and
    // counter-clockwise from 0 to 45.
    float a0 = mFillClockwise ? startCw : startCw - total;
    float a1 = mFillClockwise ? a0 - sweep : a0 + sweep;
    float lo = std::min(a0, a1), hi = std::max(a0, a1);
    std::vector<float> angles{a0};
    const Vector2 rc[4] = {{r.XMin(), r.YMin()}, {r.XMin(), r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.YMin()}};
    std::vector<float> between;
    for (Vector2 k : rc) {
        Vector2 d = k - c;
        // For a corner fill the centre is itself a corner and has no direction.
        if (d.SqrMagnitude() < 1e-8f) continue;
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Tries each corner angle at whole turns, since the sweep may lie outside atan2's range.
        // Corners strictly inside it become fan points, without which a triangle would cut
        // straight across the corner; those at the ends are already covered by a0 and a1.
        for (float base = a - 720.0f; base <= hi; base += 360.0f)
            if (base > lo + 1e-4f && base < hi - 1e-4f) between.push_back(base);
    }
    std::sort(between.begin(), between.end());
    // The points must follow the sweep: on a square, a clockwise half from the top visits 90, 45,
    // -45, -90.
    if (a1 < a0) std::reverse(between.begin(), between.end());
    angles.insert(angles.end(), between.begin(), between.end());
    angles.push_back(a1);
    // Indices start from the vertices already in the mesh, so the fan can be appended to existing
    // geometry.
    int centre = mesh.CurrentVertCount();
    mesh.AddVert(Vector3(c), GetColor(), MapUv(r, uv, c));
    for (float a : angles) {
        Vector2 p = BoundaryPoint(r, c, a);
        mesh.AddVert(Vector3(p), GetColor(), MapUv(r, uv, p));
    }
    for (int i = 0; i + 1 < static_cast<int>(angles.size()); ++i) mesh.AddTriangle(centre, centre + 1 + i, centre + 2 + i);
}

}  // namespace engine
