/*
 * Writes meshes to disk and reads them back, first intact and then damaged. The fixture gives each
 * test a temporary directory and removes it afterwards with everything in it. The damaged files
 * are made from a good one, so each differs from a readable mesh in a known way, and every failed
 * read must return null and log once.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFile.h"

namespace engine {
namespace {

class MeshFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running at the same time out of each
        // other's files.
        dir = std::filesystem::temp_directory_path() / ("kivo_meshfile_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(MeshFileTest, AMeshComesBackAsWrittenWithColoursToTheByte) {
    auto box = MeshBuilder::Box({2, 1, 3}, Color(1.0f, 0.5f, 0.25f, 0.75f));
    ASSERT_TRUE(MeshFile::Write(*box, dir / "box.mesh"));
    auto read = MeshFile::Read(dir / "box.mesh");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->name, "box");
    EXPECT_EQ(read->vertices, box->vertices);
    EXPECT_EQ(read->normals, box->normals);
    EXPECT_EQ(read->uv, box->uv);
    EXPECT_EQ(read->triangles, box->triangles);
    // Colours are compared within one step of 1/255, since 0.5 is 127.5 steps and cannot survive a
    // byte exactly; the other arrays must match exactly.
    EXPECT_NEAR(read->colors[0].g, 0.5f, 1.0f / 255.0f);
    EXPECT_NEAR(read->colors[0].a, 0.75f, 1.0f / 255.0f);
}

TEST_F(MeshFileTest, DamagedOrForeignFilesGiveNoneAndALogLine) {
    auto quad = MeshBuilder::Quad(1, 1);
    ASSERT_TRUE(MeshFile::Write(*quad, dir / "quad.mesh"));
    auto size = std::filesystem::file_size(dir / "quad.mesh");
    std::filesystem::copy_file(dir / "quad.mesh", dir / "short.mesh");
    std::filesystem::resize_file(dir / "short.mesh", size - 4);
    std::ofstream(dir / "text.mesh") << "not a mesh";
    {
        // The inner scope closes both streams, so the altered bytes are flushed to disk before the
        // file is read below.
        std::ofstream out(dir / "index.mesh", std::ios::binary);
        std::ifstream in(dir / "quad.mesh", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The length stays that of a good file, so a size check alone cannot catch this one; the
        // index value itself has to be checked.
        bytes[bytes.size() - 1] = 0x7f;  // the last index points far past the vertices
        out << bytes;
    }
    for (const char* name : {"short.mesh", "text.mesh", "index.mesh", "missing.mesh"}) {
        // A new capture for each name keeps the count at one per file instead of adding up over
        // the loop.
        LogCapture log;
        EXPECT_EQ(MeshFile::Read(dir / name), nullptr) << name;
        EXPECT_EQ(log.Count(), 1u) << name;
    }
}

}  // namespace
}  // namespace engine
