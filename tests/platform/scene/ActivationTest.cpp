/*
 * Pins down the order in which objects wake, start, update, sleep and die, and how activity passes
 * through a hierarchy. Probe components write each lifecycle call into one shared list, and the
 * tests build small trees with Make, change them, step frames and compare the list with the exact
 * sequence expected. Clearing the list between steps limits a comparison to the calls of the last
 * step. The later tests turn to reparenting, which must keep world position and scale, and to
 * finding objects by type.
 */
#include "support/TestWorld.h"

#include <string>
#include <vector>

namespace {

using Engine::GameObject;

// Records every lifecycle call as "name.Call".
class Probe : public Engine::Behaviour {
public:
    explicit Probe(std::vector<std::string>& calls) : m_Calls(calls) {}

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    // The name is put in front because all probes share one list, so a single comparison covers
    // the order between objects as well as within one.
    void Record(const char* call) { m_Calls.push_back(Name() + "." + call); }
    std::vector<std::string>& m_Calls;
};

// The call log outlives the world: teardown still calls OnDisable and OnDestroy into it.
struct CallLog {
    std::vector<std::string> calls;
};

// Bases are built from left to right and destroyed in reverse, so CallLog has to stay first in
// this list.
class Activation : protected CallLog, public Testing::TestWorld {
protected:
    // Outside a BeginBuilding and EndBuilding pair, an active object's probe gets Awake and
    // OnEnable during this call, so the log already has entries when it returns.
    GameObject& Make(const char* name, GameObject* parent = nullptr) {
        GameObject& object = scene().CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
        object.AddComponent<Probe>(calls);
        return object;
    }
};

TEST_F(Activation, ActivationCallsRunPreOrderAndDeactivationChildrenFirst) {
    // While building, added components don't wake. Root is switched off before EndBuilding, so the
    // whole tree stays asleep and the log is still empty.
    scene().BeginBuilding();
    GameObject& root = Make("root");
    GameObject& a = Make("a", &root);
    Make("a1", &a);
    Make("b", &root);
    root.SetActive(false);
    scene().EndBuilding();
    EXPECT_TRUE(calls.empty());

    root.SetActive(true);
    // An object gets both of its calls before its children get theirs, so a child can rely on a
    // parent that is awake.
    EXPECT_EQ(calls, (std::vector<std::string>{"root.Awake", "root.OnEnable", "a.Awake", "a.OnEnable",
                                               "a1.Awake", "a1.OnEnable", "b.Awake", "b.OnEnable"}));
    calls.clear();
    root.SetActive(false);
    // Children go before their parent, yet siblings keep their order: a, with a1 ahead of it,
    // still comes before b.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a1.OnDisable", "a.OnDisable", "b.OnDisable", "root.OnDisable"}));
    calls.clear();
    root.SetActive(true);
    // Looking at the first entry is enough, since a second root.Awake would stand ahead of
    // root.OnEnable.
    EXPECT_EQ(calls.front(), "root.OnEnable") << "Awake runs on the first activation only";
}

TEST_F(Activation, HierarchyStateIsSetForTheWholeSubtreeBeforeAnyCall) {
    scene().BeginBuilding();
    GameObject& root = Make("root");
    GameObject& child = Make("child", &root);
    root.SetActive(false);
    scene().EndBuilding();

    bool childActiveSeenByRoot = false;
    class Peek : public Engine::Behaviour {
    public:
        Peek(GameObject& child, bool& seen) : m_Child(child), m_Seen(seen) {}
        // Root's OnEnable runs before the child's own calls. Seeing the child active here shows
        // that the flags of the whole subtree are set first and the calls are made afterwards.
        void OnEnable() override { m_Seen = m_Child.ActiveInHierarchy(); }
        GameObject& m_Child;
        bool& m_Seen;
    };
    // Added while root is inactive, so OnEnable waits for the SetActive below.
    root.AddComponent<Peek>(child, childActiveSeenByRoot);
    root.SetActive(true);
    EXPECT_TRUE(childActiveSeenByRoot);
}

TEST_F(Activation, StartRunsOnceBeforeTheFirstUpdateOfALiveBehaviour) {
    GameObject& object = Make("o");
    EXPECT_EQ(calls, (std::vector<std::string>{"o.Awake", "o.OnEnable"}));
    // Start waits for the first frame and runs there just before Update; the second frame brings
    // Update alone.
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"o.Awake", "o.OnEnable", "o.Start", "o.Update", "o.Update"}));

    calls.clear();
    object.SetActive(false);
    // The frame spent inactive adds no Update, and the return brings OnEnable but neither Awake
    // nor Start again.
    Frames(1);
    object.SetActive(true);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"o.OnDisable", "o.OnEnable", "o.Update"}));
}

TEST_F(Activation, ActivatingUnderAnInactiveParentChangesNothingInTheHierarchy) {
    GameObject& parent = Make("parent");
    GameObject& child = Make("child", &parent);
    parent.SetActive(false);
    calls.clear();
    // Switches only the child's own flag off and on. The inactive parent keeps it inactive in the
    // hierarchy throughout, so no call is due.
    child.SetActive(false);
    child.SetActive(true);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
}

TEST_F(Activation, DestroyIsDeferredToTheEndOfTheFrameAndHandlesThenReadNone) {
    GameObject& parent = Make("parent");
    Make("child", &parent);
    Engine::Handle<GameObject> handle(parent);
    Engine::Handle<Probe> probe(parent.GetComponent<Probe>());
    // Uses up the Start calls, so the list compared below holds only what happens in the frame of
    // the destruction.
    Frames(1);
    calls.clear();

    world.Destroy(parent);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(probe);
    // Destroyed objects still update in their last frame. Teardown then goes child first, and each
    // object is disabled before it is destroyed.
    EXPECT_EQ(calls, (std::vector<std::string>{"parent.Update", "child.Update", "child.OnDisable",
                                               "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"}));
    EXPECT_TRUE(scene().RootGameObjects().empty());
    EXPECT_TRUE(scene().Objects().empty());
}

TEST_F(Activation, ReparentingKeepsTheWorldPositionAppendsLastAndFollowsTheNewParentsActivity) {
    GameObject& a = Make("a");
    GameObject& b = Make("b");
    Make("existing", &b);
    GameObject& moved = Make("moved", &a);
    a.GetTransform().SetLocalPosition({10, 20, 0});
    b.GetTransform().SetLocalPosition({-5, 5, 0});
    moved.GetTransform().SetLocalPosition({1, 1, 0});
    b.SetActive(false);
    calls.clear();

    moved.GetTransform().SetParent(&b.GetTransform());
    // Under a the world position is (10 + 1, 20 + 1) = (11, 21). Keeping it under b at (-5, 5)
    // needs a local position of (16, 16).
    EXPECT_EQ(moved.GetTransform().Position(), (Engine::Vector3{11, 21, 0}));
    EXPECT_EQ(moved.GetTransform().GetSiblingIndex(), 1u);
    EXPECT_FALSE(moved.ActiveInHierarchy());
    // The new parent is inactive, so the move itself disables the object, and OnDisable is the one
    // call it makes.
    EXPECT_EQ(calls, (std::vector<std::string>{"moved.OnDisable"}));
}

TEST_F(Activation, ReparentingKeepsTheWorldScaleOrTheLocalOnesWhenAsked) {
    GameObject& small = Make("small");
    GameObject& large = Make("large");
    Make("existing", &large);
    GameObject& chip = Make("chip", &small);
    small.GetTransform().SetLocalScale({0.5f, 0.25f, 1});
    small.GetTransform().SetLocalPosition({100, 100, 0});
    large.GetTransform().SetLocalScale({2, 2, 1});
    chip.GetTransform().SetLocalPosition({40, 40, 0});
    chip.GetTransform().SetLocalScale({2, 2, 1});
    // The position is (100 + 40 * 0.5, 100 + 40 * 0.25) = (120, 110) and the scale (2 * 0.5, 2 *
    // 0.25) = (1, 0.5). The scales are powers of two, so dividing and multiplying by them is exact
    // and the comparisons can ask for equality.
    const Engine::Vector3 worldPosition = chip.GetTransform().Position();
    ASSERT_EQ(chip.GetTransform().LossyScale(), (Engine::Vector3{1, 0.5f, 1}));

    // Chips move from one container to another and back, and look the same all the way.
    chip.GetTransform().SetParent(&large.GetTransform());
    EXPECT_EQ(chip.GetTransform().LossyScale(), (Engine::Vector3{1, 0.5f, 1}));
    // The world scale divided by the new parent's: 1 / 2 and 0.5 / 2.
    EXPECT_EQ(chip.GetTransform().LocalScale(), (Engine::Vector3{0.5f, 0.25f, 1}));
    EXPECT_EQ(chip.GetTransform().Position(), worldPosition);
    EXPECT_EQ(chip.GetTransform().GetSiblingIndex(), 1u);
    chip.GetTransform().SetParent(&small.GetTransform());
    EXPECT_EQ(chip.GetTransform().LocalScale(), (Engine::Vector3{2, 2, 1}));
    EXPECT_EQ(chip.GetTransform().Position(), worldPosition);
    chip.GetTransform().SetParent(nullptr);
    // Without a parent, local and world scale are the same.
    EXPECT_EQ(chip.GetTransform().LocalScale(), (Engine::Vector3{1, 0.5f, 1}));
    EXPECT_EQ(chip.GetTransform().Position(), worldPosition);

    // Passing false keeps the local values instead, so the chip now looks twice as large and its
    // former world position is read as a local one.
    chip.GetTransform().SetParent(&large.GetTransform(), false);
    EXPECT_EQ(chip.GetTransform().LocalScale(), (Engine::Vector3{1, 0.5f, 1}));
    EXPECT_EQ(chip.GetTransform().LossyScale(), (Engine::Vector3{2, 1, 1}));
    EXPECT_EQ(chip.GetTransform().LocalPosition(), worldPosition);
    EXPECT_EQ(chip.GetTransform().GetSiblingIndex(), 1u);
}

TEST_F(Activation, ReparentingUnderAFlatParentKeepsTheLocalScale) {
    GameObject& flat = Make("flat");
    // A zero scale can't be divided out, as 3 / 0 has no usable result, so the local scale has to
    // stay as it was.
    flat.GetTransform().SetLocalScale({0, 1, 1});
    GameObject& chip = Make("chip");
    chip.GetTransform().SetLocalScale({3, 3, 1});
    chip.GetTransform().SetParent(&flat.GetTransform());
    EXPECT_EQ(chip.GetTransform().LocalScale(), (Engine::Vector3{3, 3, 1}));
}

TEST_F(Activation, FindObjectsOfTypeReturnsActiveOnesInCreationOrder) {
    GameObject& first = Make("first");
    GameObject& second = Make("second");
    GameObject& third = Make("third");
    second.SetActive(false);
    const auto found = world.FindObjectsOfType<Probe>();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(&found[0]->GetGameObject(), &first);
    EXPECT_EQ(&found[1]->GetGameObject(), &third);
}

} // namespace
