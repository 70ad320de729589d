#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/ItemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIComponent.h"

/// One chapter cell of the mission map: ten mission buttons, each with its number, a boss mark, a lock
/// and up to three stars.
class UIChapterBtns : public UIComponent {
public:
    static constexpr const char* TEMPLATE_PATH = "UICell/ChapterBtns";
    static constexpr size_t SLOT_COUNT = 10;
    static constexpr const char* NUMBER_SPRITE = "shuzi";

    /// A new cell from its template under the node (local placement), bound; none without a node or template.
    static UIChapterBtns* Create(engine::RectTransform* node);
    /// Find the ten slots' controls.
    void Init();
    /// Fill the slots from the chapter's missions (at most ten, endless ones skipped).
    void SetData(const std::vector<ItemInfoPtr>& missions);

    /// The slot's button, none when the template lacks it.
    engine::GameObject* pBtnMission(size_t slot) const { return slot < SLOT_COUNT ? mSlots[slot].mBtnMission.Get() : nullptr; }
    /// The slot's mission, none for an empty slot.
    const ItemInfoPtr& pData(size_t slot) const { return mData[slot < SLOT_COUNT ? slot : 0]; }
    uint32_t pChapterId() const { return mChapterId; }
    /// The slot of a button; SLOT_COUNT when it is none of them.
    size_t SlotOf(const engine::GameObject* button) const;

    engine::Image* pImgStar(size_t slot, size_t star) const { return mSlots[slot].mImgStars[star].Get(); }
    engine::GameObject* pLockIcon(size_t slot) const { return mSlots[slot].mImgLockIcon.Get(); }
    engine::GameObject* pBossMark(size_t slot) const { return mSlots[slot].mTxtBoss.Get(); }
    engine::Image* pImgNum(size_t slot) const { return mSlots[slot].mImgNum.Get(); }

private:
    struct Slot {
        engine::Handle<engine::GameObject> mBtnMission;
        engine::Handle<engine::Image> mImgNum;
        engine::Handle<engine::GameObject> mTxtBoss;
        engine::Handle<engine::GameObject> mImgLockIcon;
        std::array<engine::Handle<engine::Image>, 3> mImgStars;
    };
    /// Stars 0 to 3: that many normal, the rest grey.
    void SetStars(Slot& slot, uint32_t starCnt);

    std::array<Slot, SLOT_COUNT> mSlots;
    std::array<ItemInfoPtr, SLOT_COUNT> mData;
    uint32_t mChapterId = 0;
};
