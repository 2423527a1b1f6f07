#pragma once

#include "app/screen/MenuScreen.h"
#include "app/screen/select/SelectStressor.h"
#include "app/stressors/Stressor.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Corvane::Quintara::Screen {

// The selection page: a list of toggle entries from the shuffled catalogue, of which exactly
// m_MaxSelections are chosen. The choice lives in the selection (Player); the page follows its
// two notifications while it is active, showing the count (on a locked or an unlocked
// background) and the chosen keywords on the corners of a pentagon preview. The maximum is
// enforced by locking the entries that are off, never by refusing a selection, and the next
// button is interactable only while exactly the maximum is chosen.
//
// States: choosing (all entries interactable, the next button not, NewStressorSelected
// subscribed), full (only the entries that are on interactable, the next button too,
// StressorUnselected subscribed), away (inactive: as left, nothing subscribed). A Reset makes
// the next activation a new assessment: the catalogue is shuffled and every toggle cleared.
class MenuScreenSelect : public MenuScreen {
public:
    // Authored settings, set once while the scene is built.
    void SetMaxSelections(std::int32_t maxSelections) { m_MaxSelections = maxSelections; }
    std::int32_t MaxSelections() const { return m_MaxSelections; }
    void SetNextButton(Engine::Handle<Engine::Button> button) { m_NextButton = button; }
    const Engine::Handle<Engine::Button>& NextButton() const { return m_NextButton; }
    void SetCounter(Engine::Handle<Engine::Text> counter) { m_Counter = counter; }
    void SetCounterBg(Engine::Handle<Engine::Image> background) { m_CounterBg = background; }
    void SetCounterLocked(std::shared_ptr<Engine::Sprite> picture) { m_CounterLocked = std::move(picture); }
    void SetCounterUnlocked(std::shared_ptr<Engine::Sprite> picture) {
        m_CounterUnlocked = std::move(picture);
    }
    // The catalogue; each new assessment reorders it in place.
    void SetAllStressors(std::vector<Stressors::Stressor*> stressors) {
        m_AllStressors = std::move(stressors);
    }
    const std::vector<Stressors::Stressor*>& AllStressors() const { return m_AllStressors; }
    // The list's entries: entry i shows catalogue entry i after the shuffle.
    void SetAllSelectStressors(std::vector<Engine::Handle<SelectStressor>> entries) {
        m_AllSelectStressors = std::move(entries);
    }
    // The preview's corner labels, corner 0 first.
    void SetQuintaraStressors(std::vector<Engine::Handle<Engine::Text>> corners) {
        m_QuintaraStressors = std::move(corners);
    }

    bool IsNewSession() const { return m_IsNewSession; }

    // Locks the entries that are off and unlocks the next button once the maximum is chosen.
    void NewStressorSelected();
    // On the first removal after reaching the maximum: unlocks every entry, locks the next button.
    void StressorUnselected();
    // The count in digits, on the unlocked background once the maximum is reached.
    void UpdateCount();
    // Corner i shows the i-th chosen keyword in capitals, or nothing.
    void UpdateQuintara();
    // Some chosen stressor's keyword equals `keyword`, both in capitals.
    bool HasStressor(std::string_view keyword) const;

    // The next activation starts a new assessment.
    void Reset() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Shuffles the catalogue, shows its first entries with every toggle off and unlocked, locks
    // the next button.
    void StartNewSession();
    void LockEntriesThatAreOff() const;
    void UnlockEntries() const;
    void SetNextButtonInteractable(bool interactable) const;
    static std::int32_t NumberChosen();

    std::int32_t m_MaxSelections = 5;
    Engine::Handle<Engine::Button> m_NextButton;
    Engine::Handle<Engine::Text> m_Counter;
    Engine::Handle<Engine::Image> m_CounterBg;
    std::shared_ptr<Engine::Sprite> m_CounterLocked;
    std::shared_ptr<Engine::Sprite> m_CounterUnlocked;
    std::vector<Stressors::Stressor*> m_AllStressors;
    std::vector<Engine::Handle<SelectStressor>> m_AllSelectStressors;
    std::vector<Engine::Handle<Engine::Text>> m_QuintaraStressors;
    bool m_IsNewSession = true;
};

} // namespace Corvane::Quintara::Screen
