/*
 * Turns queued input into handler calls on UI objects. Each input phase takes pointer events
 * first, then keys, then the acts queued by ActOn. State is kept per pointer id: Press stores the
 * targets for press, click and drag, Move starts a drag once the pointer has gone far enough, and
 * Release clears that state before it tells the targets. Keys and acts go through m_Focus, which a
 * press may move as well.
 */
#include "platform/ui/events/EventSystem.h"

#include "platform/device/Input.h"
#include "platform/scene/World.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/drawing/UiSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IInitializePotentialDragHandler.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "platform/ui/events/IScrollHandler.h"
#include "platform/ui/events/LiveHandlers.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

// The handler type is deduced from the method pointer, so &IDragHandler::OnDrag reaches the
// target's live IDragHandler components.
template <class Handler>
void Execute(const Handle<GameObject>& target, void (Handler::*method)(const PointerEventData&),
             const PointerEventData& eventData) {
    ForEachLiveHandler<Handler>(target, [&](Handler& handler) { (handler.*method)(eventData); });
}

} // namespace

// Covers destruction while still registered; after OnDisable has unregistered, the call does
// nothing.
EventSystem::~EventSystem() {
    Register(false);
}

void EventSystem::OnEnable() {
    Register(true);
}

// Presses and drags in progress end where they are, without a click, so that no control stays
// pressed and no drag waits for a release that will never be delivered.
void EventSystem::OnDisable() {
    Register(false);
    for (auto& [id, pointer] : m_Pointers) {
        // Cleared before Release copies the data for its handlers: the pointer up and the end of a
        // drag still go out, the click does not.
        pointer.data.eligibleForClick = false;
        // Passing the pointer's own position keeps Release from making a last Move. Pointers that
        // are not down return early there.
        Release(pointer, pointer.data.position);
    }
}

// The flag changes only together with the world's list of systems, so repeated calls are harmless.
// Without a current world neither changes.
void EventSystem::Register(bool registered) {
    World* world = World::Current();
    if (registered == m_Registered || !world)
        return;
    if (registered)
        world->AddSystem(*this);
    else
        world->RemoveSystem(*this);
    m_Registered = registered;
}

void EventSystem::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Input)
        return;
    for (const PointerEvent& event : Input::Current().TakeEvents()) {
        // A handler may switch the event system off; the rest of the queue is then dropped.
        if (!IsActiveAndEnabled())
            return;
        Deliver(event);
    }
    for (const KeyEvent& key : Input::Current().TakeKeys()) {
        if (!IsActiveAndEnabled())
            return;
        m_Focus.Deliver(key);
    }
    // The list is emptied before the loop, so an act queued by a handler meanwhile waits for the
    // next input phase, and the list being walked never grows.
    for (const ReaderAct& act : std::exchange(m_ReaderActs, {})) {
        if (!IsActiveAndEnabled())
            return;
        Deliver(act);
    }
}

void EventSystem::ActOn(GameObject& object, std::optional<KeyEvent> key) {
    m_ReaderActs.push_back({Handle<GameObject>(object), key});
}

void EventSystem::Deliver(const ReaderAct& act) {
    GameObject* object = act.object.Get();
    // Checked at delivery, not in ActOn: the handlers that ran since may have destroyed or hidden
    // the object.
    if (!object || !object->ActiveInHierarchy() || !KeyboardFocus::CanTakeFocus(*object))
        return;
    // The focus moves first because the key is delivered without naming a target. An act without a
    // key only moves the focus.
    m_Focus.Focus(object);
    if (act.key)
        m_Focus.Deliver(*act.key);
}

// A held pointer asks for frames even when no event is pending.
bool EventSystem::NeedsFrame() const {
    return Input::Current().HasPendingEvents() || !m_ReaderActs.empty() ||
           std::any_of(m_Pointers.begin(), m_Pointers.end(),
                       [](const auto& entry) { return entry.second.down; });
}

void EventSystem::Deliver(const PointerEvent& event) {
    PointerState& pointer = Pointer(event.pointerId);
    switch (event.type) {
    case PointerEvent::Type::Down:
        Press(pointer, event.position);
        break;
    case PointerEvent::Type::Move:
        Move(pointer, event.position);
        break;
    case PointerEvent::Type::Up:
        Release(pointer, event.position);
        break;
    case PointerEvent::Type::Wheel:
        Scroll(pointer, event.wheel);
        break;
    }
}

EventSystem::PointerState& EventSystem::Pointer(int pointerId) {
    const auto [entry, added] = m_Pointers.try_emplace(pointerId);
    // A new pointer starts at the mouse position, which gives its first delta a starting point and
    // a wheel event that comes before any move a place to raycast.
    if (added) {
        entry->second.data.pointerId = pointerId;
        entry->second.data.position = Input::mousePosition();
    }
    return entry->second;
}

// Needs a current world. Hits are ordered by canvas, front canvas first, and keep their
// raycaster's order within one. A canvas without a raycaster adds nothing.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> results;
    const UiSystem* ui = UiSystem::Find(*World::Current());
    if (!ui)
        return results;
    // Root canvases come back to front; the last one drawn is the first one asked.
    const std::vector<Canvas*> canvases = ui->RootCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (const GraphicRaycaster* raycaster = (*canvas)->GetComponent<GraphicRaycaster>()) {
            const auto hits = raycaster->Raycast(screenPoint);
            results.insert(results.end(), hits.begin(), hits.end());
        }
    return results;
}

RaycastResult EventSystem::FrontMost(Vector2 screenPoint) const {
    const auto results = RaycastAll(screenPoint);
    return results.empty() ? RaycastResult{} : results.front();
}

// The threshold grows with the canvas: 10 on a canvas scaled by 2 asks for 20 of pointer movement.
// Without a canvas the scale is 1.
float EventSystem::DragThresholdAt(const RaycastResult& hit) const {
    const Canvas* canvas = hit.module ? hit.module->GetComponent<Canvas>() : nullptr;
    return m_PixelDragThreshold * (canvas ? canvas->ScaleFactor() : 1.0f);
}

void EventSystem::Press(PointerState& pointer, Vector2 position) {
    // A second press without a release in between ends the first one where it is.
    if (pointer.down)
        Release(pointer, pointer.data.position);
    PointerEventData& data = pointer.data;
    data.delta = position - data.position;
    data.position = position;
    data.pressPosition = position;
    data.pointerCurrentRaycast = FrontMost(position);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    // The three targets are looked up separately and may be different objects, such as a button to
    // press inside a list to drag. BeginDrag and Release rely on them being kept apart.
    data.pointerPress = NearestHandler<IPointerDownHandler>(hit);
    data.pointerClick = NearestHandler<IPointerClickHandler>(hit);
    data.pointerDrag = NearestHandler<IDragHandler>(hit);
    data.eligibleForClick = true;
    data.dragging = false;
    // Set before any handler is called, so if one switches the event system off, OnDisable finds
    // this press and ends it.
    pointer.down = true;
    FocusPressed(hit);
    pointer.dragThreshold = DragThresholdAt(data.pointerCurrentRaycast);
    Execute(data.pointerPress, &IPointerDownHandler::OnPointerDown, data);
    Execute(data.pointerDrag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, data);
}

// A person who taps sees no ring; the keys, used next, go on from the control tapped. Nothing
// scrolls: the release must land where the press did.
void EventSystem::FocusPressed(GameObject* hit) {
    m_Focus.SetVisible(false);
    // Goes up from the object hit to the first one that can take focus. If there is none, the
    // focus stays where it was.
    for (Transform* node = hit ? &hit->GetTransform() : nullptr; node; node = node->Parent())
        if (KeyboardFocus::CanTakeFocus(node->GetGameObject())) {
            m_Focus.Focus(&node->GetGameObject(), KeyboardFocus::Reveal::StayPut);
            return;
        }
}

void EventSystem::Move(PointerState& pointer, Vector2 position) {
    PointerEventData& data = pointer.data;
    data.delta = position - data.position;
    data.position = position;
    // A pointer that is not down only has its position and delta updated; no raycast is made and
    // no handler is called.
    if (!pointer.down)
        return;
    data.pointerCurrentRaycast = FrontMost(position);
    if (!data.pointerDrag)
        return;
    if (!data.dragging) {
        // Measured from the press, not from the last event, so slow movement adds up. With a
        // threshold of 10, a press at (100, 100) and a move to (106, 108) gives exactly 10 and
        // starts the drag; (105, 105) gives about 7.1 and does not.
        if ((position - data.pressPosition).Magnitude() < pointer.dragThreshold)
            return;
        // The same event goes on to the first OnDrag below, so the begin is always sent before it.
        BeginDrag(pointer);
    } else if (data.delta == Vector2{}) {
        return;
    }
    Execute(data.pointerDrag, &IDragHandler::OnDrag, data);
}

void EventSystem::BeginDrag(PointerState& pointer) {
    PointerEventData& data = pointer.data;
    data.dragging = true;
    data.eligibleForClick = false;
    // A press target other than the drag target gets its pointer up now and is forgotten, so
    // Release does not send a second one. If both are the same object, its pointer up waits for
    // the release.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        Execute(data.pointerPress, &IPointerUpHandler::OnPointerUp, data);
        data.pointerPress = nullptr;
    }
    Execute(data.pointerDrag, &IBeginDragHandler::OnBeginDrag, data);
}

void EventSystem::Release(PointerState& pointer, Vector2 position) {
    // The release point counts as a move first, so a drag ends where the pointer was let go.
    if (position != pointer.data.position)
        Move(pointer, position);
    // Ends an up that had no press, and also the case where a drag handler called by the Move
    // above switched the system off, which has already released this pointer.
    if (!pointer.down)
        return;
    // The pointer is free before any handler runs: a handler that switches the event system
    // off, or presses anew, meets a settled state; the handlers share a copy of the release.
    PointerEventData& data = pointer.data;
    // Looked up again even if the pointer stood still, since the UI beneath it may have changed
    // since the press.
    data.pointerCurrentRaycast = FrontMost(position);
    const PointerEventData released = data;
    data.pointerPress = nullptr;
    data.pointerClick = nullptr;
    data.pointerDrag = nullptr;
    data.eligibleForClick = false;
    data.dragging = false;
    pointer.down = false;

    // Found before the pointer up handler runs, as that may move or hide what is under the
    // pointer.
    const GameObject* clickUnder =
        NearestHandler<IPointerClickHandler>(released.pointerCurrentRaycast.gameObject.Get());
    Execute(released.pointerPress, &IPointerUpHandler::OnPointerUp, released);
    // The click targets are compared, not the objects hit, so the press and the release may hit
    // different objects that share one click target.
    if (released.eligibleForClick && released.pointerClick && released.pointerClick == clickUnder)
        Execute(released.pointerClick, &IPointerClickHandler::OnPointerClick, released);
    // Comes last, after the pointer up. No click precedes it, because BeginDrag made the press
    // ineligible.
    if (released.dragging)
        Execute(released.pointerDrag, &IEndDragHandler::OnEndDrag, released);
}

void EventSystem::Scroll(PointerState& pointer, Vector2 wheel) {
    PointerEventData& data = pointer.data;
    data.scrollDelta = wheel;
    // The wheel acts at the pointer's last known position, whether or not it is down.
    data.pointerCurrentRaycast = FrontMost(data.position);
    Execute(Handle<GameObject>(NearestHandler<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get())),
            &IScrollHandler::OnScroll, data);
    // The data stays with the pointer, so without this reset later press and drag events would
    // still carry the old wheel movement.
    data.scrollDelta = {};
}

} // namespace Engine
