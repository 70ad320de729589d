/*
 * Aims an object at the main camera through a static helper, which does nothing when either the
 * camera or the target is missing.
 */
#include "race/SceneBillBoard.h"

#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "race/CameraMgr.h"

void SceneBillBoard::FaceChaseCamera(engine::Transform* target) {
    engine::Transform* camera = CameraMgr::instance().mMainCameraTrans.Get();
    if (camera && target) target->LookAt(camera->Position(), camera->Up());
}

void SceneBillBoard::Update() { FaceChaseCamera(transform()); }

KIVO_REGISTER_COMPONENT(SceneBillBoard, "SceneBillBoard") {}
