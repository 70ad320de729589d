/*
 * Turns the end of a drag into a target position for the scroll rect and glides there. OnBeginDrag
 * keeps the start position, OnEndDrag picks an item with LocateIndex and works out the position
 * that centres it, and Update moves there at an even pace over m_Time. Awake looks for the
 * ScrollRect on the same object; without one nothing moves.
 */
#include "ui/ScrollViewAutoLocate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"

namespace {
// The normalised position that moves the content by offset along one axis; with nothing hidden on that
// axis the position stays.
float Shifted(float current, float offset, float contentSize, float viewSize) {
    float hidden = contentSize - viewSize;
    if (std::fabs(hidden) < 1e-4f) return current;
    // Moving content right lowers the normalised position. With 1000 of content in a view of 200,
    // 800 is hidden, so an offset of -200 from 0.25 gives 0.5. The clamp stops the list at its
    // ends, even if the item is not centred then.
    return std::clamp(current - offset / hidden, 0.0f, 1.0f);
}
}  // namespace

engine::Vector3 ScrollViewAutoLocate::GetWidgetWorldPoint(engine::RectTransform* target) {
    engine::Rect r = target->GetRect();
    engine::Vector2 pivot = target->Pivot();
    // The local position is the pivot's, so the way to the centre is added: pivot (0, 1) on a 100
    // x 40 rect gives +50, -20.
    engine::Vector3 local = target->LocalPosition() +
                            engine::Vector3{(0.5f - pivot.x) * r.width, (0.5f - pivot.y) * r.height, 0.0f};
    engine::Transform* parent = target->Parent();
    return parent ? parent->TransformPoint(local) : local;
}

engine::Vector3 ScrollViewAutoLocate::GetWorldPointInWidget(engine::RectTransform* target, engine::Vector3 worldPoint) {
    return target->InverseTransformPoint(worldPoint);
}

int32_t ScrollViewAutoLocate::LocateIndex(float beginPos, float pos, int32_t count, float reaction) {
    // With 5 items and a reaction of 0.3, a drag from 0.25 to 0.35 gives 1.4 + 0.3 and lands on
    // index 2; one to 0.15 gives 0.6 - 0.3 and lands on 0.
    float index = pos * static_cast<float>(count - 1) + (beginPos < pos ? reaction : -reaction);
    int32_t rounded = static_cast<int32_t>(std::rint(index));
    return std::clamp(rounded, 0, std::max(count - 1, 0));
}

void ScrollViewAutoLocate::Awake() {
    m_ScrollRect = engine::Handle<engine::ScrollRect>(GetComponent<engine::ScrollRect>());
}

bool ScrollViewAutoLocate::ScrollsHorizontally() const { return m_ScrollRect && m_ScrollRect->Horizontal(); }

float ScrollViewAutoLocate::AxisPosition() const {
    // Callers check m_ScrollRect first.
    engine::Vector2 p = m_ScrollRect->NormalizedPosition();
    return ScrollsHorizontally() ? p.x : p.y;
}

void ScrollViewAutoLocate::OnBeginDrag(engine::PointerEventData&) {
    if (m_ScrollRect) m_BeginDragPos = AxisPosition();
}

void ScrollViewAutoLocate::OnEndDrag(engine::PointerEventData&) {
    engine::ScrollRect* scroll = m_ScrollRect.Get();
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    if (!content || !viewport || content->ChildCount() == 0) return;
    int32_t count = static_cast<int32_t>(content->ChildCount());
    int32_t index = LocateIndex(m_BeginDragPos, AxisPosition(), count, m_Reaction);
    auto* target = dynamic_cast<engine::RectTransform*>(content->GetChild(static_cast<size_t>(index)));
    if (!target) return;

    engine::Transform* own = transform();
    // Both centres go into the scroll view's own space, so their distance does not depend on where
    // the view stands or how it is scaled in the world.
    engine::Vector3 targetCentre = own->InverseTransformPoint(GetWidgetWorldPoint(target));
    engine::Vector3 viewCentre = own->InverseTransformPoint(GetWidgetWorldPoint(viewport));
    engine::Vector2 current = scroll->NormalizedPosition();
    engine::Rect contentRect = content->GetRect();
    engine::Rect viewRect = viewport->GetRect();
    engine::Vector2 end{Shifted(current.x, viewCentre.x - targetCentre.x, contentRect.width, viewRect.width),
                        Shifted(current.y, viewCentre.y - targetCentre.y, contentRect.height, viewRect.height)};
    if (m_Time <= 0.0f) {
        scroll->SetNormalizedPosition(end);
        m_Moving = false;
    } else {
        m_FromPos = current;
        m_ToPos = end;
        m_MovingTime = 0.0f;
        m_Moving = true;
    }
    // Called when the target is chosen, before a timed move has arrived.
    if (onLocate) onLocate(target);
}

void ScrollViewAutoLocate::Update() {
    if (!m_Moving) return;
    engine::ScrollRect* scroll = m_ScrollRect.Get();
    if (!scroll) {
        m_Moving = false;
        return;
    }
    m_MovingTime += engine::Time::DeltaTime();
    if (m_MovingTime >= m_Time) {
        // Cut to m_Time so the last step lands exactly on m_ToPos.
        m_MovingTime = m_Time;
        m_Moving = false;
    }
    float c = std::clamp(m_MovingTime / m_Time, 0.0f, 1.0f);
    scroll->SetNormalizedPosition(m_FromPos + (m_ToPos - m_FromPos) * c);
}

KIVO_REGISTER_COMPONENT(ScrollViewAutoLocate, "ScrollViewAutoLocate") {
    type.Field("m_Reaction", &ScrollViewAutoLocate::m_Reaction).Field("m_Time", &ScrollViewAutoLocate::m_Time);
}
