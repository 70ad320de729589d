#pragma once

#include "ui/UIComponent.h"
#include "ui_race/EndlessRowFields.h"

class RankInfoUnit;

/// One row of the endless top list, made from "UICell/UITopListUnit".
class UIEndlessTopListUnit : public UIComponent {
public:
    /// A new row under the node (its local placement kept), its component returned; none without the template.
    static UIEndlessTopListUnit* Create(engine::RectTransform* node);
    /// Rank, name, score, the "me" mark and the medal of the entry; nothing without one.
    void SetData(const RankInfoUnit* dataUnit);

    const EndlessRowFields& pFields() const { return mFields; }

protected:
    void Awake() override;

private:
    EndlessRowFields mFields;
};
