/*
 * Saves meshes to a compact binary file and loads them back. Write completes a copy of the mesh,
 * gathers all bytes in memory and stores them in one go. Read loads the whole file, checks header
 * and length before filling any array, then takes the arrays in the order Write put them, so the
 * two must change together.
 */
#include "engine/render/MeshFile.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'K', 'M', 'S', 'H'};
// Read accepts this number alone, and its error message spells it out as well.
constexpr uint32_t kVersion = 1;

class Writer {
public:
    void U32(uint32_t v) { Bytes(&v, 4); }
    void F32(float v) { Bytes(&v, 4); }
    void U8(uint8_t v) { mData.push_back(v); }
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const uint8_t*>(p);
        mData.insert(mData.end(), b, b + n);
    }
    const std::vector<uint8_t>& Data() const { return mData; }

private:
    std::vector<uint8_t> mData;
};

class Reader {
public:
    explicit Reader(std::vector<uint8_t> data) : mData(std::move(data)) {}
    bool U32(uint32_t& v) { return Bytes(&v, 4); }
    bool F32(float& v) { return Bytes(&v, 4); }
    bool U8(uint8_t& v) { return Bytes(&v, 1); }
    bool Bytes(void* p, size_t n) {
        // Comparing with what is left, not adding n to mAt, cannot overflow, as mAt never passes
        // the end. A failed read consumes nothing.
        if (mData.size() - mAt < n) return false;
        std::memcpy(p, mData.data() + mAt, n);
        mAt += n;
        return true;
    }
    size_t Left() const { return mData.size() - mAt; }

private:
    std::vector<uint8_t> mData;
    size_t mAt = 0;
};

// Clamps before scaling, so colours brighter than 1 are cut to 255; 0.5 gives 127.5 and rounds to
// 128. A NaN becomes 0, since fmax returns the other operand.
uint8_t ToByte(float c) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(c, 0.0f), 1.0f) * 255.0f)); }

}  // namespace

bool MeshFile::Write(const Mesh& source, const std::filesystem::path& file) {
    // Works on a copy because CompleteArrays edits the mesh and the source is const. The name is
    // left out: it is not stored, and Read takes it from the file name.
    Mesh mesh;
    mesh.vertices = source.vertices;
    mesh.normals = source.normals;
    mesh.colors = source.colors;
    mesh.uv = source.uv;
    mesh.triangles = source.triangles;
    mesh.CompleteArrays();
    Writer w;
    w.Bytes(kMagic, 4);
    w.U32(kVersion);
    w.U32(static_cast<uint32_t>(mesh.vertices.size()));
    w.U32(static_cast<uint32_t>(mesh.triangles.size()));
    // Vectors go out as they lie in memory, which relies on their being packed floats and on a
    // little-endian host.
    for (Vector3 v : mesh.vertices) w.Bytes(&v, 12);
    for (Vector3 n : mesh.normals) w.Bytes(&n, 12);
    for (Color c : mesh.colors)
        for (float f : {c.r, c.g, c.b, c.a}) w.U8(ToByte(f));
    for (Vector2 t : mesh.uv) w.Bytes(&t, 8);
    for (uint32_t i : mesh.triangles) w.U32(i);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(w.Data().data()), static_cast<std::streamsize>(w.Data().size()));
    // A failed open leaves the stream in an error state too, so it is caught here.
    if (!out) {
        Log::Error("cannot write mesh: " + file.string());
        return false;
    }
    return true;
}

std::shared_ptr<Mesh> MeshFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("cannot read mesh: " + file.string());
        return nullptr;
    }
    Reader r(std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    char magic[4];
    uint32_t version = 0, vertices = 0, indices = 0;
    // The chain reads the fields in file order and stops at the first failure. A vertex takes 36
    // bytes (12 position, 12 normal, 4 colour, 8 uv) and an index 4, so 4 vertices and 6 indices
    // must leave exactly 168 bytes. With the length settled before the arrays are sized, the reads
    // below need no checks of their own.
    if (!r.Bytes(magic, 4) || std::memcmp(magic, kMagic, 4) != 0 || !r.U32(version) || version != kVersion || !r.U32(vertices) ||
        !r.U32(indices) || r.Left() != size_t(vertices) * 36 + size_t(indices) * 4) {
        Log::Error("not a mesh file of version 1: " + file.string());
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>(file.stem().string());
    mesh->vertices.resize(vertices);
    mesh->normals.resize(vertices);
    mesh->colors.resize(vertices);
    mesh->uv.resize(vertices);
    mesh->triangles.resize(indices);
    for (Vector3& v : mesh->vertices) r.Bytes(&v, 12);
    for (Vector3& n : mesh->normals) r.Bytes(&n, 12);
    for (Color& c : mesh->colors) {
        uint8_t b[4];
        r.Bytes(b, 4);
        c = {b[0] / 255.0f, b[1] / 255.0f, b[2] / 255.0f, b[3] / 255.0f};
    }
    for (Vector2& t : mesh->uv) r.Bytes(&t, 8);
    for (uint32_t& i : mesh->triangles) {
        r.U32(i);
        // One bad index rejects the whole mesh, so a mesh returned from here only names vertices
        // it has.
        if (i >= vertices) {
            Log::Error("mesh index out of range: " + file.string());
            return nullptr;
        }
    }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace engine
