/*
 * Puts seventeen event interfaces on one component, pairing each handler with a public callback of
 * the matching data type. Owners obtain the component through the inherited static Get, which
 * returns the existing listener or adds one, and then assign the callbacks they want. The
 * interfaces are implemented whether or not a callback is set, so the object counts as a handler
 * even for events its owner ignores.
 */
#pragma once

#include "ui/EventListener.h"

/// Forwards every event kind of the event system to one callback each.
class EventTriggerListener : public EventListener<EventTriggerListener>,
                              public engine::IPointerEnterHandler,
                              public engine::IPointerExitHandler,
                              public engine::IDragHandler,
                              public engine::IDropHandler,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerClickHandler,
                              public engine::ISelectHandler,
                              public engine::IDeselectHandler,
                              public engine::IScrollHandler,
                              public engine::IMoveHandler,
                              public engine::IUpdateSelectedHandler,
                              public engine::IInitializePotentialDragHandler,
                              public engine::IBeginDragHandler,
                              public engine::IEndDragHandler,
                              public engine::ISubmitHandler,
                              public engine::ICancelHandler {
public:
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnDrop(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    // Unlike the other handlers, this one can drop its event although a callback is set.
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnSelect(engine::BaseEventData& data) override;
    void OnDeselect(engine::BaseEventData& data) override;
    void OnScroll(engine::PointerEventData& data) override;
    void OnMove(engine::AxisEventData& data) override;
    void OnUpdateSelected(engine::BaseEventData& data) override;
    void OnInitializePotentialDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnSubmit(engine::BaseEventData& data) override;
    void OnCancel(engine::BaseEventData& data) override;

    // Each callback is a single slot that starts empty: assigning a second function replaces the
    // first, so two owners of the same object must not both claim one event.
    VoidPointerDelegate onPointerEnter;
    VoidPointerDelegate onPointerExit;
    VoidPointerDelegate onDrag;
    VoidPointerDelegate onDrop;
    VoidPointerDelegate onPointerDown;
    VoidPointerDelegate onPointerUp;
    VoidPointerDelegate onPointerClick;
    // Selection, submit and cancel callbacks receive only the base event data, so a function
    // written for pointer data cannot be assigned to them.
    VoidBaseDelegate onSelect;
    VoidBaseDelegate onDeselect;
    VoidPointerDelegate onScroll;
    // The one callback that takes axis data.
    VoidAxisDelegate onMove;
    VoidBaseDelegate onUpdateSelected;
    // Separate from onBeginDrag: setting one does not make the other fire.
    VoidPointerDelegate onInitializePotentialDrag;
    VoidPointerDelegate onBeginDrag;
    VoidPointerDelegate onEndDrag;
    VoidBaseDelegate onSubmit;
    VoidBaseDelegate onCancel;
};
