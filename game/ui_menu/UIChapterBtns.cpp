/*
 * Shows a chapter's missions on the numbered buttons of one cell. Create instantiates the template
 * under a node and Init binds its slots, which must happen before SetData fills them in list
 * order. SetData also keeps each mission under its slot's index, and SlotOf relies on that to turn
 * a clicked button back into a slot.
 */
#include "ui_menu/UIChapterBtns.h"

#include <string>

#include "app/GameConfig.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/MissionCfg.h"
#include "engine/core/Log.h"
#include "engine/resources/Instantiate.h"
#include "ui/UICellRegistry.h"

KIVO_REGISTER_CELL(UIChapterBtns, UIChapterBtns::TEMPLATE_PATH);

namespace {

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

// Each call instantiates another cell; one already under the node is not looked for.
UIChapterBtns* UIChapterBtns::Create(engine::RectTransform* node) {
    if (!node) return nullptr;
    engine::GameObject* go = engine::Instantiate(TEMPLATE_PATH, node->gameObject(), false);
    if (!go) return nullptr;
    auto* cell = go->AddComponent<UIChapterBtns>();
    cell->Init();
    return cell;
}

void UIChapterBtns::Init() {
    for (size_t i = 0; i < SLOT_COUNT; ++i) {
        // Node names count from 1 and slots from 0: slot 0 is "M1", and its second star is
        // "M1/Star/Star2".
        const std::string root = "M" + std::to_string(i + 1);
        Slot& slot = mSlots[i];
        engine::RectTransform* button = GetChildCtrl(root);
        slot.mBtnMission = engine::Handle<engine::GameObject>(button ? button->gameObject() : nullptr);
        slot.mImgNum = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>(root + "/MNum/ImgNum"));
        engine::RectTransform* boss = GetChildCtrl(root + "/MNum/ImgBoss");
        slot.mTxtBoss = engine::Handle<engine::GameObject>(boss ? boss->gameObject() : nullptr);
        engine::RectTransform* lock = GetChildCtrl(root + "/LockIcon");
        slot.mImgLockIcon = engine::Handle<engine::GameObject>(lock ? lock->gameObject() : nullptr);
        for (size_t s = 0; s < 3; ++s)
            slot.mImgStars[s] = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>(root + "/Star/Star" + std::to_string(s + 1)));
    }
}

// SLOT_COUNT means not found, so callers must test for it before using the result as an index. A
// slot without a mission never matches.
size_t UIChapterBtns::SlotOf(const engine::GameObject* button) const {
    if (!button) return SLOT_COUNT;
    for (size_t i = 0; i < SLOT_COUNT; ++i)
        if (mData[i] && mSlots[i].mBtnMission.Get() == button) return i;
    return SLOT_COUNT;
}

void UIChapterBtns::SetData(const std::vector<ItemInfoPtr>& missions) {
    size_t slotIndex = 0;
    for (const ItemInfoPtr& info : missions) {
        const MissionCfg* mission = info ? info->pMissionCfg().get() : nullptr;
        // Skipped entries use up no slot: an ordinary, an endless and an ordinary mission fill
        // slots 0 and 1.
        if (!mission || mission->pIsEndless()) continue;
        // Tested after the skip, so endless missions behind a full set cause no warning.
        if (slotIndex >= SLOT_COUNT) {
            engine::Log::Warning("mission map: chapter " + std::to_string(mChapterId) + " has more than ten missions");
            break;
        }
        // An id of 0 counts as not yet known. The first mission placed supplies it, and a nonzero
        // id is kept.
        if (mChapterId == 0) mChapterId = mission->pChapterID();
        Slot& slot = mSlots[slotIndex];
        mData[slotIndex] = info;
        ++slotIndex;
        SetShown(slot.mBtnMission.Get(), true);
        // The picture follows the mission's show id, which need not match the slot's position.
        const std::string number = NUMBER_SPRITE + std::to_string(mission->pMissionShowId());
        if (engine::Image* image = slot.mImgNum.Get()) image->SetSprite(number);
        SetShown(slot.mTxtBoss.Get(), mission->pIsBoss());
        SetShown(slot.mImgLockIcon.Get(), mission->pIsLock());
        // Without a record the stars stay as the last show left them.
        if (auto record = PlayerArchiveMgr::instance().GetMissionArchive(info->pItemId())) SetStars(slot, record->pStarCnt());
    }
}

void UIChapterBtns::SetStars(Slot& slot, uint32_t starCnt) {
    const std::string grey = GameConfig::MATERIAL_UI_GRAY()->ShaderName();
    // With starCnt 2, stars 0 and 1 get an empty material name and star 2 the grey shader. A count
    // above 3 simply leaves none grey.
    for (size_t s = 0; s < 3; ++s)
        if (engine::Image* star = slot.mImgStars[s].Get()) star->SetMaterial(s < starCnt ? std::string() : grey);
}
