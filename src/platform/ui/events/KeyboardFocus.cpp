/*
 * Routes each key through a fixed chain that stops at the first taker: handlers from the focused
 * object upward, then nearby scroll views, then the built-in Tab, submit and back actions. Tab and
 * back work on a fresh walk of the active hierarchy rather than a stored list, so objects that
 * appear, hide or move need no registration here. The state kept between keys is the handle to the
 * focused object and the flag that shows it.
 */
#include "platform/ui/events/KeyboardFocus.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/events/FocusScope.h"
#include "platform/ui/events/ICancelHandler.h"
#include "platform/ui/events/IFocusWithinHandler.h"
#include "platform/ui/events/IFocusable.h"
#include "platform/ui/events/IKeyHandler.h"
#include "platform/ui/events/IScrollHandler.h"
#include "platform/ui/events/ISubmitHandler.h"
#include "platform/ui/events/LiveHandlers.h"

#include <algorithm>

namespace Engine {

namespace {

// Goes through live handlers, so an object already switched off is not told that it lost the
// focus.
void TellFocus(GameObject* object, bool focused) {
    ForEachLiveHandler<IFocusable>(Handle<GameObject>(object),
                                   [&](IFocusable& focusable) { focusable.OnFocusChanged(focused); });
}

} // namespace

// The flag alone is not enough: the focused object may be gone or inactive. The flag survives a
// deactivation, so the focus shows again once the object is active again.
bool KeyboardFocus::Visible() const {
    const GameObject* focused = Focused();
    return m_Visible && focused && focused->ActiveInHierarchy();
}

// What a canvas group lets pointers pass through (a page on its way out) takes no keys either.
bool KeyboardFocus::CanTakeFocus(const GameObject& object) {
    if (!CanvasGroup::EffectiveBlocksRaycasts(object))
        return false;
    const auto focusables = LiveHandlers<IFocusable>(object);
    // An object with no live focusable gives false here, as any_of does on an empty list.
    return std::any_of(focusables.begin(), focusables.end(),
                       [](const IFocusable* focusable) { return focusable->CanTakeFocus(); });
}

// Does not ask CanTakeFocus; Move and FocusFirstIn check before they call. Focusing the object
// that already has the focus does nothing, not even a reveal.
void KeyboardFocus::Focus(GameObject* object, Reveal reveal) {
    GameObject* previous = Focused();
    if (previous == object)
        return;
    // Set before anyone is told, so a handler that asks for the focus during the calls below
    // already sees the new object.
    m_Focused = object;
    TellFocus(previous, false);
    if (!object)
        return;
    TellFocus(object, true);
    if (reveal == Reveal::StayPut)
        return;
    for (Transform* node = object->GetTransform().Parent(); node; node = node->Parent())
        ForEachLiveHandler<IFocusWithinHandler>(
            Handle<GameObject>(&node->GetGameObject()),
            [&](IFocusWithinHandler& handler) { handler.OnDescendantFocused(*object); });
}

bool KeyboardFocus::FocusFirstIn(const GameObject& root, Reveal reveal) {
    for (GameObject* object : Order())
        if (object->GetTransform().IsChildOf(root.GetTransform())) {
            Focus(object, reveal);
            return true;
        }
    return false;
}

// Walks with an explicit stack. Roots A and B, where A has children C and D, come out as A, C, D,
// B.
std::vector<GameObject*> KeyboardFocus::ActiveObjects() {
    std::vector<GameObject*> objects;
    const World* world = World::Current();
    if (!world)
        return objects;
    std::vector<GameObject*> pending;
    for (const Scene* scene : world->LoadedScenes()) {
        const auto& roots = scene->RootGameObjects();
        // Pushed in reverse because the stack pops from the back, so the first root is visited
        // first; the children below likewise.
        pending.assign(roots.rbegin(), roots.rend());
        while (!pending.empty()) {
            GameObject& object = *pending.back();
            pending.pop_back();
            // Skipping before the children are pushed drops the whole subtree.
            if (!object.ActiveInHierarchy())
                continue;
            objects.push_back(&object);
            const auto& children = object.GetTransform().Children();
            for (auto child = children.rbegin(); child != children.rend(); ++child)
                pending.push_back(&(*child)->GetGameObject());
        }
    }
    return objects;
}

std::vector<GameObject*> KeyboardFocus::Order() {
    std::vector<GameObject*> order = ActiveObjects();
    std::erase_if(order, [](const GameObject* object) { return !CanTakeFocus(*object); });
    return order;
}

void KeyboardFocus::Deliver(const KeyEvent& event) {
    m_Visible = true;
    if (OfferToKeyHandlers(event))
        return;
    // Reached with no focus too, so Tab can enter the page and back still works.
    if (event.key == Key::Tab)
        Move(event.shift ? -1 : 1);
    else if (event.IsSubmit())
        Submit();
    else if (event.IsBack())
        Cancel();
}

bool KeyboardFocus::OfferToKeyHandlers(const KeyEvent& event) {
    GameObject* focused = Focused();
    if (!focused || !focused->ActiveInHierarchy())
        return false;
    for (Transform* node = &focused->GetTransform(); node; node = node->Parent())
        for (IKeyHandler* handler : LiveHandlers<IKeyHandler>(node->GetGameObject()))
            if (handler->OnKey(event))
                return true;
    return OfferToNearbyScrollViews(*focused, event);
}

// A footer button has no scroll view above it, yet the arrows should still scroll its page: the
// scroll views below the focused object's nearest ancestor that has any are asked, in order.
bool KeyboardFocus::OfferToNearbyScrollViews(const GameObject& focused, const KeyEvent& event) {
    const std::vector<GameObject*> objects = ActiveObjects();
    for (const Transform* ancestor = focused.GetTransform().Parent(); ancestor;
         ancestor = ancestor->Parent()) {
        bool found = false;
        for (GameObject* object : objects) {
            if (!object->GetTransform().IsChildOf(*ancestor))
                continue;
            for (IKeyHandler* handler : LiveHandlers<IKeyHandler>(*object)) {
                // A key handler that also takes the wheel counts as a scroll view; others below
                // the ancestor are passed over.
                if (!dynamic_cast<IScrollHandler*>(handler))
                    continue;
                found = true;
                if (handler->OnKey(event))
                    return true;
            }
        }
        // The nearest ancestor with scroll views settles it, even if they all declined, so a key
        // never scrolls a more distant part of the page.
        if (found)
            return false;
    }
    return false;
}

// From the focused object's place among all active objects, so that a control that has just
// become unable to take focus (a toggle locked by the one before) still counts as the start.
void KeyboardFocus::Move(int direction) {
    std::vector<GameObject*> objects = ActiveObjects();
    if (const GameObject* scope = NearestHandler<FocusScope>(Focused()))
        std::erase_if(objects, [&](const GameObject* object) {
            return !object->GetTransform().IsChildOf(scope->GetTransform());
        });
    const auto count = static_cast<long>(objects.size());
    if (count == 0)
        return;
    const auto at = std::find(objects.begin(), objects.end(), Focused());
    // With the focus not in the list, start just outside it: forward from -1 lands on 0, backward
    // from count lands on the last.
    long index = at == objects.end() ? (direction > 0 ? -1 : count) : at - objects.begin();
    for (long step = 0; step < count; ++step) {
        // Adding count keeps the remainder from going negative: with 5 objects, back from 0 gives
        // (-1 + 5) % 5 = 4, and forward from 4 gives 0. After count steps every object has been
        // tried once, and if none can take focus it stays where it was.
        index = ((index + direction) % count + count) % count;
        if (CanTakeFocus(*objects[static_cast<std::size_t>(index)])) {
            Focus(objects[static_cast<std::size_t>(index)]);
            return;
        }
    }
}

void KeyboardFocus::Submit() {
    GameObject* focused = Focused();
    if (focused && focused->ActiveInHierarchy())
        ForEachLiveHandler<ISubmitHandler>(Handle<GameObject>(focused),
                                           [](ISubmitHandler& handler) { handler.OnSubmit(); });
}

// Independent of the focus. The reversed walk asks children before their parent and later siblings
// before earlier ones: A, C, D, B is asked as B, D, C, A.
void KeyboardFocus::Cancel() {
    const std::vector<GameObject*> objects = ActiveObjects();
    for (auto object = objects.rbegin(); object != objects.rend(); ++object)
        for (ICancelHandler* handler : LiveHandlers<ICancelHandler>(**object))
            if (handler->OnCancel())
                return;
}

} // namespace Engine
