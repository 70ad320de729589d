/*
 * Scatters a style's scenery around the track and writes it as scene nodes. Plant picks a spot
 * beside the road, tries a small group of pieces around it and drops those too near the road;
 * Piece then builds each survivor from simple meshes, and city towers go on to Block. One random
 * stream, mState, feeds Plant and Piece, so adding, removing or reordering a draw changes
 * everything planted after it. Plant reads verge widths, so the ground has to be built first.
 */
#include "DecorPlanter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "BuildingMeshes.h"

namespace trackgen {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Nothing is clamped, so a bright channel may pass 1: 0.94 times 1.1 gives 1.034. Alpha is kept as
// it is.
Color Vary(Color c, float amount) { return {c.r * amount, c.g * amount, c.b * amount, c.a}; }

// The same choices for a piece on every run, without drawing on the planter's numbers.
uint32_t Hash(int index) {
    // Unsigned arithmetic wraps by definition, so the result is the same everywhere. Index 0
    // hashes to 0, and so takes the first option wherever Block uses a remainder.
    auto h = static_cast<uint32_t>(index) * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    return h ^ (h >> 12);
}

}  // namespace

float DecorPlanter::Random() {
    // xorshift32: the same numbers on every machine.
    mState ^= mState << 13;
    // The shifts 13, 17 and 5 work as a set. A zero state would yield zeros for ever; seed 0
    // avoids that because the constructor starts it at 12345.
    mState ^= mState >> 17;
    mState ^= mState << 5;
    // The top 24 bits fit a float exactly, so the result runs from 0 up to 16777215/16777216 and
    // never reaches 1.
    return static_cast<float>(mState >> 8) / 16777216.0f;
}

void DecorPlanter::Plant() {
    const auto& samples = mBuild.index.Samples();
    // The first sample is taken to lie at 0 and the rest at even spacing, so the second one's s is
    // the spacing. At least two samples are needed.
    float step = samples[1].s;
    // This counts pieces, while attempt counts groups. With a decorCount of 100 the loop gives up
    // after 4000 groups, so a cramped track ends with fewer pieces instead of looping for ever.
    int placed = 0;
    // Groves and hamlets: a spot beside the road, then a handful of pieces around it.
    for (int attempt = 0; placed < mBuild.spec.decorCount && attempt < mBuild.spec.decorCount * 40; ++attempt) {
        const Frame& near = samples[static_cast<size_t>(Random() * static_cast<float>(samples.size())) % samples.size()];
        int32_t side = Random() < 0.5f ? -1 : 1;
        auto i = static_cast<size_t>(std::lround(near.s / step)) % samples.size();
        float verge = mBuild.ground.VergeWidth(i, side);
        // Past the rail's one metre and the verge: with a half-width of 8 and a verge of 22, the
        // centre falls 41 to 191 metres from the centre line.
        float lateral = near.halfWidth + 1.0f + verge + Random(10.0f, 160.0f);
        Vector3 centre = near.position + near.flatRight * (static_cast<float>(side) * lateral);
        // One to six pieces, since the draw stays below 1 and the cast rounds down.
        int group = 1 + static_cast<int>(Random() * 6.0f);
        for (int k = 0; k < group && placed < mBuild.spec.decorCount; ++k) {
            // Braces evaluate their elements from left to right, which fixes the order of the two
            // draws. Arguments of a plain call have no such order, and the scenery could then
            // differ between compilers.
            Vector3 at = centre + Vector3{Random(-18.0f, 18.0f), 0.0f, Random(-18.0f, 18.0f)};
            // Clear of every part of the road, its verges and embankments.
            const Frame& owner = mBuild.index.Nearest(at);
            // The nearest road may be another stretch than the one the group started from, so
            // width, side and verge are all taken afresh from the owner.
            float fromLine = std::hypot(at.x - owner.position.x, at.z - owner.position.z);
            auto j = static_cast<size_t>(std::lround(owner.s / step)) % samples.size();
            int32_t ownerSide = Vector3::Dot(at - owner.position, owner.flatRight) > 0.0f ? 1 : -1;
            float edge = owner.halfWidth + 1.0f + mBuild.ground.VergeWidth(j, ownerSide);
            // With a half-width of 8 and a verge of 10 the edge is at 19, so a piece closer than
            // 25 metres is dropped. It uses up no number, so the names run on without gaps.
            if (mBuild.index.EdgeDistance(at) < 6.0f || fromLine < edge + 6.0f) continue;
            at.y = mBuild.ground.BaseHeight();
            Piece(owner.s, at, placed++);
        }
    }
}

void DecorPlanter::Piece(float s, Vector3 at, int index) {
    const std::string& style = mBuild.spec.decorStyle;
    SceneXml& n = mBuild.Decor(s, "Scenery" + std::to_string(index + 1));
    n.Transform(at, Quaternion::Euler(0.0f, Random(0.0f, 360.0f), 0.0f));
    float size = Random(1.5f, 2.4f), pick = Random();
    // Offset and scale grow by the same factor, so the parts of a piece stay joined: at size 2 an
    // offset of 4 becomes 8 and a scale of 3 becomes 6.
    auto part = [&](const char* name, const std::string& mesh, Vector3 pos, Vector3 scale, Color c) {
        SceneXml& p = n.Node(name);
        p.Transform(pos * size, Quaternion::Identity(), scale * size);
        p.Mesh(mesh, c);
    };
    const Color bark{0.42f, 0.28f, 0.16f};
    // Tree crowns are painted cards that turn to the chase camera, so they read as full from every side.
    auto crown = [&](const std::string& texture, Vector3 pos, float width, float height, Color leaves) {
        // The outer node holds the position and the billboard, the inner one the card's stretch
        // and mesh, so the turning node itself carries no scale.
        SceneXml& c = n.Node("Crown");
        c.Transform(pos * size);
        c.Child("SceneBillBoard");
        SceneXml& card = c.Node("Card");
        card.Transform({0, 0, 0}, Quaternion::Identity(), Vector3{width, height, 1} * size);
        card.Mesh("Quad", leaves, "Particles/Alpha Blended").Set("texture", texture).Set("renderQueue", "3000");
    };
    auto tree = [&](Color leaves) {
        part("Trunk", "Cylinder", {0, 0, 0}, {0.6f, 3.0f, 0.6f}, bark);
        crown("Textures/Track/TreeCrown", {0, 4.0f, 0}, 5.4f, 5.0f, Vary(leaves, Random(0.85f, 1.1f)));
    };
    auto pine = [&](Color leaves) {
        part("Trunk", "Cylinder", {0, 0, 0}, {0.5f, 2.0f, 0.5f}, bark);
        crown("Textures/Track/PineCrown", {0, 4.6f, 0}, 4.6f, 7.6f, leaves);
    };
    auto house = [&](Color wall, Color roof) {
        part("Walls", "Tracks/Common/House", {0, 0, 0}, {1, 1, 1}, wall);
        // The roof sits at kHouseHeight, so it meets the walls only while the House mesh is built
        // to that same height.
        part("Roof", "Tracks/Common/Roof", {0, BuildingMeshes::kHouseHeight, 0}, {6.8f, 3.6f, 8.6f}, roof);
    };
    // Sunk by 0.2 times the size, 0.3 to 0.48 metres, so the rock does not appear to rest on top
    // of the land.
    auto rock = [&](Color c, float scale) { part("Rock", "Tracks/Common/Rock", {0, -0.2f, 0}, Vector3{4, 3, 4} * scale, Vary(c, Random(0.85f, 1.1f))); };
    if (style == "meadow") {
        // The limits are cumulative: 62% trees, 18% houses, 12% hay and 8% rocks. Moving one limit
        // changes the shares on both sides of it.
        if (pick < 0.62f) tree({0.25f, 0.55f, 0.2f});
        else if (pick < 0.8f) house({0.92f, 0.88f, 0.8f}, {0.7f, 0.2f, 0.15f});
        else if (pick < 0.92f) part("Hay", "Cylinder", {0, 0, 0}, {2.4f, 1.8f, 2.4f}, {0.86f, 0.74f, 0.35f});
        else rock({0.55f, 0.55f, 0.52f}, 0.8f);
    } else if (style == "canyon") {
        if (pick < 0.45f) rock({0.66f, 0.36f, 0.22f}, Random(1.0f, 3.0f));
        else if (pick < 0.7f) part("Mesa", "Box", {0, 5, 0}, {Random(8, 16), 10.0f + Random(0, 14), Random(8, 16)}, {0.72f, 0.42f, 0.26f});
        else if (pick < 0.88f) {
            part("Cactus", "Cylinder", {0, 0, 0}, {0.8f, 4.5f, 0.8f}, {0.3f, 0.55f, 0.28f});
            part("Arm", "Cylinder", {0.9f, 1.8f, 0}, {0.5f, 2.0f, 0.5f}, {0.3f, 0.55f, 0.28f});
        } else house({0.85f, 0.72f, 0.55f}, {0.55f, 0.35f, 0.22f});
    } else if (style == "coast") {
        if (pick < 0.55f) {
            part("Trunk", "Cylinder", {0, 0, 0}, {0.45f, 6.5f, 0.45f}, {0.6f, 0.45f, 0.3f});
            part("Crown", "Tracks/Common/PalmCrown", {0, 6.4f, 0}, {1.4f, 1.4f, 1.4f}, {0.2f, 0.62f, 0.25f});
        } else if (pick < 0.75f) house({0.95f, 0.95f, 0.97f}, {0.2f, 0.45f, 0.8f});
        else if (pick < 0.85f) {
            part("Tower", "Cylinder", {0, 0, 0}, {3.0f, 14.0f, 3.0f}, {0.96f, 0.96f, 0.96f});
            part("Band", "Cylinder", {0, 6, 0}, {3.1f, 2.5f, 3.1f}, {0.85f, 0.2f, 0.2f});
            part("Lamp", "Cylinder", {0, 14, 0}, {2.0f, 2.0f, 2.0f}, {1.0f, 0.9f, 0.5f});
        } else rock({0.6f, 0.58f, 0.55f}, Random(0.8f, 1.8f));
    } else if (style == "city") {
        if (pick < 0.7f) {
            float h = Random(14.0f, 60.0f);
            float width = Random(10, 18);
            // Block takes metres and the piece's node has no scale, so the size is applied here:
            // heights come to between 21 and 144 metres.
            Block(n, Vector3{width, h, Random(10, 18)} * size, index);
        } else if (pick < 0.88f) {
            part("Pole", "Cylinder", {0, 0, 0}, {0.3f, 7.0f, 0.3f}, {0.35f, 0.36f, 0.4f});
            part("Lamp", "Box", {0, 7, 0}, {1.6f, 0.4f, 0.7f}, {1.0f, 0.93f, 0.6f});
        } else tree({0.22f, 0.5f, 0.25f});
    } else {  // snow
        // A style that matches none of the names above ends up here too.
        if (pick < 0.68f) pine({0.13f, 0.36f, 0.22f});
        else if (pick < 0.82f) house({0.55f, 0.38f, 0.25f}, {0.95f, 0.96f, 0.98f});
        else rock({0.88f, 0.9f, 0.94f}, Random(0.8f, 2.0f));
    }
}

void DecorPlanter::Block(SceneXml& piece, Vector3 size, int index) {
    // The kind nearest the height asked for, stretched a little to it and to the footprint, so the skyline
    // varies while the storeys keep their proportions.
    const BuildingMeshes::Block* kind = &BuildingMeshes::kBlocks[0];
    // Logarithms compare ratios, not differences: for a height of 30, a kind of 40 beats one of
    // 20, though both are 10 away. On a tie the earlier kind stays.
    for (const BuildingMeshes::Block& b : BuildingMeshes::kBlocks)
        if (std::fabs(std::log(size.y / b.Height())) < std::fabs(std::log(size.y / kind->Height()))) kind = &b;
    const uint32_t h = Hash(index);
    // A low block now and then among the towers, for a street front.
    if (h % 7 == 0) kind = &BuildingMeshes::kBlocks[h % 2];
    // The limits hold after the swap to a low block as well: a 20 metre kind asked for 100 is
    // stretched by 1.18 to 23.6, so the size asked for is only a wish.
    Vector3 scale{std::clamp(size.x / kind->width, 0.8f, 1.25f), std::clamp(size.y / kind->Height(), 0.85f, 1.18f),
                  std::clamp(size.z / kind->depth, 0.8f, 1.25f)};
    // The remainder by 6 below has to match the number of colours here.
    const Color walls[] = {{0.8f, 0.82f, 0.86f}, {0.92f, 0.84f, 0.7f}, {0.74f, 0.44f, 0.36f},
                           {0.95f, 0.93f, 0.88f}, {0.6f, 0.67f, 0.78f}, {0.88f, 0.64f, 0.48f}};
    const std::string mesh = std::string("Tracks/Common/") + kind->name;
    piece.Node("Walls").Transform({0, 0, 0}, Quaternion::Identity(), scale).Mesh(mesh, walls[(h >> 4) % 6]);
    // The glass is a separate mesh under the same transform, so the panes stay in their openings
    // however the walls are stretched.
    piece.Node("Glass").Transform({0, 0, 0}, Quaternion::Identity(), scale).Mesh(mesh + "Glass", Color::White(), "Unlit");
    // On some roofs a water tank, on some towers a mast, clear of the plant in the middle.
    const float roof = kind->Height() * scale.y;
    // The offsets are scaled with the walls to stay on the roof, but the tank and the mast keep
    // their own size, as the stretch is set on the walls and glass alone.
    const Vector3 corner{-kind->width * 0.25f * scale.x, roof, kind->depth * 0.2f * scale.z};
    if (kind->curtainWall) {
        if ((h >> 8) % 2 == 0) piece.Node("Mast").Transform(corner).Mesh("Tracks/Common/Antenna", Color::White());
    } else if ((h >> 8) % 3 != 0) {
        piece.Node("Tank").Transform(corner).Mesh("Tracks/Common/WaterTank", Color::White());
    }
}

}  // namespace trackgen
