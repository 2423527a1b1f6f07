#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

#include <array>
#include <map>
#include <string_view>

namespace Engine {
class GameObject;
class Text;
} // namespace Engine

namespace Corvane::UI {
class ChoiceButton;
} // namespace Corvane::UI

namespace Corvane::Quintara {

// The person's choice of text size, normal, large or largest (1, 1.25 and 1.5 times the authored
// sizes), applied to every text of the scene and kept in the preferences for the next start.
// A text that flows in a column grows and the column with it (its scroll view scrolls further); a
// text in a box of fixed size (a button, a chip, a band) grows only as far as its box lets it.
class TextSizeSetting : public Engine::Behaviour {
public:
    enum class Size { Normal = 0, Large = 1, Largest = 2 };
    static constexpr std::array<float, 3> Factors{1.0f, 1.25f, 1.5f};
    static constexpr std::string_view PreferenceKey = "Quintara.TextSize";

    // Authored: the object whose texts follow the choice, and the three buttons that make it.
    void SetRoot(Engine::Handle<Engine::GameObject> root) { m_Root = root; }
    void SetChoices(std::array<Engine::Handle<UI::ChoiceButton>, 3> choices) { m_Choices = choices; }

    Size Current() const { return m_Size; }
    void Choose(Size size);
    void ChooseNormal() { Choose(Size::Normal); }
    void ChooseLarge() { Choose(Size::Large); }
    void ChooseLargest() { Choose(Size::Largest); }

protected:
    void Start() override;

private:
    void Apply();
    void ShowChoice();
    // The authored size of a text, taken the first time the setting meets it.
    int AuthoredSize(Engine::Text& text);

    Engine::Handle<Engine::GameObject> m_Root;
    std::array<Engine::Handle<UI::ChoiceButton>, 3> m_Choices;
    Size m_Size = Size::Normal;
    std::map<std::uint64_t, int> m_AuthoredSizes;
};

} // namespace Corvane::Quintara
