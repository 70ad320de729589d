/*
 * Looks up the node's raycaster on demand and again whenever the handle reads empty.
 */
#include "ui/UIBlockBase.h"

engine::GraphicRaycaster* UIBlockBase::pGraphicRaycaster() {
    if (!mGraphicRaycaster.Get())
        mGraphicRaycaster = engine::Handle<engine::GraphicRaycaster>(GetComponent<engine::GraphicRaycaster>());
    return mGraphicRaycaster.Get();
}
