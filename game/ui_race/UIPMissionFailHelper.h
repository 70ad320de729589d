#pragma once

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "ui/UIPageCore.h"

/// After a mission lost without a star: ways to a stronger race, to the vehicle, driver or skill screen.
class UIPMissionFailHelper : public UIPageCore {
public:
    /// The skill screen opens from this mission on.
    static constexpr uint32_t SKILL_FROM_MISSION = 11;
    static constexpr float LEAVE_BLOCK_SECONDS = 1.0f;
    static constexpr float STATE_BLOCK_SECONDS = 0.3f;

    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

    engine::GameObject* pBtnBack() const { return mBtn_back.Get(); }
    engine::GameObject* pBtn1() const { return mBtn1.Get(); }
    engine::GameObject* pBtn2() const { return mBtn2.Get(); }
    engine::GameObject* pBtn3() const { return mBtn3.Get(); }

protected:
    void OnCreateChild() override;

private:
    /// Leave the race for the state: the pages go at once, the state follows the two blocks.
    void GoTo(const std::string& state);
    static void OnBlockOPFinishToState(const std::any& userData);

    engine::Handle<engine::GameObject> mBtn_back, mBtn1, mBtn2, mBtn3;
};
