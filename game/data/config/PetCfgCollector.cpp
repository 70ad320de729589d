/*
 * Turns the pet rows of the item resource into items and draws a random pet for a paid summon.
 * Loading hands each row to ReadPet, which fills an ItemInfo and the PetCfg it carries, and the
 * result is registered through AddCfg. A summon first checks that the table holds a pet acceptable
 * for the payment, then draws a rank and a pet until both agree. The rank draw can be replaced for
 * the whole process, while the pet index comes from RandomHelper, so load the table before the
 * first summon.
 */
#include "data/config/PetCfgCollector.h"

#include <memory>
#include <random>
#include <string>

#include "data/archive/IPlayerArchive.h"
#include "data/config/CfgText.h"
#include "data/config/ItemSectionLoader.h"
#include "foundation/ConvertHelper.h"
#include "foundation/RandomHelper.h"

namespace {

constexpr std::string_view kSection = "PetCfg";
constexpr std::string_view kRow = "Pet";

// The generator is seeded once and then kept, so successive draws continue one sequence. Both
// bounds are inclusive, and minValue must not exceed maxValue.
int32_t OwnRankRandom(int32_t minValue, int32_t maxValue) {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int32_t>(minValue, maxValue)(generator);
}

// Holds the replacement draw shared by all collectors. Being a local static, it is built on first
// use, and while it is empty DrawRank falls back to OwnRankRandom.
PetCfgCollector::RankRandom& RankDraw() {
    static PetCfgCollector::RankRandom draw;
    return draw;
}

int32_t DrawRank(int32_t minValue, int32_t maxValue) {
    return RankDraw() ? RankDraw()(minValue, maxValue) : OwnRankRandom(minValue, maxValue);
}

bool CanBeSummoned(const PetCfg& pet) {
    return pet.mGetType == EItemGetType::Buy || pet.mGetType == EItemGetType::Chest_Buy;
}

// Must accept exactly the ranks WantedRank can return for the same payment and countdown. If it
// accepted one that is never drawn, a table holding only such pets would pass the check and the
// summon would loop forever.
bool RankFitsPay(uint32_t rank, EPayType payType, uint32_t countdown) {
    switch (payType) {
        case EPayType::Coin: return rank == 1 || rank == 2;
        case EPayType::Diamond: return countdown > 0 ? (rank == 3 || rank == 4) : rank == 4;
        default: return rank == 0;
    }
}

uint32_t WantedRank(EPayType payType, uint32_t countdown) {
    switch (payType) {
        // Draws 1 to 6 of ten give rank 1 and 7 to 10 give rank 2.
        case EPayType::Coin: return DrawRank(1, 10) < 7 ? 1 : 2;
        case EPayType::Diamond:
            if (countdown == 0) return 4;
            return DrawRank(1, 10) < 9 ? 3 : 4;
        default: return 0;
    }
}

std::shared_ptr<ItemInfo> ReadPet(ItemRowReader& r, const ItemRowHead& head) {
    std::shared_ptr<ItemInfo> info = ItemSectionLoader::NewItem(head);
    auto pet = std::make_shared<PetCfg>();
    // CanBeSummoned looks at the pet record, so the kind of acquisition is copied from the row
    // head. Left at its default, Buy, every pet would be open to the random summon.
    pet->mGetType = head.getType;
    pet->mNeedFragment = head.needFragment;
    // Has to run before the maximum count is set, so that 1 is the value that stays.
    r.Common(*info, true);
    // A pet is held at most once, whatever the row says.
    info->mMaxCount = 1;
    r.Text("Prefab", pet->mPrefabPath);
    r.Text("ShowAction", pet->mShowAction);
    r.Text("BulletPrefab", pet->mBulletPrefabPath);
    r.UInt("Rank", pet->mRank);
    r.UInt("CpId", pet->mCpId);
    r.UInt("Cost_Coin", pet->mCost_Coin);
    r.UInt("Cost_Diamond", pet->mCost_Diamond);
    r.UInt("Power", pet->mPower);
    r.UInt("R_SkillType", pet->mR_SkillType);
    r.UInt("R_MaxLv", pet->mR_MaxLv);
    r.Text("SkillName", pet->mSkillName);
    r.Read("SkillDesc", [&](ConfigXml& x) {
        pet->mSkillDesc = x.GetData_String();
        pet->mSpeedDesc = CfgText::Get(x.GetAttrib_String("speed"));
    });
    r.Read("CpBuff", [&](ConfigXml& x) {
        pet->mCpBuffType = KivoUtility::ConvertHelper::StringToEnum(x.GetAttrib_String("type"), EPetBuffType::None);
        // Read before the text below, which is built from it: 0.2 becomes "20%".
        pet->mCpBuffParam = x.GetAttrib_Float("param");
        // The percentage is cut, not rounded: 0.157 shows "15%".
        int32_t percent = static_cast<int32_t>(pet->mCpBuffParam * 100.0f);
        pet->mCpBuffDesc = CfgText::Get(x.GetAttrib_String("desc"), std::to_string(percent) + "%");
    });
    r.Pair("Damage", pet->mDamageParam_Init, pet->mDamageParam_Inc);
    r.Pair("Speed", pet->mSpeedParam_Init, pet->mSpeedParam_Inc);
    r.Pair("SkillParam", pet->mSkillParam_Init, pet->mSkillParam_Inc);
    r.Pair("R_Damage", pet->mR_DamageParam_Init, pet->mR_DamageParam_Inc);
    r.Pair("R_Speed", pet->mR_SpeedParam_Init, pet->mR_SpeedParam_Inc);
    r.Pair("R_SkillParam", pet->mR_SkillParam_Init, pet->mR_SkillParam_Inc);
    r.Pair("UpLevel_Coin", pet->mUpLevel_Coin_Init, pet->mUpLevel_Coin_Inc);
    r.Pair("UpLevel_Kill", pet->mUpLevel_Kill_Init, pet->mUpLevel_Kill_Inc);
    info->petCfg = std::move(pet);
    return info;
}

}  // namespace

bool PetCfgCollector::LoadConfig(std::string_view configFilePath) {
    ItemSection section{kSection, kRow, "id", true};
    return ItemSectionLoader::Load(configFilePath, section, ReadPet, [this](ItemInfoPtr item) { return AddCfg(item); });
}

ItemInfoPtr PetCfgCollector::GetRandomByRank(EPayType payType) const {
    std::vector<ItemInfoPtr> pets = GetAllList();
    // Read once, so the check and every draw that follows work with the same countdown.
    uint32_t countdown = IPlayerArchive::Current().GetLvSPetRemainCnt();
    // The null test comes first because both the summon test and the rank comparisons dereference
    // petCfg.
    auto fits = [](const ItemInfoPtr& item) { return item->petCfg && CanBeSummoned(*item->petCfg); };
    bool any = false;
    for (const ItemInfoPtr& item : pets) any = any || (fits(item) && RankFitsPay(item->petCfg->mRank, payType, countdown));
    // Without an acceptable pet the draw below would never end.
    if (!any) return nullptr;
    while (true) {
        uint32_t wanted = WantedRank(payType, countdown);
        // The index is drawn over the whole list, so it can hit pets that cannot be summoned; the
        // test below rejects them and both draws are repeated.
        const ItemInfoPtr& pet =
            pets[static_cast<size_t>(KivoUtility::RandomHelper::NextInt(0, static_cast<int32_t>(pets.size())))];
        if (fits(pet) && pet->petCfg->mRank == wanted) return pet;
    }
}

void PetCfgCollector::SetRankRandom(RankRandom random) { RankDraw() = std::move(random); }
