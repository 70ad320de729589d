#pragma once

#include <array>
#include <filesystem>

namespace trackgen {

/// The town's buildings, one shared mesh pair per kind, in metres on y = 0 and facing all four ways: the
/// walls with their ledges, piers and parapet (white, to take each copy's colour) and the glazing with the
/// street-level shop fronts, doors and awnings (in their own colours, lit windows warm). Beside them the
/// props that stand on some roofs and the house of the country tracks.
class BuildingMeshes {
public:
    struct Block {
        const char* name;
        float width, depth;
        /// The street-level storey, then the storeys above it.
        float ground;
        int floors;
        float floorHeight;
        /// Ribbon glazing between thin mullions (offices) rather than rows of windows (flats).
        bool curtainWall;
        float Height() const { return ground + static_cast<float>(floors) * floorHeight; }
    };
    /// From the lowest to the tallest.
    static constexpr std::array<Block, 5> kBlocks = {{{"Shops", 18, 14, 4.5f, 2, 3.2f, false},
                                                      {"Flats", 20, 16, 4.5f, 7, 3.2f, false},
                                                      {"MidRise", 22, 18, 5.0f, 13, 3.4f, false},
                                                      {"Offices", 24, 22, 6.0f, 20, 3.6f, true},
                                                      {"HighRise", 26, 24, 6.0f, 32, 3.6f, true}}};
    /// A house's walls: 6 wide (x), 8 long (z) and 3.2 high, for the pitched roof on top.
    static constexpr float kHouseWidth = 6.0f, kHouseLength = 8.0f, kHouseHeight = 3.2f;

    /// Writes Tracks/Common/<name> and <name>Glass for every block, House, WaterTank and Antenna.
    static void Write(const std::filesystem::path& root);
};

}  // namespace trackgen
