/*
 * Scales the texts below the root object by the chosen factor and marks the matching button. Start
 * restores the saved choice and Choose stores a new one; both end in Apply. Sizes are computed
 * from the remembered authored size, so repeated choices do not build on each other.
 */
#include "app/TextSizeSetting.h"

#include "platform/core/Log.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/widgets/Text.h"
#include "ui/ChoiceButton.h"

#include <cmath>

namespace Corvane::Quintara {

namespace {

// Indexed by Size, so the order must match the enum.
constexpr std::array<std::string_view, 3> SizeNames{"normal", "large", "largest"};

// A text laid out by a column grows with its size; any other sits in a box of its own.
bool FlowsInAColumn(const Engine::Text& text) {
    // Only the direct parent counts, not a layout group further up.
    const Engine::Transform* parent = text.GetTransform().Parent();
    return parent && parent->GetGameObject().GetComponent<Engine::LayoutGroup>();
}

} // namespace

void TextSizeSetting::Start() {
    const int saved = Engine::PlayerPrefs::GetInt(PreferenceKey, 0);
    // The saved number becomes an index into Factors, so one outside 0 to 2, such as 3, falls back
    // to Normal.
    m_Size = saved >= 0 && saved < static_cast<int>(Factors.size()) ? static_cast<Size>(saved) : Size::Normal;
    Apply();
}

void TextSizeSetting::Choose(Size size) {
    m_Size = size;
    Engine::PlayerPrefs::SetInt(PreferenceKey, static_cast<int>(size));
    if (!Engine::PlayerPrefs::Save())
        Engine::Log::Info("Text size: the choice could not be saved");
    Engine::Log::Info(std::string("Text size: ") + std::string(SizeNames[static_cast<int>(size)]));
    Apply();
}

int TextSizeSetting::AuthoredSize(Engine::Text& text) {
    // try_emplace keeps the first entry: a text authored at 20 and now shown at 30 still yields
    // 20, so Large gives 25.
    return m_AuthoredSizes.try_emplace(text.GetInstanceID(), text.FontSize()).first->second;
}

void TextSizeSetting::Apply() {
    if (Engine::GameObject* root = m_Root.Get()) {
        const float factor = Factors[static_cast<int>(m_Size)];
        for (Engine::Text* text : root->GetComponentsInChildren<Engine::Text>(true)) {
            // Must be read before SetFontSize, or the first meeting would record a scaled size.
            const int authored = AuthoredSize(*text);
            text->SetFontSize(static_cast<int>(std::lround(static_cast<float>(authored) * factor)));
            text->SetBestFitMinSize(FlowsInAColumn(*text) ? 0 : authored);
        }
    }
    ShowChoice();
}

void TextSizeSetting::ShowChoice() {
    for (std::size_t index = 0; index < m_Choices.size(); ++index)
        if (UI::ChoiceButton* choice = m_Choices[index].Get())
            choice->SetChosen(index == static_cast<std::size_t>(m_Size));
}

} // namespace Corvane::Quintara
