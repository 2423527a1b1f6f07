#pragma once

#include "platform/device/SavedResult.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Corvane::Quintara::History {

// The results the person chose to keep on this device, and their choice itself. Results are kept
// only after a yes on the closing page; the answer is remembered in the preferences (key
// "results.keep": 1 yes, 0 no) and can be changed there at any time. The kept results are read
// once from the world's ResultHistoryStore and follow every change made through here.
class ResultArchive {
public:
    enum class Consent { Unasked, Keep, DontKeep };

    // The running world's archive, made on first use.
    static ResultArchive& Current();

    Consent GetConsent() const;
    // Remembers the answer; a yes keeps this assessment's result, a no forgets it again if this
    // assessment had kept it.
    void SetConsent(bool keep);
    // Keeps this assessment's result when the person has said yes; nothing otherwise, and nothing
    // twice for one assessment.
    void KeepIfAgreed();
    // Whether this assessment's result is among the kept ones.
    bool IsThisAssessmentKept();
    // The next assessment begins: its result is a new one.
    void BeginAssessment() { m_ThisAssessment.reset(); }

    // Every kept result, oldest first.
    const std::vector<Engine::SavedResult>& Results();
    // The newest kept result from before this assessment: what its results are compared with.
    const Engine::SavedResult* Previous();
    // Removes every kept result and the file they live in. This assessment's result is not kept
    // again on its own, only by a new yes.
    void Clear();

    // The current selection and its ratings as a result kept at `keptAt`.
    static Engine::SavedResult FromSelection(std::int64_t keptAt);

private:
    void Load();

    bool m_Loaded = false;
    std::vector<Engine::SavedResult> m_Results;
    std::optional<Engine::SavedResult> m_ThisAssessment;
};

} // namespace Corvane::Quintara::History
