/*
 * Checks the list of nodes that assistive technology reads from a scene, and the focus ring that
 * shows where the keyboard is. The fixture builds one page that mixes things to be read with
 * things to be left out, and the tests build the tree from it directly or let frames publish it to
 * a bridge. Expected counts, names and rectangles all come from that page, so a change to the
 * fixture's constructor changes them too.
 */
#include "platform/ui/widgets/AccessibilityTree.h"

#include "PointerScene.h"
#include "platform/ui/drawing/CanvasGroup.h"
#include "platform/ui/widgets/Accessibility.h"
#include "platform/ui/widgets/AltText.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/FocusRing.h"
#include "platform/ui/widgets/IAccessible.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"

#include <gmock/gmock.h>

namespace {

using Engine::AccessibleNode;
using Engine::GameObject;
using testing::ElementsAre;

// A control the tree has no built-in knowledge of: being a Behaviour lets it be attached to an
// object, and IAccessible lets it fill in its own node.
class Gauge : public Engine::Behaviour, public Engine::IAccessible {
public:
    void Describe(AccessibleNode& node) const override {
        node.role = AccessibleNode::Role::Slider;
        node.name = "CASAL";
        node.value = "57.3%";
        node.percent = 57.3f;
    }
};

// What a page shows: a title, a button with its label, a locked one, a toggle, a picture with
// words and one without, a slider of its own, texts that do not show, and a faded-out group.
class Tree : public Testing::PointerScene {
protected:
    Tree() {
        Label(*canvasObject, "Title", "Escolha cinco");
        next = &Box("Next", {100, 100, 300, 100}).AddComponent<Engine::Button>();
        Label(next->GetGameObject(), "Label", "Continuar");
        Engine::Button& locked = Box("Locked", {500, 100, 300, 100}).AddComponent<Engine::Button>();
        Label(locked.GetGameObject(), "Label", "Voltar");
        locked.SetInteractable(false);
        Engine::Toggle& toggle = Box("Entry", {100, 300, 600, 100}).AddComponent<Engine::Toggle>();
        Label(toggle.GetGameObject(), "Label", "Trabalho");
        toggle.SetIsOn(true);
        Box("Pyramid", {100, 500, 600, 600}).AddComponent<Engine::AltText>().SetText("Pirâmide");
        // Has a rectangle but nothing that describes it, so it must give no node even though it
        // covers the whole 1080 x 1920 page.
        Box("Decoration", {0, 0, 1080, 1920});
        Box("Pin", {100, 1200, 80, 100}).AddComponent<Gauge>();
        Label(*canvasObject, "Empty", "");
        Label(*canvasObject, "Clear", "invisível").SetColor(Engine::Color::Clear());
        // The label inside has words and is not given a clear colour, so only the group's zero
        // alpha can keep it out of the tree.
        GameObject& faded = Box("Faded", {0, 1500, 1080, 200});
        faded.AddComponent<Engine::CanvasGroup>().SetAlpha(0.0f);
        Label(faded, "Label", "Some");
        Frames(1);
    }

    Engine::Text& Label(GameObject& parent, const std::string& name, const std::string& text) {
        Engine::Text& label =
            scene().CreateUiObject(name, &parent.GetTransform()).AddComponent<Engine::Text>();
        label.SetText(text);
        return label;
    }

    // Focus is added here because Description() leaves it out; each line starts with the object's
    // name, so a failure shows which object is wrong.
    std::vector<std::string> Descriptions() {
        std::vector<std::string> lines;
        for (const AccessibleNode& node : Engine::AccessibilityTree::Build(world))
            lines.push_back(node.object->Name() + ": " + node.Description() +
                            (node.focused ? " (focused)" : ""));
        return lines;
    }

    Engine::Button* next = nullptr;
};

TEST_F(Tree, ReadsWhatShowsInHierarchyOrderWithEachControlNamedByItsTexts) {
    EXPECT_THAT(Descriptions(),
                ElementsAre("Title: text \"Escolha cinco\"", "Next: button \"Continuar\"",
                            "Locked: button \"Voltar\" disabled", "Entry: toggle \"Trabalho\" on",
                            "Pyramid: image \"Pirâmide\"", "Pin: slider \"CASAL\" 57.3%"));
}

TEST_F(Tree, FollowsTheSceneAsItChanges) {
    eventSystem->Focus().Focus(&next->GetGameObject());
    next->GetGameObject().GetComponentInChildren<Engine::Text>()->SetText("Começar");
    next->SetInteractable(false);
    // No frame runs between the changes and this call, so Build has to read the scene as it stands
    // now. Disabling the button after focusing it does not take the focus away.
    const auto nodes = Engine::AccessibilityTree::Build(world);
    const AccessibleNode* node = Engine::AccessibilityTree::NodeOf(nodes, next->GetGameObject());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Description(), "button \"Começar\" disabled");
    EXPECT_TRUE(node->focused);
    EXPECT_EQ(node->bounds, (Engine::Rect{100, 100, 300, 100}));
    // The label is the button's first child because the constructor adds nothing else under it.
    const GameObject& label = next->GetGameObject().GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(Engine::AccessibilityTree::NodeOf(nodes, label), nullptr)
        << "the label is read as part of its button";
}

// A bridge that keeps what it was handed.
class RecordingBridge : public Engine::AccessibilityBridge {
public:
    // Notes go to a vector the test owns, since the bridge itself is handed over through a
    // unique_ptr. Only the number of nodes is kept, not what they say.
    explicit RecordingBridge(std::vector<std::string>& calls) : m_Calls(calls) {}
    void Publish(const std::vector<AccessibleNode>& nodes) override {
        m_Calls.push_back("publish " + std::to_string(nodes.size()));
    }
    void Announce(const std::string& text) override { m_Calls.push_back("announce " + text); }

private:
    std::vector<std::string>& m_Calls;
};

TEST_F(Tree, ABridgeGetsTheTreeWhenItChangesAndEveryAnnouncement) {
    std::vector<std::string> calls;
    Engine::Accessibility::Current().SetBridge(std::make_unique<RecordingBridge>(calls));
    Frames(2);
    Engine::Accessibility::Current().Announce("Como funciona");
    next->GetGameObject().SetActive(false);
    Frames(2);
    // Four frames give just two publishes, because an unchanged tree is not sent again. The page
    // has 6 nodes: Title, Next, Locked, Entry, Pyramid and Pin. Hiding Next takes its label along
    // but removes one node, as the label never had its own, which leaves 5.
    EXPECT_THAT(calls, ElementsAre("publish 6", "announce Como funciona", "publish 5"));
    EXPECT_EQ(Engine::Accessibility::Current().LatestAnnouncement(), "Como funciona");
}

TEST_F(Tree, TheFocusRingFollowsVisibleFocusOnly) {
    GameObject& ringObject = scene().CreateUiObject("FocusRing", &canvasObject->GetTransform());
    Engine::FocusRing& ring = ringObject.AddComponent<Engine::FocusRing>();
    eventSystem->Focus().Focus(&next->GetGameObject());
    Frames(1);
    EXPECT_EQ(ring.Target(), nullptr) << "focus a person did not ask for with a key is not shown";
    // Focus is already on Next, so Tab moves on from there; it passes over Locked, which is not
    // interactable, and lands on Entry.
    Engine::Input::Current().PushKey({Engine::Key::Tab});
    Frames(2);
    ASSERT_NE(ring.Target(), nullptr);
    EXPECT_EQ(ring.Target()->Name(), "Entry");
    EXPECT_EQ(ringObject.GetRectTransform()->WorldRect(), (Engine::Rect{100, 300, 600, 100}));
    // The point lies inside Next, which spans 100 to 400 across and 100 to 200 in height, so this
    // is a tap on a control and not on empty space.
    Tap({150, 150});
    Frames(1);
    EXPECT_EQ(ring.Target(), nullptr) << "a tap hides it";
}

} // namespace
