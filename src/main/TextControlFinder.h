#pragma once

#include <string_view>

namespace Engine {
class Selectable;
class World;
} // namespace Engine

namespace Corvane::Quintara::Runner {

// Finds the control a person would look for by what it says: the first active control in
// hierarchy order (the loaded scenes in order, each root, then its children depth-first) whose own
// text or an active text below it shows exactly the given text. Inactive subtrees are skipped
// whole.
class TextControlFinder {
public:
    static Engine::Selectable* Find(const Engine::World& world, std::string_view text);
};

} // namespace Corvane::Quintara::Runner
