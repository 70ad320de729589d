/*
 * Makes a top-list row from its template and passes each entry's values to the EndlessRowFields
 * that Awake binds to the row's node.
 */
#include "ui_race/UIEndlessTopListUnit.h"

#include "engine/resources/Instantiate.h"
#include "net/messages/RankInfoUnit.h"

namespace {
constexpr const char* ROW_TEMPLATE = "UICell/UITopListUnit";
}

UIEndlessTopListUnit* UIEndlessTopListUnit::Create(engine::RectTransform* node) {
    engine::GameObject* row = engine::Instantiate(ROW_TEMPLATE, node ? node->gameObject() : nullptr, false);
    return row ? row->AddComponent<UIEndlessTopListUnit>() : nullptr;
}

// Binding has to come before SetData, or Fill meets empty handles.
void UIEndlessTopListUnit::Awake() { mFields.Bind(transform()); }

void UIEndlessTopListUnit::SetData(const RankInfoUnit* dataUnit) {
    if (!dataUnit) return;
    mFields.Fill(dataUnit->mRanking, dataUnit->GetName(), dataUnit->mScore, dataUnit->GetIMEI());
}
