#pragma once

#include "app/Player.h"
#include "app/stressors/Stressor.h"
#include "support/TestWorld.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

// A chosen stressor with its two ratings.
struct Rated {
    std::string keyword;
    float influent = 0.0f;
    float myInfluence = 0.0f;
    Corvane::Quintara::Stressors::Stressor::StressType type =
        Corvane::Quintara::Stressors::Stressor::StressType::INTERNO;
};

// A world with a selection of stressors the test rates: Choose(...) appends entries with their
// two ratings in selection order. The process-wide selection is emptied before and after.
class ResultsScene : public TestWorld {
protected:
    using Stressor = Corvane::Quintara::Stressors::Stressor;
    using Type = Stressor::StressType;

    ResultsScene() { Corvane::Quintara::Player::SetStressorsSelected(std::nullopt); }
    ~ResultsScene() override { Corvane::Quintara::Player::SetStressorsSelected(std::nullopt); }

    void Choose(const std::vector<Rated>& entries) {
        for (const Rated& entry : entries) {
            auto& stressor =
                *m_Stressors.emplace_back(std::make_unique<Stressor>(entry.keyword, "", entry.type));
            stressor.SetInfluent(entry.influent);
            stressor.SetMyInfluence(entry.myInfluence);
            Corvane::Quintara::Player::SelectStressor(stressor);
        }
    }
    Stressor& Chosen(std::size_t index) { return *m_Stressors.at(index); }

    Engine::GameObject& Ui(const char* name, Engine::GameObject* parent = nullptr) {
        return scene().CreateUiObject(name, parent ? &parent->GetTransform() : nullptr);
    }

private:
    std::vector<std::unique_ptr<Stressor>> m_Stressors;
};

} // namespace Testing
