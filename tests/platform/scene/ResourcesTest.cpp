/*
 * Checks that named templates can be found, replaced and instantiated as separate trees. The
 * fixture registers a "Panel" whose builder adds a ChildCounter and then two children, and the
 * tests read what the counter saw when it woke.
 */
#include "platform/scene/Resources.h"

#include "support/TestWorld.h"

#include <string>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::ObjectTemplate;
using Engine::Resources;

// Counts the children its object has when it wakes.
class ChildCounter : public Engine::Behaviour {
public:
    std::size_t childrenAtAwake = 0;

protected:
    void Awake() override { childrenAtAwake = GetTransform().ChildCount(); }
};

class Templates : public Testing::TestWorld {
protected:
    Templates() {
        // The counter is added before the children on purpose: if components woke as they were
        // added, it would count 0 instead of 2. The builder uses the fixture's scene, so it can
        // run only while the fixture exists.
        Resources::Current().Add(ObjectTemplate("Panel", [this](GameObject& root) {
            root.AddComponent<ChildCounter>();
            scene().CreateGameObject("Title", &root.GetTransform());
            scene().CreateGameObject("Body", &root.GetTransform());
        }));
    }
};

TEST_F(Templates, LoadFindsATemplateByNameOrNone) {
    ASSERT_NE(Resources::Load("Panel"), nullptr);
    EXPECT_EQ(Resources::Load("Panel")->Name(), "Panel");
    EXPECT_EQ(Resources::Load("Missing"), nullptr);
}

TEST_F(Templates, InstantiatingBuildsTheWholeTreeBeforeAnythingWakes) {
    GameObject& copy = Resources::Load("Panel")->Instantiate();
    EXPECT_EQ(copy.Name(), "Panel(Clone)");
    EXPECT_EQ(&copy.GetScene(), &scene());
    EXPECT_TRUE(copy.ActiveInHierarchy());
    ASSERT_NE(copy.GetComponent<ChildCounter>(), nullptr);
    EXPECT_EQ(copy.GetComponent<ChildCounter>()->childrenAtAwake, 2u);
    EXPECT_NE(copy.GetTransform().Find("Body"), nullptr);
    // Each instantiation is a copy of its own.
    GameObject& second = Resources::Load("Panel")->Instantiate();
    EXPECT_NE(&second, &copy);
    // Both copies are alive, so the second didn't replace or reuse the first.
    EXPECT_EQ(world.FindObjectsOfType<ChildCounter>().size(), 2u);
}

TEST_F(Templates, ALaterTemplateOfTheSameNameReplacesTheEarlier) {
    // The new builder adds nothing, so a missing ChildCounter shows that the earlier builder no
    // longer runs.
    Resources::Current().Add(ObjectTemplate("Panel", [](GameObject&) {}));
    GameObject& copy = Resources::Load("Panel")->Instantiate();
    EXPECT_EQ(copy.GetComponent<ChildCounter>(), nullptr);
}

} // namespace
