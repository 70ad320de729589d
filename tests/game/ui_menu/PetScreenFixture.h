#pragma once

// The pet screen's tests: the pet and result pages over the menu scene, a fixed rank draw, pets owned at a
// level, the float tips read back, and the pet state's Back and return buttons reaching the real pet logic.

#include <string>
#include <vector>

#include "MenuFrameTestEnv.h"
#include "data/ItemSystem.h"
#include "data/archive/ItemArchiveInfo.h"
#include "data/config/PetCfg.h"
#include "data/config/PetCfgCollector.h"
#include "foundation/TimeHelper.h"
#include "meta/LogicPet.h"
#include "meta/MetaTips.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPSysFloatTips.h"
#include "ui_menu/UIPGetPet.h"
#include "ui_menu/UIPGetPetIng.h"
#include "ui_menu/UIPMainTop.h"
#include "ui_menu/UIPPet.h"
#include "ui_menu/UIPetButton.h"

namespace menu_frame_test {

class PetScreenTest : public MenuFrameTest {
protected:
    void SetUp() override {
        MenuFrameTest::SetUp();
        LogicPet::instance() = LogicPet();
        MetaHooks& hooks = MetaHooks::Current();
        hooks.mLogicPetReturn = [] { LogicPet::instance().Return(); };
        DrawRank(1);
        if (withMainObj) main = BackKeyMainObj();
        GameStateMgr::instance().ChangeToGameState("GSPet");
        Frame();
    }
    void TearDown() override {
        PetCfgCollector::SetRankRandom(nullptr);
        MenuFrameTest::TearDown();
    }

    /// Every rank draw gives this number (below 7: a rank-1 coin pet; below 9: a rank-3 diamond pet).
    static void DrawRank(int32_t value) {
        PetCfgCollector::SetRankRandom([value](int32_t, int32_t) { return value; });
    }
    static void SetCount(uint32_t itemId, uint32_t count) {
        uint32_t now = 0;
        if (auto record = Archive().GetItemArchiveInfo(itemId)) now = record->mCount;
        if (count != now) Archive().UpdateItem(itemId, static_cast<int32_t>(count) - static_cast<int32_t>(now), false);
    }
    /// The pet owned at that level.
    static void Own(uint32_t petId, uint32_t level) {
        if (!Archive().GetItemArchiveInfo(petId)) Archive().UpdateItem(petId, 1, false);
        Archive().GetItemArchiveInfo(petId)->mCharacterLevel = level;
    }
    /// The shipped row, changed for one test (the tables are read again for the next).
    static PetCfg& Row(uint32_t petId) { return const_cast<PetCfg&>(*Item(petId)->petCfg); }
    static uint32_t Level(uint32_t petId) {
        auto record = Archive().GetItemArchiveInfo(petId);
        return record ? record->mCharacterLevel : 0;
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : UISystem::pFloatTips().pFloatTipsList())
            if (tip && tip->pPage()) texts.push_back(tip->pPage()->pTxtContent()->GetText());
        UISystem::pFloatTips().PopAllTips();
        return texts;
    }
    UIPPet* OpenPets() {
        auto* page = Open<UIPPet>();
        Frame();
        return page;
    }
    static UIPetButton* Cell(UIPPet* page, uint32_t petId) {
        for (UIPetButton* cell : page->pPetBtnList())
            if (cell->pData && cell->pData->mItemId == petId) return cell;
        return nullptr;
    }
    static UIPGetPet* Result() {
        auto* page = UISystem::instance().GetUIPage<UIPGetPet>();
        return page && page->pVisible() ? page : nullptr;
    }
    static bool Waiting() {
        auto* page = UISystem::instance().GetUIPage<UIPGetPetIng>();
        return page && page->pVisible();
    }
    /// Through the summon's wait to its result.
    void FinishWait() { Run(3.1f); }
    bool DoNotEscape() const { return main->pDoNotEscape(); }

    /// A main object for the Back key and its do-not-escape flag.
    bool withMainObj = true;
    MainObj* main = nullptr;
};

}  // namespace menu_frame_test
