#pragma once

#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class World;
} // namespace Engine

namespace Corvane::Quintara::Runner {

// Finds a scene object by the names from its root down, joined with '/'. A segment "**" stands
// for any number of levels, none included. Objects are tried in hierarchy order (the loaded
// scenes in order, each root, then its children depth-first), active or not; the first wins.
// The walk carries the set of pattern positions each object's path can have reached, so a
// lookup costs at most the pattern's length per object visited, whatever the "**" segments.
class ScenePathResolver {
public:
    static Engine::GameObject* Find(const Engine::World& world, std::string_view path);
    // The object's names from its root down, as Find takes them.
    static std::string PathOf(const Engine::GameObject& object);
};

} // namespace Corvane::Quintara::Runner
