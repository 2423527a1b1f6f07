/*
 * Checks how the text size setting rescales the texts under its root, saves the choice and shows
 * which choice button is selected. The fixture builds one text in a layout column and one in a
 * fixed box, because the two are fitted differently, and Setting() attaches the component under
 * test. A saved preference has to be written before Setting() is called, since the setting takes
 * it up when it starts.
 */
#include "app/TextSizeSetting.h"

#include "platform/device/PlayerPrefs.h"
#include "platform/device/PreferenceStore.h"
#include "platform/ui/UiTestScene.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "ui/ChoiceButton.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Quintara::TextSizeSetting;

// A canvas with a paragraph in a column and a button with its label, and the setting over them.
class TextSizes : public Testing::UiScene {
protected:
    TextSizes() {
        world.Provide(std::make_unique<Engine::PreferenceStore>(""));
        InstallFakeFonts();
        ui();
        canvas = &MakeCanvas();
        // The layout group is what tells the paragraph from the label: text inside it gets no
        // best-fit minimum when enlarged.
        auto& column = MakeRect(*canvas, "Column", {0, 0}, {0, 0}, {800, 1000});
        column.AddComponent<Engine::VerticalLayoutGroup>();
        paragraph = &MakeRect(column, "Paragraph", {0, 0}, {0, 0}, {800, 100}).AddComponent<Engine::Text>();
        paragraph->SetFontSize(40);
        paragraph->SetText("Bom dia");
        auto& buttonObject = MakeRect(*canvas, "Button", {0, 0}, {0, 0}, {300, 150}, {0, 1200});
        auto& face = buttonObject.AddComponent<Engine::Image>();
        button = &buttonObject.AddComponent<Engine::Button>();
        button->SetTargetGraphic(&face);
        label = &MakeRect(buttonObject, "Label", {0, 0}, {0, 0}, {300, 150}).AddComponent<Engine::Text>();
        label->SetFontSize(44);
        label->SetText("Começar");
        // Sits on the same object as the button, so its looks show on the button's face and label.
        // The first pair (red face, white text) is the chosen look, the second (blue, black) the
        // other.
        choice = &buttonObject.AddComponent<Corvane::UI::ChoiceButton>();
        choice->SetLooks({{1, 0, 0, 1}, {1, 1, 1, 1}}, {{0, 0, 1, 1}, {0, 0, 0, 1}});
    }
    TextSizeSetting& Setting() {
        auto& setting = MakeRect(*canvas, "Setting", {0, 0}, {0, 0}, {1, 1}).AddComponent<TextSizeSetting>();
        setting.SetRoot(canvas);
        // The button stands for the normal size; the other two sizes have none here and are picked
        // through their methods or the saved preference. The frame that follows lets the setting
        // start with its root and choices in place.
        setting.SetChoices({choice, nullptr, nullptr});
        Frames(1);
        return setting;
    }

    Engine::GameObject* canvas = nullptr;
    Engine::Text* paragraph = nullptr;
    Engine::Text* label = nullptr;
    Engine::Button* button = nullptr;
    Corvane::UI::ChoiceButton* choice = nullptr;
};

TEST_F(TextSizes, EachChoiceScalesTheAuthoredSizesAndIsKept) {
    TextSizeSetting& setting = Setting();
    EXPECT_EQ(paragraph->FontSize(), 40);
    setting.ChooseLargest();
    // Largest is one and a half times the authored size: 40 becomes 60 and 44 becomes 66. Large is
    // one and a quarter: 40 becomes 50, where scaling the current 60 would give 75.
    EXPECT_EQ(paragraph->FontSize(), 60);
    EXPECT_EQ(paragraph->BestFitMinSize(), 0) << "a paragraph in a column grows with it";
    EXPECT_EQ(label->FontSize(), 66);
    EXPECT_EQ(label->BestFitMinSize(), 44) << "a label in a box grows as far as the box lets it";
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(TextSizeSetting::PreferenceKey), 2);
    setting.ChooseLarge();
    EXPECT_EQ(paragraph->FontSize(), 50) << "from the authored size, not the last one";
    setting.ChooseNormal();
    EXPECT_EQ(paragraph->FontSize(), 40);
    EXPECT_EQ(label->FontSize(), 44);
    EXPECT_EQ(button->TargetGraphic()->GetColor(), (Engine::Color{1, 0, 0, 1}))
        << "the first choice shows chosen";
    EXPECT_EQ(label->GetColor(), (Engine::Color{1, 1, 1, 1}));
}

TEST_F(TextSizes, TheSavedChoiceAppliesAtStartAndABadOneCountsAsNormal) {
    Engine::PlayerPrefs::SetInt(TextSizeSetting::PreferenceKey, 1);
    TextSizeSetting& setting = Setting();
    EXPECT_EQ(setting.Current(), TextSizeSetting::Size::Large);
    EXPECT_EQ(paragraph->FontSize(), 50);
    // Blue is the look of a button not chosen: the saved size is Large, and this button stands for
    // Normal.
    EXPECT_EQ(button->TargetGraphic()->GetColor(), (Engine::Color{0, 0, 1, 1}));

    // 7 matches none of the sizes, so the new setting must fall back instead of taking the number
    // as it is.
    Engine::PlayerPrefs::SetInt(TextSizeSetting::PreferenceKey, 7);
    TextSizeSetting& second = Setting();
    EXPECT_EQ(second.Current(), TextSizeSetting::Size::Normal);
}

} // namespace
