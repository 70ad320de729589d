#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "data/config/ItemQueryTable.h"
#include "data/config/PetCfg.h"
#include "data/config/RankComparer.h"
#include "foundation/EPayType.h"

/// The pet table: the section "PetCfg" of the item resource, registered as items of kind Pet, each held
/// at most once. A repeated id is dropped silently.
class PetCfgCollector : public ItemQueryTable {
public:
    /// The integer draw of the summon's rank, from minValue to maxValue inclusive.
    using RankRandom = std::function<int32_t(int32_t minValue, int32_t maxValue)>;

    using PetRankOwnComparer = RankOwnComparer<PetCfg>;
    using PetRankNotOwnComparer = RankNotOwnComparer<PetCfg>;

    explicit PetCfgCollector(ItemInfoDict& dict) : ItemQueryTable(dict, EItemType::Pet, false) {}

    /// The same list as GetAllList.
    std::vector<ItemInfoPtr> GetPetCfgList() const { return GetAllList(); }
    /// Read the pet section of the resource; true when it was found and read.
    bool LoadConfig(std::string_view configFilePath);

    /// A pet for a summon paid with coins or diamonds, or null when none can be drawn. Only Buy and
    /// Chest_Buy pets are drawn: coins give rank 1 (60 %) or 2; diamonds rank 3 (80 %) or 4 while the
    /// archive's top-rank countdown is above 0, rank 4 once it is 0. Each pass draws a rank and an index
    /// anew until they meet, so a rank with more pets wins more than its odds.
    ItemInfoPtr GetRandomByRank(EPayType payType) const;

    /// Replace the rank draw (tests); none restores the generator of its own.
    static void SetRankRandom(RankRandom random);
};
