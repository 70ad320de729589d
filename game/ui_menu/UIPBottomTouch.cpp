/*
 * Turns horizontal drags on a full-screen page into rotation of the menu model. Showing and hiding
 * go through MenuStatePages, and the model comes from LogicMainMenu.
 */
#include "ui_menu/UIPBottomTouch.h"

#include "app/menu/LogicMainMenu.h"
#include "app/state/MenuStatePages.h"
#include "engine/math/Quaternion.h"
#include "ui/EventBeginDragListener.h"
#include "ui/EventDragListener.h"
#include "ui/EventEndDragListener.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"

KIVO_REGISTER_PAGE(UIPBottomTouch);

UIPBottomTouch* UIPBottomTouch::ShowTouchPage() {
    MenuStatePages::ShowTouchPage();
    return UISystem::instance().GetUIPage<UIPBottomTouch>();
}

void UIPBottomTouch::HideTouchPage() { MenuStatePages::HideTouchPage(); }

void UIPBottomTouch::OnCreateChild() {
    engine::GameObject* root = gameObject();
    // Begin and end need no work, because each drag event carries its own movement and no state is
    // kept between them.
    if (auto* begin = EventBeginDragListener::Get(root)) begin->onBeginDrag = [](engine::PointerEventData&, engine::GameObject*) {};
    if (auto* drag = EventDragListener::Get(root))
        drag->onDrag = [this](engine::PointerEventData& data, engine::GameObject*) { OnDrag(data); };
    if (auto* end = EventEndDragListener::Get(root)) end->onEndDrag = [](engine::PointerEventData&, engine::GameObject*) {};
}

void UIPBottomTouch::OnDrag(engine::PointerEventData& eventData) {
    engine::Transform* model = LogicMainMenu::instance().pRotaBase();
    if (!model) return;
    // Multiplying on the right turns the model about its own up axis. With speed 1, a move of 10
    // pixels to the right adds -10 degrees.
    model->SetRotation(model->Rotation() * engine::Quaternion::AngleAxis(-eventData.delta.x * m_Speed, engine::Vector3::Up()));
}
