#pragma once

#include "engine/core/Component.h"
#include "ui/BackDark.h"
#include "ui/PageEnums.h"

/// The settings a page asset carries on its root: where the page stands in the order of pages,
/// what showing it does to that order, whether clicks pass through it and the backdrop under it.
class UIPageInterface : public engine::Component {
public:
    EPageMode pPageMode() const { return mPageMode; }
    void pPageMode(EPageMode value);
    EPageStage pPageStage() const { return mPageStage; }
    void pPageStage(EPageStage value);
    EPageLayer pPageLayer() const { return mPageLayer; }
    void pPageLayer(EPageLayer value);
    bool pStatic() const { return mStatic; }
    void pStatic(bool value);
    bool pAlwaysOnTop() const { return mAlwaysOnTop; }
    void pAlwaysOnTop(bool value);
    EShowBring pShowBring() const { return mShowBring; }
    void pShowBring(EShowBring value);
    EPenetrateType pPenetrate() const { return mPenetrate; }
    void pPenetrate(EPenetrateType value);
    bool pModal() const { return mModal; }
    void pModal(bool value);
    BackDark pBackDark() const { return mBackDark; }
    void pBackDark(BackDark value);
    bool pMask() const { return mMask; }
    void pMask(bool value);

    /// The backdrop pair as two plain values, for the asset loader.
    float BackDarkAlpha() const;
    void BackDarkAlpha(float alpha);
    float BackDarkTime() const;
    void BackDarkTime(float time);

    EPageMode mPageMode = EPageMode::Camera2D;
    EPageStage mPageStage = EPageStage::Normal;
    EPageLayer mPageLayer = EPageLayer::Normal;
    bool mStatic = false;
    bool mAlwaysOnTop = false;
    EShowBring mShowBring = EShowBring::Top;
    EPenetrateType mPenetrate = EPenetrateType::No;
    bool mModal = false;
    BackDark mBackDark;
    bool mMask = false;

protected:
    bool WantsFrameCallbacks() const override { return false; }
};
