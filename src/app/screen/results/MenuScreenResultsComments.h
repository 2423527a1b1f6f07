#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"

namespace Corvane::Quintara::Screen::Results {

// Up to two comments, each shown when at least one chosen stressor compares its two ratings that
// way (strictly; equal ratings show neither). Recomputed each time the block becomes active.
class MenuScreenResultsComments : public Engine::Behaviour {
public:
    // Authored. Comment when stressor influence is greater than my influence on it.
    void SetInfluentComment(Engine::Handle<Engine::GameObject> comment) { m_InfluentComment = comment; }
    // Authored. Comment when my influence on stressor is greater than its influence.
    void SetMyInfluenceComment(Engine::Handle<Engine::GameObject> comment) { m_MyInfluenceComment = comment; }

protected:
    void OnEnable() override;

private:
    Engine::Handle<Engine::GameObject> m_InfluentComment;
    Engine::Handle<Engine::GameObject> m_MyInfluenceComment;
};

} // namespace Corvane::Quintara::Screen::Results
