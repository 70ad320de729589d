/*
 * Finds a ranking row's controls by name and fills them from plain values, so different row
 * components can share it. Bind must run before Fill, which skips a control whose handle is empty.
 */
#include "ui_race/EndlessRowFields.h"

#include "engine/core/Transform.h"
#include "foundation/Common.h"

namespace {

// Gives null for a null row as well as for a missing child, so Bind needs no checks of its own.
engine::GameObject* Child(engine::Transform* row, const char* name) {
    engine::Transform* child = row ? row->Find(name) : nullptr;
    return child ? child->gameObject() : nullptr;
}

engine::Text* ChildText(engine::Transform* row, const char* name) {
    engine::GameObject* go = Child(row, name);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void EndlessRowFields::Bind(engine::Transform* row) {
    mTxtRank = engine::Handle<engine::Text>(ChildText(row, "TxtRank"));
    mTxtName = engine::Handle<engine::Text>(ChildText(row, "TxtName"));
    mTxtScore = engine::Handle<engine::Text>(ChildText(row, "TxtScore"));
    mImgMe = engine::Handle<engine::GameObject>(Child(row, "ImgMe"));
    mTxtRank1 = engine::Handle<engine::GameObject>(Child(row, "ImgRank1"));
    mTxtRank2 = engine::Handle<engine::GameObject>(Child(row, "ImgRank2"));
    mTxtRank3 = engine::Handle<engine::GameObject>(Child(row, "ImgRank3"));
}

void EndlessRowFields::Fill(uint32_t ranking, const std::string& name, uint32_t score, const std::string& userId) {
    if (engine::Text* text = mTxtRank.Get()) text->SetText(std::to_string(ranking));
    if (engine::Text* text = mTxtName.Get()) text->SetText(name);
    if (engine::Text* text = mTxtScore.Get()) text->SetText(std::to_string(score));
    if (engine::GameObject* me = mImgMe.Get()) me->SetActive(KivoUtility::Common::GetIMEICode() == userId);
    // Each medal is set on or off at every fill, so a reused row keeps none from its last entry.
    // Ranking 2 matches at i = 1 and shows only the second medal; ranking 7 matches none and hides
    // all three.
    engine::GameObject* medals[] = {mTxtRank1.Get(), mTxtRank2.Get(), mTxtRank3.Get()};
    for (uint32_t i = 0; i < 3; ++i)
        if (medals[i]) medals[i]->SetActive(ranking == i + 1);
}
