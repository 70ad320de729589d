#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

/// Snaps a list to the nearest item when a drag ends, biased in the drag's direction, and reports the
/// item it settles on. Sits on the scroll view's object.
class ScrollViewAutoLocate : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    /// The world position of the rect's centre.
    static engine::Vector3 GetWidgetWorldPoint(engine::RectTransform* target);
    /// A world point in the rect's local space.
    static engine::Vector3 GetWorldPointInWidget(engine::RectTransform* target, engine::Vector3 worldPoint);
    /// The item a drag from beginPos ending at pos snaps to among count items (halves go to the even one).
    static int32_t LocateIndex(float beginPos, float pos, int32_t count, float reaction);

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    bool pMoving() const { return m_Moving; }

    /// Bias, in items, added in the drag's direction before rounding.
    float m_Reaction = 0.3f;
    /// Duration of the snap in seconds; 0 or less snaps at once.
    float m_Time = 0.2f;
    engine::Handle<engine::ScrollRect> m_ScrollRect;
    /// Told the item the list snaps to.
    std::function<void(engine::RectTransform*)> onLocate;

protected:
    void Awake() override;
    void Update() override;

private:
    bool ScrollsHorizontally() const;
    float AxisPosition() const;

    float m_BeginDragPos = 0.0f;
    bool m_Moving = false;
    float m_MovingTime = 0.0f;
    engine::Vector2 m_FromPos;
    engine::Vector2 m_ToPos;
};
