#include "app/history/ResultArchive.h"

#include "app/Player.h"
#include "app/stressors/Stressor.h"
#include "platform/core/Log.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/device/ResultHistory.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <ctime>

namespace Corvane::Quintara::History {

namespace {

constexpr std::string_view ConsentKey = "results.keep";

} // namespace

ResultArchive& ResultArchive::Current() {
    return Engine::World::Current()->ServiceOrDefault<ResultArchive>();
}

ResultArchive::Consent ResultArchive::GetConsent() const {
    if (!Engine::PlayerPrefs::HasKey(ConsentKey))
        return Consent::Unasked;
    return Engine::PlayerPrefs::GetInt(ConsentKey) == 1 ? Consent::Keep : Consent::DontKeep;
}

void ResultArchive::SetConsent(bool keep) {
    Engine::PlayerPrefs::SetInt(ConsentKey, keep ? 1 : 0);
    Engine::PlayerPrefs::Save();
    if (keep && m_ThisAssessment && !IsThisAssessmentKept()) {
        m_Results = Engine::ResultHistory::Store().Keep(*m_ThisAssessment);
        Engine::Log::Info("Result kept on this device (" + std::to_string(m_Results.size()) + " kept)");
    }
    if (keep) {
        KeepIfAgreed();
        return;
    }
    if (m_ThisAssessment) {
        m_Results = Engine::ResultHistory::Store().Forget(*m_ThisAssessment);
        m_ThisAssessment.reset();
        Engine::Log::Info("Result forgotten at the person's request");
    }
}

void ResultArchive::KeepIfAgreed() {
    if (GetConsent() != Consent::Keep || m_ThisAssessment || Player::SelectedStressors().empty())
        return;
    Load();
    m_ThisAssessment = FromSelection(std::time(nullptr));
    m_Results = Engine::ResultHistory::Store().Keep(*m_ThisAssessment);
    Engine::Log::Info("Result kept on this device (" + std::to_string(m_Results.size()) + " kept)");
}

bool ResultArchive::IsThisAssessmentKept() {
    Load();
    return m_ThisAssessment &&
           std::find(m_Results.begin(), m_Results.end(), *m_ThisAssessment) != m_Results.end();
}

void ResultArchive::Load() {
    if (m_Loaded)
        return;
    m_Results = Engine::ResultHistory::Store().Load();
    m_Loaded = true;
}

const std::vector<Engine::SavedResult>& ResultArchive::Results() {
    Load();
    return m_Results;
}

const Engine::SavedResult* ResultArchive::Previous() {
    Load();
    for (auto result = m_Results.rbegin(); result != m_Results.rend(); ++result)
        if (!m_ThisAssessment || *result != *m_ThisAssessment)
            return &*result;
    return nullptr;
}

void ResultArchive::Clear() {
    if (Engine::ResultHistory::Store().Clear()) {
        m_Results.clear();
        m_Loaded = true;
        Engine::Log::Info("Kept results deleted");
    }
}

Engine::SavedResult ResultArchive::FromSelection(std::int64_t keptAt) {
    Engine::SavedResult result{keptAt, {}};
    for (const Stressors::Stressor* stressor : Player::SelectedStressors())
        result.ratings.push_back({stressor->Keyword(), Stressors::Stressor::StressTypeName(stressor->Type()),
                                  stressor->Influent(), stressor->MyInfluence()});
    return result;
}

} // namespace Corvane::Quintara::History
