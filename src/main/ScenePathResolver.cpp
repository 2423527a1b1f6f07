#include "main/ScenePathResolver.h"

#include "platform/scene/World.h"

namespace Corvane::Quintara::Runner {

namespace {

std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        segments.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos)
            return segments;
        start = slash + 1;
    }
}

} // namespace

bool ScenePathResolver::Matches(const std::vector<std::string_view>& pattern, std::size_t patternAt,
                                const std::vector<std::string_view>& names, std::size_t nameAt) {
    if (patternAt == pattern.size())
        return nameAt == names.size();
    if (pattern[patternAt] == "**")
        return Matches(pattern, patternAt + 1, names, nameAt) ||
               (nameAt < names.size() && Matches(pattern, patternAt, names, nameAt + 1));
    return nameAt < names.size() && pattern[patternAt] == names[nameAt] &&
           Matches(pattern, patternAt + 1, names, nameAt + 1);
}

Engine::GameObject* ScenePathResolver::Search(Engine::GameObject& object,
                                              std::vector<std::string_view>& names,
                                              const std::vector<std::string_view>& pattern) {
    names.push_back(object.Name());
    Engine::GameObject* found = Matches(pattern, 0, names, 0) ? &object : nullptr;
    for (const Engine::Transform* child : object.GetTransform().Children()) {
        if (found)
            break;
        found = Search(child->GetGameObject(), names, pattern);
    }
    names.pop_back();
    return found;
}

Engine::GameObject* ScenePathResolver::Find(const Engine::World& world, std::string_view path) {
    const auto pattern = Split(path);
    for (const std::string_view segment : pattern)
        if (segment.empty())
            return nullptr;
    std::vector<std::string_view> names;
    for (const Engine::Scene* scene : world.LoadedScenes())
        for (Engine::GameObject* root : scene->RootGameObjects())
            if (Engine::GameObject* found = Search(*root, names, pattern))
                return found;
    return nullptr;
}

} // namespace Corvane::Quintara::Runner
