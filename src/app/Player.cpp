/*
 * Maintains the process-wide selection and answers which kinds of influence it contains. Selecting
 * and unselecting change the list first and notify afterwards, so listeners see the new state. The
 * two influence queries share LogFirst, which scans in order of choice and writes a log line for
 * the entry it finds, so asking has a visible side effect.
 */
#include "app/Player.h"

#include "platform/core/Log.h"
#include "platform/core/NumberFormat.h"

#include <algorithm>

namespace Corvane::Quintara {

namespace {

using Stressors::Stressor;

// An influence of exactly 0.5 counts as more, since one query uses >= and the other <.
constexpr float InfluenceThreshold = 0.5f;

// Logs the first chosen entry that `qualifies` with `format` and answers whether there was one.
template <class Qualifies>
bool LogFirst(fmt::format_string<const std::string&, std::string> format, Qualifies qualifies) {
    const auto selected = Player::SelectedStressors();
    const auto found = std::find_if(selected.begin(), selected.end(), [&](const Stressor* stressor) {
        return qualifies(stressor->MyInfluence());
    });
    if (found == selected.end())
        return false;
    Engine::Log::InfoFormat(format, (*found)->Keyword(),
                            Engine::FormatGeneral((*found)->MyInfluence() * 100.0f));
    return true;
}

} // namespace

std::span<Stressor* const> Player::SelectedStressors() {
    if (!s_StressorsSelected)
        return {};
    return *s_StressorsSelected;
}

void Player::SelectStressor(Stressor& stressor) {
    if (!s_StressorsSelected)
        s_StressorsSelected.emplace();
    // Duplicates are not checked: an entry selected twice is listed twice, and one
    // UnselectStressor call removes just one of them.
    s_StressorsSelected->push_back(&stressor);
    OnStressorSelected.Raise();
}

void Player::UnselectStressor(const Stressor& stressor) {
    if (s_StressorsSelected) {
        auto& list = *s_StressorsSelected;
        // Compares addresses, so another entry with the same keyword is not a match.
        if (const auto found = std::find(list.begin(), list.end(), &stressor); found != list.end())
            list.erase(found);
    }
    OnStressorUnselected.Raise();
}

void Player::ClearStressorsSelected() {
    if (s_StressorsSelected)
        s_StressorsSelected->clear();
    else
        s_StressorsSelected.emplace();
}

void Player::Forget(std::span<Stressor* const> entries) {
    if (!s_StressorsSelected)
        return;
    // Removes every occurrence, as a single one left behind would dangle once its owner is gone.
    std::erase_if(*s_StressorsSelected, [&](const Stressor* chosen) {
        return std::find(entries.begin(), entries.end(), chosen) != entries.end();
    });
}

bool Player::HasAnyMoreInfluence() {
    return LogFirst("MORE Stressor {0} - {1}%",
                    [](float influence) { return influence >= InfluenceThreshold; });
}

bool Player::HasAnyLessInfluence() {
    return LogFirst("LESS Stressor {0} - {1}%",
                    [](float influence) { return influence < InfluenceThreshold; });
}

} // namespace Corvane::Quintara
