// trackgen MAPS_DIR RESOURCE_ROOT [--preview DIR]: builds every MAPS_DIR/*.track into scenes, checkpoint
// templates and meshes under RESOURCE_ROOT, the assets the tracks share and the vehicles' meshes. The same files give the
// same output, byte for byte. A track with a problem fails the run.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BuildingMeshes.h"
#include "CommonAssets.h"
#include "SurfaceTextures.h"
#include "TracksideMeshes.h"
#include "TrackGenerator.h"
#include "TrackSpec.h"
#include "VehicleMeshes.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: trackgen MAPS_DIR RESOURCE_ROOT [--preview DIR]\n");
        return 2;
    }
    std::filesystem::path maps = argv[1], root = argv[2];
    std::optional<std::filesystem::path> preview;
    for (int i = 3; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--preview") preview = argv[i + 1];
    try {
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::directory_iterator(maps))
            if (e.path().extension() == ".track") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        trackgen::CommonAssets::Write(root);
        trackgen::TracksideMeshes::Write(root);
        trackgen::SurfaceTextures::Write(root);
        trackgen::BuildingMeshes::Write(root);
        trackgen::VehicleMeshes::Write(root);
        bool problem = false;
        for (const auto& file : files) {
            for (const std::string& line : trackgen::TrackGenerator(trackgen::TrackSpec::Read(file)).Generate(root, preview)) {
                std::printf("%s\n", line.c_str());
                if (line.find("PROBLEM") != std::string::npos) problem = true;
            }
        }
        return problem ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trackgen: %s\n", e.what());
        return 1;
    }
}
