#pragma once

#include "app/stressors/Stressor.h"
#include "platform/core/Notification.h"

#include <optional>
#include <span>
#include <vector>

namespace Corvane::Quintara {

// The user's current selection, process-wide: the chosen catalogue entries in the order of
// choice. The list holds references to entries the content owns; it never copies, creates or
// destroys one. There is no list until the first SelectStressor or ClearStressorsSelected, and
// every reader treats a missing list as an empty one (SelectedStressors() does so).
class Player {
public:
    using StressorList = std::vector<Stressors::Stressor*>;

    Player() = delete;

    // The list itself, missing until first created.
    static const std::optional<StressorList>& StressorsSelected() { return s_StressorsSelected; }
    static void SetStressorsSelected(std::optional<StressorList> list) {
        s_StressorsSelected = std::move(list);
    }
    // The chosen entries; empty when there is no list.
    static std::span<Stressors::Stressor* const> SelectedStressors();

    // Appends (creating the list if needed), then raises OnStressorSelected.
    static void SelectStressor(Stressors::Stressor& stressor);
    // Removes the first occurrence of this very entry, if any, then raises OnStressorUnselected
    // even when nothing was removed.
    static void UnselectStressor(const Stressors::Stressor& stressor);
    // Empties the list in place, or creates an empty one. Raises nothing.
    static void ClearStressorsSelected();
    // Takes these entries out of the selection without raising anything: their owner is ending
    // (the catalogue of a world that shuts down), and the process-wide list must not point at them.
    static void Forget(std::span<Stressors::Stressor* const> entries);

    // Some chosen entry has MyInfluence >= 0.5; logs "MORE Stressor {0} - {1}%" for the first one.
    static bool HasAnyMoreInfluence();
    // Some chosen entry has MyInfluence < 0.5; logs "LESS Stressor {0} - {1}%" for the first one.
    static bool HasAnyLessInfluence();

    static inline Engine::Notification<> OnStressorSelected;
    static inline Engine::Notification<> OnStressorUnselected;

private:
    static inline std::optional<StressorList> s_StressorsSelected;
};

} // namespace Corvane::Quintara
