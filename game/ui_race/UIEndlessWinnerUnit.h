#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "ui_race/EndlessRowFields.h"

class WinnerInfoUnit;

/// One row of the endless winners, made from "UICell/UIWinnerUnit".
class UIEndlessWinnerUnit : public engine::Component {
public:
    /// A new row under the node (its local placement kept), its component returned; none without the template.
    static UIEndlessWinnerUnit* Create(engine::RectTransform* node);
    /// Rank, name, score, the "me" mark and the medal of the entry; nothing without one.
    void SetData(const WinnerInfoUnit* dataUnit);

    const EndlessRowFields& pFields() const { return mFields; }

protected:
    void Awake() override;

private:
    EndlessRowFields mFields;
};
