/*
 * Turns the loaded scenes into one flat list of nodes by walking each scene's roots depth first, a
 * parent before its children. For each object that is active and not faded out, NodeFor picks the
 * role and the words, then Reader adds the bounds, the object and the focus. When NodeFor reports
 * that the object is read whole, the walk stops there and nothing below it becomes a node of its
 * own.
 */
#include "platform/ui/widgets/AccessibilityTree.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/LiveHandlers.h"
#include "platform/ui/widgets/AltText.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/IAccessible.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"

#include <algorithm>

namespace Engine {

namespace {

// Looks only at the text's own colour; the alpha of canvas groups is tested in Reader::Read, for
// the object being read.
bool Shows(const Text& text) {
    return text.IsActiveAndEnabled() && !text.GetText().empty() && text.GetColor().a > 0.0f;
}

// The words of a control: its texts that show, in order, one space between.
std::string ShownTexts(const GameObject& object) {
    std::string words;
    // Texts "Save", "" and "now" give "Save now": the empty one is skipped before its space is
    // added, so no double space appears.
    for (const Text* text : object.GetComponentsInChildren<Text>())
        if (Shows(*text))
            words += (words.empty() ? "" : " ") + text->GetText();
    return words;
}

template <class Component>
Component* Live(const GameObject& object) {
    // Takes the first entry if an object carries several of the type.
    const auto live = LiveHandlers<Component>(object);
    return live.empty() ? nullptr : live.front();
}

// The node the object stands for by itself, or none; `whole` tells that its subtree is read as
// part of it.
std::optional<AccessibleNode> NodeFor(const GameObject& object, bool& whole) {
    AccessibleNode node;
    whole = true;
    // The order of these tests matters: a component that describes itself wins over the widget
    // types, and toggles and buttons come before AltText so that a picture button stays a button.
    if (const IAccessible* described = Live<IAccessible>(object)) {
        described->Describe(node);
    } else if (const Toggle* toggle = Live<Toggle>(object)) {
        node.role = AccessibleNode::Role::Toggle;
        node.name = ShownTexts(object);
        node.checked = toggle->IsOn();
        node.enabled = toggle->IsInteractable();
    } else if (const Button* button = Live<Button>(object); button && button->InTabOrder()) {
        // A button outside the Tab order falls through to the tests below, and its children are
        // then read one by one unless it has an alternative text.
        node.role = AccessibleNode::Role::Button;
        // A button that is a picture (a banner) is named by its text alternative.
        const AltText* alternative = Live<AltText>(object);
        node.name = alternative ? alternative->Text() : ShownTexts(object);
        node.enabled = button->IsInteractable();
    } else if (const AltText* alternative = Live<AltText>(object)) {
        node.role = AccessibleNode::Role::Image;
        node.name = alternative->Text();
    } else if (const Text* text = Live<Text>(object); text && Shows(*text)) {
        node.role = AccessibleNode::Role::Text;
        node.name = text->GetText();
        // The name holds only this object's text, so its children still have to be read.
        whole = false;
    } else {
        whole = false;
        return std::nullopt;
    }
    return node;
}

class Reader {
public:
    explicit Reader(const World& world) {
        // Without an event system m_Focused stays null and no node is marked as focused.
        if (const auto* events = world.FindObjectOfType<EventSystem>())
            m_Focused = events->Focus().Focused();
    }

    void Read(GameObject& object) {
        // Returning here leaves out the whole subtree, not just this object.
        if (!object.ActiveInHierarchy() || CanvasGroup::EffectiveAlpha(object) <= 0.0f)
            return;
        bool whole = false;
        if (std::optional<AccessibleNode> node = NodeFor(object, whole)) {
            // An object without a RectTransform still gets its node, with default bounds.
            if (const RectTransform* rect = object.GetRectTransform())
                node->bounds = rect->WorldRect();
            node->object = &object;
            node->focused = &object == m_Focused;
            m_Nodes.push_back(std::move(*node));
        }
        if (whole)
            return;
        for (Transform* child : object.GetTransform().Children())
            Read(child->GetGameObject());
    }

    // Moves the list out, so a reader serves for one walk.
    std::vector<AccessibleNode> Take() { return std::move(m_Nodes); }

private:
    const GameObject* m_Focused = nullptr;
    std::vector<AccessibleNode> m_Nodes;
};

} // namespace

std::vector<AccessibleNode> AccessibilityTree::Build(const World& world) {
    Reader reader(world);
    for (const Scene* scene : world.LoadedScenes())
        for (GameObject* root : scene->RootGameObjects())
            reader.Read(*root);
    return reader.Take();
}

// The result points into `nodes` and holds only while that vector lives and is not changed.
const AccessibleNode* AccessibilityTree::NodeOf(const std::vector<AccessibleNode>& nodes,
                                                const GameObject& object) {
    const auto found = std::find_if(nodes.begin(), nodes.end(),
                                    [&](const AccessibleNode& node) { return node.object == &object; });
    return found == nodes.end() ? nullptr : &*found;
}

} // namespace Engine
