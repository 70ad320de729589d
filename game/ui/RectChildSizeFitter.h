#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

/// Copies one child's size delta onto its own rect every frame.
class RectChildSizeFitter : public engine::Component {
public:
    /// The own rect, fetched when missing.
    engine::RectTransform* pRectTransform();

    /// The child to follow; set in the template.
    engine::Handle<engine::RectTransform> m_ChildRect;

protected:
    void Awake() override { pRectTransform(); }
    void Update() override;

private:
    engine::RectTransform* m_RectTransform = nullptr;
};
