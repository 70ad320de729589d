/*
 * Reads the gun section into items that carry a GunCfg. LoadConfig gives ReadGun to the shared
 * loader and registers the results through AddCfg. ReadGun copies the row head's values, lets
 * ReadGrid and ReadBulletTypes split the bullet lists, then reads the models, prices and growth
 * pairs. Faulty bullet data does not reject a gun: the helpers lower one shared flag, which is
 * logged once, and the gun is kept.
 */
#include "data/config/GunCfgCollector.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/config/CfgPieces.h"
#include "data/config/ItemSectionLoader.h"
#include "engine/core/Log.h"

namespace {

using C = GunCfgCollector::Cfg;

/// Cell (i, j) is piece i of "lv" + (j + 1); the piece count of lv1 is the number of bullet kinds.
/// Lists of unequal length, past 10 pieces or with pieces that are no number are outside the format:
/// at most 10 kinds are read, a missing or bad piece as 0, and ok turns false.
template <typename T>
void ReadGrid(const ConfigXml& x, GunCfg::Grid<T>& grid, bool& ok) {
    // The order sets the grid column: lv1 fills column 0 and lv4 column 3.
    const std::string_view attrs[] = {C::Lv1_Attr, C::Lv2_Attr, C::Lv3_Attr, C::Lv4_Attr};
    std::vector<std::string> columns[GunCfg::mBulletFireLv_SIZE];
    for (int32_t j = 0; j < GunCfg::mBulletFireLv_SIZE; ++j)
        columns[j] = CfgPieces::Split(x.GetAttrib_String(attrs[j]));
    size_t kinds = columns[0].size();
    if (kinds == 0 || kinds > static_cast<size_t>(GunCfg::mBulletType_SIZE)) ok = false;
    // The grid has exactly 10 rows, so the cap must come before the loops: 12 pieces fill rows 0
    // to 9 and the last two are dropped.
    kinds = std::min(kinds, static_cast<size_t>(GunCfg::mBulletType_SIZE));
    for (int32_t j = 0; j < GunCfg::mBulletFireLv_SIZE; ++j) {
        // Compares the uncapped counts, so 12 pieces against 10 are reported although ten rows can
        // be filled.
        if (columns[j].size() != columns[0].size()) ok = false;
        // The size test must come first, as it keeps Parse from reading past a short list. With 3
        // pieces in lv1 and 2 in lv2, grid[2][1] keeps its 0 and the remaining cells are still
        // read.
        for (size_t i = 0; i < kinds; ++i)
            if (i >= columns[j].size() || !CfgPieces::Parse(columns[j][i], grid[i][j])) ok = false;
    }
}

// Takes as many kinds as there are pieces, with no cap of 10 and no comparison with the grids'
// count. The zeros set beforehand keep a bad piece's position, so later kinds do not shift.
void ReadBulletTypes(const ConfigXml& x, std::vector<int32_t>& out, bool& ok) {
    std::vector<std::string> pieces = CfgPieces::Split(x.GetData_String());
    out.assign(pieces.size(), 0);
    for (size_t i = 0; i < pieces.size(); ++i)
        if (!CfgPieces::Parse(pieces[i], out[i])) ok = false;
}

std::shared_ptr<ItemInfo> ReadGun(ItemRowReader& r, const ItemRowHead& head) {
    std::shared_ptr<ItemInfo> info = ItemSectionLoader::NewItem(head);
    auto gun = std::make_shared<GunCfg>();
    gun->mGetType = head.getType;
    gun->mNeedFragment = head.needFragment;
    r.Common(*info, true);
    // The bullet readers below share this flag by reference and only ever turn it false, so a gun
    // with several bad lists gives a single log entry.
    bool ok = true;
    r.Read(C::BulletType, [&](ConfigXml& x) { ReadBulletTypes(x, gun->mBulletTypeArr, ok); });
    r.Read(C::BulletPrefabId, [&](ConfigXml& x) { ReadGrid(x, gun->mBulletPrefabId, ok); });
    r.Read(C::BindCnt, [&](ConfigXml& x) { ReadGrid(x, gun->mBindCnt, ok); });
    r.Read(C::FireDamage, [&](ConfigXml& x) { ReadGrid(x, gun->mFireDamage, ok); });
    r.Read(C::BulletScale, [&](ConfigXml& x) { ReadGrid(x, gun->mBulletScale, ok); });
    if (!ok) engine::Log::Error("Gun " + std::to_string(head.id) + ": bullet data outside the format, bad pieces read as 0");
    r.UInt(C::HolderType, gun->mHolderType);
    r.Text(C::Prefab, gun->mPrefabPath);
    r.Text(C::PrefabBoat, gun->mPrefabBoatPath);
    r.Text(C::PrefabCraft, gun->mPrefabCraftPath);
    r.Text(C::BulletPrefab, gun->mBulletPrefabPath);
    r.Text(C::QkPrefab, gun->mQkPath);
    r.UInt(C::Rank, gun->mRank);
    r.UInt(C::Cost_Coin, gun->mCost_Coin);
    r.UInt(C::Cost_Diamond, gun->mCost_Diamond);
    r.UInt(C::Power, gun->mPower);
    // Each pair gives the start first and the increase second. These four fill the plain
    // parameters; the five R_ pairs below feed the race values.
    r.Pair(C::Speed, gun->mSpeedParam_Init, gun->mSpeedParam_Inc);
    r.Pair(C::No2, gun->mNo2Param_Init, gun->mNo2Param_Inc);
    r.Pair(C::Acc, gun->mAccParam_Init, gun->mAccParam_Inc);
    r.Pair(C::Drift, gun->mDriftParam_Init, gun->mDriftParam_Inc);
    r.Pair(C::R_Speed, gun->mR_SpeedParam_Init, gun->mR_SpeedParam_Inc);
    r.Pair(C::R_No2, gun->mR_No2Param_Init, gun->mR_No2Param_Inc);
    r.Pair(C::R_Acc, gun->mR_AccParam_Init, gun->mR_AccParam_Inc);
    r.Pair(C::R_Drift, gun->mR_DriftParam_Init, gun->mR_DriftParam_Inc);
    r.Pair(C::R_Drift_2, gun->mR_DriftParam_2_Init, gun->mR_DriftParam_2_Inc);
    r.Float(C::R_LiveTime, gun->mR_LiveTime);
    r.Float(C::R_BulletSize, gun->mR_BulletSize);
    r.UInt(C::R_Range, gun->mR_Range);
    r.UInt(C::R_SkillType, gun->mR_SkillType);
    r.UInt(C::R_MaxLv, gun->mR_MaxLv);
    r.Pair(C::UpLevel_Coin, gun->mUpLevel_Coin_Init, gun->mUpLevel_Coin_Inc);
    r.Pair(C::UpLevel_Diamond, gun->mUpLevel_Diamond_Init, gun->mUpLevel_Diamond_Inc);
    // Must stay after the last read, because moving leaves gun null.
    info->gunCfg = std::move(gun);
    return info;
}

}  // namespace

bool GunCfgCollector::LoadConfig(std::string_view configFilePath) {
    ItemSection section{C::Root, C::Gun, C::ID_Attr, true, true, true};
    return ItemSectionLoader::Load(configFilePath, section, ReadGun, [this](ItemInfoPtr item) { return AddCfg(item); });
}
