#include "main/ScenePathResolver.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Quintara::Runner::ScenePathResolver;

// Canvas/{Screens/{Intro/Next, Select/{List/{Entry01, Entry02}, Next}}, Popup/Next}, plus a second
// root "Canvas" and an object kept across loads.
class ScenePathResolverTest : public Testing::TestWorld {
protected:
    ScenePathResolverTest() {
        auto& canvas = Add("Canvas");
        firstCanvas = &canvas;
        auto& screens = Add("Screens", &canvas);
        auto& intro = Add("Intro", &screens);
        introNext = &Add("Next", &intro);
        auto& select = Add("Select", &screens);
        selectPage = &select;
        auto& list = Add("List", &select);
        entry01 = &Add("Entry01", &list);
        entry02 = &Add("Entry02", &list);
        selectNext = &Add("Next", &select);
        popupNext = &Add("Next", &Add("Popup", &canvas));
        secondCanvasLabel = &Add("Label", &Add("Canvas"));
        persistent = &Add("Services");
        world.DontDestroyOnLoad(*persistent);
        select.SetActive(false);
    }
    Engine::GameObject& Add(const char* name, Engine::GameObject* parent = nullptr) {
        return scene().CreateUiObject(name, parent ? &parent->GetTransform() : nullptr);
    }

    Engine::GameObject* firstCanvas = nullptr;
    Engine::GameObject* introNext = nullptr;
    Engine::GameObject* entry01 = nullptr;
    Engine::GameObject* entry02 = nullptr;
    Engine::GameObject* selectPage = nullptr;
    Engine::GameObject* selectNext = nullptr;
    Engine::GameObject* popupNext = nullptr;
    Engine::GameObject* secondCanvasLabel = nullptr;
    Engine::GameObject* persistent = nullptr;
};

TEST_F(ScenePathResolverTest, FindsTheFirstMatchInHierarchyOrder) {
    const struct {
        std::string path;
        Engine::GameObject* expected;
    } cases[] = {
        {"Canvas/Screens/Intro/Next", introNext},
        {"Canvas/Screens/Select/List/Entry02", entry02}, // inactive objects are found too
        {"Canvas/**/Next", introNext},
        {"**/Next", introNext},
        {"Canvas/**/Select/Next", selectNext},
        {"Canvas/**/Entry01", entry01},
        {"Canvas/Screens/**/Entry02", entry02},
        {"Canvas/**/Popup/**/Next", popupNext}, // "**" may stand for no level at all
        {"Canvas/**/**/Next", introNext},
        {"**/Screens/**/Select/**", selectPage}, // a trailing "**" takes the object itself first
        {"**", firstCanvas},
        {"**/Popup/Next", popupNext},
        {"Canvas/Label", secondCanvasLabel}, // the second root of the same name
        {"**/Label", secondCanvasLabel},
        {"Services", persistent},
        {"Canvas/**/Missing", nullptr},
        {"Canvas/Next", nullptr},        // no implicit levels without "**"
        {"Screens/Intro/Next", nullptr}, // paths start at a root
        {"Canvas/Screens/Intro/Next/Deeper", nullptr},
        {"Canvas//Screens", nullptr},
        {"", nullptr},
        {"/Canvas", nullptr},
        {"Canvas/*/Intro", nullptr}, // only whole-segment "**" is special
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(ScenePathResolver::Find(world, path), expected) << path;
}

std::string Repeat(std::string_view segment, int times) {
    std::string path;
    for (int i = 0; i < times; ++i)
        path.append(segment).append("/");
    return path;
}

// Many "**" segments against a deep chain: a backtracking matcher tries every split of the
// levels among them (hours for 30 segments on 40 levels) and recurses once per segment (a million
// overflow the stack).
TEST_F(ScenePathResolverTest, ManyAnyLevelSegmentsStayCheap) {
    Engine::GameObject* level = &Add("Deep");
    for (int depth = 0; depth < 40; ++depth)
        level = &Add("Level", level);
    Engine::GameObject* bottom = &Add("Bottom", level);
    const struct {
        std::string path;
        Engine::GameObject* expected;
    } cases[] = {
        {"Deep/" + Repeat("**", 30) + "Missing", nullptr},
        {"Deep/" + Repeat("**/Level", 30) + "Missing", nullptr},
        {"Deep/" + Repeat("**/Level", 30) + "**/Bottom", bottom},
        {Repeat("**", 1'000'000) + "Missing", nullptr},
        {Repeat("**", 1'000'000) + "Bottom", bottom},
        {"Deep/" + Repeat("Level", 1'000'000) + "Bottom", nullptr},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(ScenePathResolver::Find(world, path), expected) << path.substr(0, 60);
}

} // namespace
