/*
 * Makes a winner row from its template and passes each entry's values to the EndlessRowFields that
 * Awake binds to the row's node.
 */
#include "ui_race/UIEndlessWinnerUnit.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "net/messages/WinnerInfoUnit.h"

namespace {
constexpr const char* ROW_TEMPLATE = "UICell/UIWinnerUnit";
}

UIEndlessWinnerUnit* UIEndlessWinnerUnit::Create(engine::RectTransform* node) {
    engine::GameObject* row = engine::Instantiate(ROW_TEMPLATE, node ? node->gameObject() : nullptr, false);
    return row ? row->AddComponent<UIEndlessWinnerUnit>() : nullptr;
}

void UIEndlessWinnerUnit::Awake() { mFields.Bind(transform()); }

void UIEndlessWinnerUnit::SetData(const WinnerInfoUnit* dataUnit) {
    if (!dataUnit) return;
    // The last argument is the id that Fill compares with this device's code.
    mFields.Fill(dataUnit->mRanking, dataUnit->GetName(), dataUnit->mScore, dataUnit->GetIMEI());
}
