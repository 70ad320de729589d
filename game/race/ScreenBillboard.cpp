/*
 * Reuses the static helper of SceneBillBoard each update, so both components follow one facing
 * rule.
 */
#include "race/ScreenBillboard.h"

#include "engine/resources/ComponentRegistry.h"
#include "race/SceneBillBoard.h"

void ScreenBillboard::Update() { SceneBillBoard::FaceChaseCamera(transform()); }

KIVO_REGISTER_COMPONENT(ScreenBillboard, "ScreenBillboard") {}
