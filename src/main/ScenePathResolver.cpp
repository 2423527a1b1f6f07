#include "main/ScenePathResolver.h"

#include "platform/scene/World.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Corvane::Quintara::Runner {

namespace {

constexpr std::string_view AnyLevels = "**";

using Pattern = std::vector<std::string_view>;
// Pattern positions, sorted and distinct: position i means the first i segments are matched.
using Positions = std::vector<std::size_t>;

// The segments, with each run of "**" folded into one: two of them match what one does.
Pattern Split(std::string_view path) {
    Pattern segments;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (segment != AnyLevels || segments.empty() || segments.back() != AnyLevels)
            segments.push_back(segment);
        if (slash == std::string_view::npos)
            return segments;
        start = slash + 1;
    }
}

// Reaching a "**" also reaches the position after it, as it may stand for no level at all.
void Reach(Positions& positions, const Pattern& pattern, std::size_t position) {
    positions.push_back(position);
    if (position < pattern.size() && pattern[position] == AnyLevels)
        positions.push_back(position + 1);
}

Positions Start(const Pattern& pattern) {
    Positions start;
    Reach(start, pattern, 0);
    return start;
}

// Where the pattern stands after one more level named `name`.
Positions Advance(const Positions& from, const Pattern& pattern, std::string_view name) {
    Positions next;
    for (const std::size_t position : from) {
        if (position == pattern.size())
            continue;
        if (pattern[position] == AnyLevels)
            Reach(next, pattern, position);
        else if (pattern[position] == name)
            Reach(next, pattern, position + 1);
    }
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());
    return next;
}

bool Accepts(const Positions& positions, const Pattern& pattern) {
    return !positions.empty() && positions.back() == pattern.size();
}

// Depth-first in hierarchy order, without recursion; a subtree no position survives into is
// skipped whole.
Engine::GameObject* Search(Engine::GameObject& root, const Pattern& pattern, const Positions& start) {
    struct Level {
        const Engine::GameObject* object;
        std::size_t nextChild;
        Positions positions;
    };
    std::vector<Level> levels;
    // True when the object is the one; else it is kept for its children if they can still match.
    const auto visit = [&](Engine::GameObject& object, Positions positions) {
        if (Accepts(positions, pattern))
            return true;
        if (!positions.empty())
            levels.push_back({&object, 0, std::move(positions)});
        return false;
    };
    if (visit(root, Advance(start, pattern, root.Name())))
        return &root;
    while (!levels.empty()) {
        Level& level = levels.back();
        const auto& children = level.object->GetTransform().Children();
        if (level.nextChild == children.size()) {
            levels.pop_back();
            continue;
        }
        Engine::GameObject& child = children[level.nextChild++]->GetGameObject();
        if (visit(child, Advance(level.positions, pattern, child.Name())))
            return &child;
    }
    return nullptr;
}

} // namespace

Engine::GameObject* ScenePathResolver::Find(const Engine::World& world, std::string_view path) {
    const Pattern pattern = Split(path);
    if (std::any_of(pattern.begin(), pattern.end(), [](std::string_view segment) { return segment.empty(); }))
        return nullptr;
    const Positions start = Start(pattern);
    for (const Engine::Scene* scene : world.LoadedScenes())
        for (Engine::GameObject* root : scene->RootGameObjects())
            if (Engine::GameObject* found = Search(*root, pattern, start))
                return found;
    return nullptr;
}

std::string ScenePathResolver::PathOf(const Engine::GameObject& object) {
    std::string path = object.Name();
    for (const Engine::Transform* parent = object.GetTransform().Parent(); parent; parent = parent->Parent())
        path = parent->GetGameObject().Name() + "/" + path;
    return path;
}

} // namespace Corvane::Quintara::Runner
