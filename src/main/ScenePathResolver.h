#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class World;
} // namespace Engine

namespace Corvane::Quintara::Runner {

// Finds a scene object by the names from its root down, joined with '/'. A segment "**" stands
// for any number of levels, none included. Objects are tried in hierarchy order (the loaded
// scenes in order, each root, then its children depth-first), active or not; the first wins.
class ScenePathResolver {
public:
    static Engine::GameObject* Find(const Engine::World& world, std::string_view path);

private:
    static bool Matches(const std::vector<std::string_view>& pattern, std::size_t patternAt,
                        const std::vector<std::string_view>& names, std::size_t nameAt);
    static Engine::GameObject* Search(Engine::GameObject& object, std::vector<std::string_view>& names,
                                      const std::vector<std::string_view>& pattern);
};

} // namespace Corvane::Quintara::Runner
