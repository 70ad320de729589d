#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "ui/UIPageCore.h"

/// The main menu's bottom bar: GO to the mission map and the vehicle, hero, pet, skill and endless screens,
/// with lock marks by the missions cleared, red points for screens never visited and the best-partner hint.
class UIPMainBottom : public UIPageCore {
public:
    /// The missions that open the pets and the skills with the endless mode.
    static constexpr uint32_t PET_UNLOCK_MISSION = 6;
    static constexpr uint32_t SKILL_UNLOCK_MISSION = 11;
    /// The bool switch of the endless button.
    static constexpr int32_t SHOW_ENDLESS_BUTTON = 3;

    /// The unlock rules: lock marks, red points, the endless unlock mark and the buttons shown.
    void CheckButton();
    /// The two icons of the best partners, and the hint shown.
    void ShowBestCp(const std::string& petIcon, const std::string& heroIcon);
    void HideBestCp();
    /// Skill, pet and endless: a shown lock mark goes, and the button's red point comes.
    void UnlockSkillPetEndless();
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

    engine::GameObject* pBtnGO() const { return mBtnGO.Get(); }
    engine::GameObject* pBtnWeapon() const { return mBtnWeapon.Get(); }
    engine::GameObject* pBtnHero() const { return mBtnHero.Get(); }
    engine::GameObject* pBtnPet() const { return mBtnPet.Get(); }
    engine::GameObject* pBtnSkill() const { return mBtnSkill.Get(); }
    engine::GameObject* pBtnChallenge() const { return mBtnEndless.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;

private:
    /// A locked screen opens its unlock tip; an open one is jumped to, its first visit stored.
    void ClickLockable(engine::GameObject* lock, void (*jump)(), uint32_t (*visited)(), void (*markVisited)(),
                       const char* tipKey);

    engine::Handle<engine::GameObject> mBtnGO, mBtnWeapon, mBtnHero, mBtnPet, mBtnSkill, mBtnEndless;
    engine::Handle<engine::GameObject> mBtnPetRedPoint, mBtnSkillRedPoint, mBtnEndlessRedPoint;
    engine::Handle<engine::GameObject> mLockWeapon, mLockHero, mLockPet, mLockSkill, mLockEndless;
    engine::Handle<engine::GameObject> mBestCp;
    engine::Handle<engine::Image> mImgPet, mImgHero;
};
