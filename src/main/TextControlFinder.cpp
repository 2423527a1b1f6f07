/*
 * Walks the loaded scenes with a stack in place of recursion and returns the first control that
 * passes two tests. ActiveControl takes the first enabled Selectable on the object itself, then
 * Shows looks for the exact text there and below. An object that fails either test still has its
 * children walked, and null means no match.
 */
#include "main/TextControlFinder.h"

#include "platform/scene/World.h"
#include "platform/ui/widgets/Selectable.h"
#include "platform/ui/widgets/Text.h"

#include <algorithm>
#include <vector>

namespace Corvane::Quintara::Runner {

namespace {

Engine::Selectable* ActiveControl(const Engine::GameObject& object) {
    for (Engine::Selectable* control : object.GetComponents<Engine::Selectable>())
        if (control->IsActiveAndEnabled())
            return control;
    return nullptr;
}

bool Shows(const Engine::GameObject& control, std::string_view text) {
    const auto texts = control.GetComponentsInChildren<Engine::Text>();
    return std::any_of(texts.begin(), texts.end(), [&](const Engine::Text* shown) {
        return shown->IsActiveAndEnabled() && shown->GetText() == text;
    });
}

} // namespace

Engine::Selectable* TextControlFinder::Find(const Engine::World& world, std::string_view text) {
    std::vector<Engine::GameObject*> pending;
    for (const Engine::Scene* scene : world.LoadedScenes()) {
        const auto& roots = scene->RootGameObjects();
        // The stack is popped from the back, so pushing in reverse makes the first root, and below
        // the first child, come off first.
        pending.assign(roots.rbegin(), roots.rend());
        while (!pending.empty()) {
            Engine::GameObject& object = *pending.back();
            pending.pop_back();
            if (!object.ActiveInHierarchy())
                continue;
            // A parent is tested before its children, so an outer control wins over one nested in
            // it that shows the same text.
            if (Engine::Selectable* control = ActiveControl(object); control && Shows(object, text))
                return control;
            const auto& children = object.GetTransform().Children();
            // Reverse iterators rather than std::views::reverse, which clang 14 (the fuzz
            // build's compiler) rejects over libstdc++ 12's ranges.
            for (auto child = children.rbegin(); child != children.rend(); ++child)
                pending.push_back(&(*child)->GetGameObject());
        }
    }
    return nullptr;
}

} // namespace Corvane::Quintara::Runner
