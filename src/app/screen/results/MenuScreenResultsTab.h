#pragma once

#include "app/stressors/Stressor.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Transform.h"

namespace Engine {
class GameObject;
}

namespace Corvane::Quintara::Screen::Results {

// A tab of the circles page: the container that collects the stressor objects of one category.
class MenuScreenResultsTab : public Engine::Behaviour {
public:
    using Category = Stressors::Stressor::StressType;

    // Authored: the category this tab collects and the container that receives its objects.
    void SetStressType(Category type) { m_StressType = type; }
    void SetGrid(Engine::Handle<Engine::Transform> grid) { m_Grid = grid; }
    const Engine::Handle<Engine::Transform>& Grid() const { return m_Grid; }

    Category StressType() const { return m_StressType; }

    // Moves the object under the grid as its last child, keeping its place in the world.
    void AddStressor(Engine::GameObject& stressor) const;

private:
    Category m_StressType = Category::INTERNO;
    Engine::Handle<Engine::Transform> m_Grid;
};

} // namespace Corvane::Quintara::Screen::Results
