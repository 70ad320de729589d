#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"

/// A countdown in whole seconds before a race goes on, hidden once it runs out. Nothing opens it yet.
class UIPContinueReady : public UIPageCore {
public:
    /// Start the countdown at t seconds.
    void SetCountTime(float t);
    float pTimeToHide() const { return mTimeToHide; }
    engine::Text* pTxtCount() const { return mTxtCount.Get(); }

protected:
    void OnCreateChild() override;
    void OnTick(float deltaTime) override;

private:
    void ShowCount();

    engine::Handle<engine::Text> mTxtCount;
    float mTimeToHide = -1.0f;
};
