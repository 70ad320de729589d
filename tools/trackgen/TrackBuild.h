#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Centreline.h"
#include "GroundBuilder.h"
#include "SceneXml.h"
#include "TrackIndex.h"
#include "TrackSpec.h"
#include "engine/render/Mesh.h"

namespace trackgen {

/// What the builders of one track share: the centre line, the ground, the scene's roots, the meshes to
/// write and the scenery waiting to be sorted into sections.
struct TrackBuild {
    TrackBuild(const TrackSpec& s, const Centreline& l, const TrackIndex& i, const GroundBuilder& g)
        : spec(s), line(l), index(i), ground(g), scene("Scene") {}

    /// Keep a mesh for writing; returns its resource path ("Tracks/<scene>/<name>").
    std::string AddMesh(const std::string& name, std::shared_ptr<engine::Mesh> mesh) {
        meshes[name] = std::move(mesh);
        return "Tracks/" + spec.scene + "/" + name;
    }
    /// A scenery node that belongs to the section around arc length s.
    SceneXml& Decor(float s, const std::string& name, const std::string& tag = "") {
        decor.emplace_back(s, SceneXml("Node"));
        SceneXml& n = decor.back().second;
        n.Set("name", name);
        if (!tag.empty()) n.Set("tag", tag);
        return n;
    }

    const TrackSpec& spec;
    const Centreline& line;
    const TrackIndex& index;
    const GroundBuilder& ground;
    SceneXml scene;
    std::map<std::string, std::shared_ptr<engine::Mesh>> meshes;
    std::vector<std::pair<float, SceneXml>> decor;
};

}  // namespace trackgen
