#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"
#include "ui_race/GuideDirType.h"

class UITweenPosition;

/// The newbie guide's overlay: the guide's talk bubble, and an arrow with a short tip that stands beside a
/// control of another page and bobs towards it. Every guide step gets a fresh one: it deletes itself when
/// it hides.
class UIPGuideNPC : public UIPageCore {
public:
    /// The overlay, created when missing and shown at once without animation.
    static UIPGuideNPC* Create();

    void ShowNPCTalk(const std::string& talk);
    /// At once with dontAnima, else by the bubble's animation backward.
    void HideNPCTalk(bool dontAnima);
    /// The arrow (and, for a tip that is not empty, the tip box) on the side dir of the target.
    void ShowArrow(engine::RectTransform* target, GuideDirType dir, const std::string& tipString);
    void HideArrow();
    /// Does nothing: the overlay takes no input of its own.
    void OnPointerClick(engine::PointerEventData& eventData);

    engine::RectTransform* pArrow() const { return m_Arrow.Get(); }
    engine::RectTransform* pArrowTextBg() const { return m_ArrowTextBg.Get(); }
    engine::RectTransform* pTalkContain() const { return mTalkContain.Get(); }

protected:
    void OnCreateChild() override;
    void OnHide() override;

private:
    engine::Handle<engine::RectTransform> m_ArrowTextBg, m_Arrow, mTalkContain;
    engine::Handle<engine::Text> m_TxtArrowTip, mTalkPlayer;
};
