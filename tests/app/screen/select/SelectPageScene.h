/*
 * Builds a small stressor selection page in a test world so that tests can open it, tap its
 * entries and read back both what it shows and what the player has chosen. The constructor
 * assembles everything under one inactive object, and Open and Leave then only switch that object
 * on and off. The choices live in static state of Player, outside this object, so they are cleared
 * both before a scene is built and after it is left. The helpers that read results go to the
 * widgets or to Player directly, not through the page.
 */
#pragma once

#include "app/Player.h"
#include "app/screen/select/MenuScreenSelect.h"
#include "app/screen/select/SelectStressor.h"
#include "app/stressors/Stressor.h"
#include "platform/ui/drawing/Sprite.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "support/TestWorld.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

// A selection page as the content builds it, small: `entries` toggle entries over a catalogue of
// `catalogueSize` stressors (keywords "k0", "k1"... with one accented, "trânsito"), a counter on
// its background, five preview corners and a next button. The page starts inactive and the
// selection missing, as at the start of the app.
class SelectPageScene : public TestWorld {
protected:
    using MenuScreenSelect = Corvane::Quintara::Screen::MenuScreenSelect;
    using SelectStressor = Corvane::Quintara::Screen::SelectStressor;
    using Stressor = Corvane::Quintara::Stressors::Stressor;
    using Player = Corvane::Quintara::Player;

    static constexpr Engine::Color Selected{0.3f, 0.2f, 0.6f, 1.0f};
    static constexpr Engine::Color Unselected{0.3f, 0.3f, 0.3f, 1.0f};

    // The member initialisers have run before this body, so the page object and the two sprites
    // already exist here. With the defaults there is one stressor for each entry; a test that
    // needs a surplus or a shortage passes other sizes.
    explicit SelectPageScene(int entryCount = 8, int catalogueSize = 8) {
        // The selection is static and outlives a single test, so one left behind in the same
        // process would otherwise show up on this page.
        Player::SetStressorsSelected(std::nullopt);
        for (int index = 0; index < catalogueSize; ++index) {
            // With the default size the keywords are k0, k1, k2, trânsito, k4 and so on up to k7.
            // A catalogue of three or fewer has no accented keyword.
            const std::string keyword = index == 3 ? "trânsito" : "k" + std::to_string(index);
            catalogue.emplace_back(keyword, "Full name of " + keyword, Stressor::StressType::EXTERNO);
        }
        // Switched off before the component is added, so that the page wakes on the first Open,
        // when all its parts have been set below.
        pageObject.SetActive(false);
        page = &pageObject.AddComponent<MenuScreenSelect>();
        std::vector<Stressor*> all;
        for (Stressor& stressor : catalogue)
            all.push_back(&stressor);
        page->SetAllStressors(all);
        std::vector<Engine::Handle<SelectStressor>> list;
        // MakeEntry also appends to `entries`, so position n in this list and Entry(n) are the
        // same object.
        for (int index = 0; index < entryCount; ++index)
            list.emplace_back(&MakeEntry("Entry" + std::to_string(index)));
        page->SetAllSelectStressors(list);
        std::vector<Engine::Handle<Engine::Text>> corners;
        // Corners() finds these texts again by the "Corner" prefix, so the name matters and no
        // other child may start with it.
        for (int index = 0; index < 5; ++index)
            corners.emplace_back(&Child("Corner" + std::to_string(index)).AddComponent<Engine::Text>());
        page->SetQuintaraStressors(corners);
        counter = &Child("Counter").AddComponent<Engine::Text>();
        counterBg = &Child("CounterBg").AddComponent<Engine::Image>();
        page->SetCounter(counter);
        page->SetCounterBg(counterBg);
        page->SetCounterLocked(locked);
        page->SetCounterUnlocked(unlocked);
        next = &Child("Next").AddComponent<Engine::Button>();
        page->SetNextButton(next);
    }
    // This body runs before the members are destroyed, so the page is switched off while the
    // stressors it points to still exist. The selection is cleared after that, so that Player
    // keeps no pointers into this catalogue.
    ~SelectPageScene() override {
        Leave();
        Player::SetStressorsSelected(std::nullopt);
    }

    void Open() { pageObject.SetActive(true); }
    void Leave() { pageObject.SetActive(false); }
    // What the controller's Reset and the intro do for a new assessment.
    void NewAssessment() {
        page->Reset();
        Player::ClearStressorsSelected();
    }

    // at() throws on a bad index; a negative one turns into a huge unsigned value and throws as
    // well.
    SelectStressor& Entry(int index) { return *entries.at(static_cast<std::size_t>(index)); }
    Engine::Toggle& ToggleOf(int index) { return *Entry(index).GetToggle(); }
    const Engine::Color& LabelColor(int index) { return Entry(index).Label()->GetColor(); }
    // A person's tap: it flips only an active, interactable toggle.
    void Tap(int index) { ToggleOf(index).OnPointerClick({}); }

    // Reads the texts in sibling order, passing over entries, counter and button by name. A child
    // with the prefix must carry a Text, as the component is used unchecked.
    std::vector<std::string> Corners() const {
        std::vector<std::string> texts;
        for (const Engine::Transform* child : pageObject.GetTransform().Children())
            if (child->Name().starts_with("Corner"))
                texts.push_back(child->GetGameObject().GetComponent<Engine::Text>()->GetText());
        return texts;
    }
    // Gives one flag for each entry, in the order the entries were made.
    std::vector<bool> Interactable() {
        std::vector<bool> flags;
        for (SelectStressor* entry : entries)
            flags.push_back(entry->GetToggle()->Interactable());
        return flags;
    }
    static std::vector<std::string> ChosenKeywords() {
        std::vector<std::string> keywords;
        for (const Stressor* stressor : Player::SelectedStressors())
            keywords.push_back(stressor->Keyword());
        return keywords;
    }
    // The entry must already have been given a stressor, as the pointer is followed unchecked.
    std::string KeywordOfEntry(int index) { return Entry(index).GetStressor()->Keyword(); }

    std::deque<Stressor> catalogue; // entries never move once made
    Engine::GameObject& pageObject = scene().CreateUiObject("Select");
    MenuScreenSelect* page = nullptr;
    std::vector<SelectStressor*> entries;
    Engine::Text* counter = nullptr;
    Engine::Image* counterBg = nullptr;
    Engine::Button* next = nullptr;
    // Two separate calls give two distinct sprites, so a test can tell by pointer which of them
    // the counter background shows.
    std::shared_ptr<Engine::Sprite> locked = Picture();
    std::shared_ptr<Engine::Sprite> unlocked = Picture();

private:
    static std::shared_ptr<Engine::Sprite> Picture() {
        return Engine::Sprite::Create(
            std::make_shared<Engine::Texture2D>(1, 1, std::vector<Engine::Color32>{{255, 255, 255, 255}}));
    }
    Engine::GameObject& Child(const std::string& name) {
        return scene().CreateUiObject(name, &pageObject.GetTransform());
    }
    // The toggle on the entry object, the label below it, bound as the content binds them.
    SelectStressor& MakeEntry(const std::string& name) {
        Engine::GameObject& object = Child(name);
        auto& entry = object.AddComponent<SelectStressor>();
        auto& toggle = object.AddComponent<Engine::Toggle>();
        auto& label = scene().CreateUiObject("Label", &object.GetTransform()).AddComponent<Engine::Text>();
        label.SetColor(Unselected);
        entry.SetLabel(&label);
        entry.SetSelectedColor(Selected);
        entry.SetUnselectedColor(Unselected);
        // This closes the path of a tap: Tap clicks the toggle, the toggle raises its change, and
        // the entry recolours its label and updates the player's selection.
        toggle.onValueChanged.Subscribe<&SelectStressor::OnSelectChanged>(entry);
        entries.push_back(&entry);
        return entry;
    }
};

} // namespace Testing
