#include "ui/UIPageInterface.h"

#include "ui/SetPropertyUtility.h"

void UIPageInterface::pPageMode(EPageMode value) { SetPropertyUtility::SetStruct(mPageMode, value); }
void UIPageInterface::pPageStage(EPageStage value) { SetPropertyUtility::SetStruct(mPageStage, value); }
void UIPageInterface::pPageLayer(EPageLayer value) { SetPropertyUtility::SetStruct(mPageLayer, value); }
void UIPageInterface::pStatic(bool value) { SetPropertyUtility::SetStruct(mStatic, value); }
void UIPageInterface::pAlwaysOnTop(bool value) { SetPropertyUtility::SetStruct(mAlwaysOnTop, value); }
void UIPageInterface::pShowBring(EShowBring value) { SetPropertyUtility::SetStruct(mShowBring, value); }
void UIPageInterface::pPenetrate(EPenetrateType value) { SetPropertyUtility::SetStruct(mPenetrate, value); }
void UIPageInterface::pModal(bool value) { SetPropertyUtility::SetStruct(mModal, value); }
void UIPageInterface::pBackDark(BackDark value) { SetPropertyUtility::SetStruct(mBackDark, value); }
void UIPageInterface::pMask(bool value) { SetPropertyUtility::SetStruct(mMask, value); }
