/*
 * Translates between key presses and their written form through one table, Names. Parse folds the
 * text, strips modifiers and compares the rest with the folded names; Format picks the first row
 * for a key, so the order of rows decides the spelling it writes.
 */
#include "platform/device/KeyName.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {

namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

// SDL's names first (the one Format writes), then the other spellings people use.
constexpr auto Names = std::to_array<NamedKey>({
    {"Tab", Key::Tab},
    {"Return", Key::Return},
    {"Space", Key::Space},
    {"Escape", Key::Escape},
    {"Backspace", Key::Backspace},
    {"AC Back", Key::Back},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"Home", Key::Home},
    {"End", Key::End},
    {"Enter", Key::Return},
    {"Keypad Enter", Key::Return},
    {"Esc", Key::Escape},
    {"Back", Key::Back},
});

// Lower case without spaces, so that "Page Down", "PageDown" and "pagedown" meet.
std::string Folded(std::string_view text) {
    std::string folded;
    for (const char c : text)
        if (c != ' ')
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// Removes the prefix only when it is there; the text must already be folded, as the prefixes are
// lower case.
bool TakePrefix(std::string& folded, std::string_view prefix) {
    if (!folded.starts_with(prefix))
        return false;
    folded.erase(0, prefix.size());
    return true;
}

} // namespace

std::optional<KeyEvent> KeyName::Parse(std::string_view text) {
    std::string folded = Folded(text);
    KeyEvent event;
    bool more = true;
    // Repeats until a pass strips nothing, so modifiers may come in any order: "ctrl+shift+tab"
    // loses "ctrl+" in the first pass and "shift+" in the second. A modifier counts once;
    // "shift+shift+tab" leaves "shift+tab", which matches no name.
    while (more) {
        more = false;
        for (auto [prefix, flag] : {std::pair{"shift+", &event.shift}, std::pair{"alt+", &event.alt},
                                    std::pair{"ctrl+", &event.ctrl}})
            if (!*flag && TakePrefix(folded, prefix))
                more = *flag = true;
    }
    const auto named = std::find_if(Names.begin(), Names.end(),
                                    [&](const NamedKey& entry) { return Folded(entry.name) == folded; });
    if (named == Names.end())
        return std::nullopt;
    event.key = named->key;
    return event;
}

std::string KeyName::Format(const KeyEvent& event) {
    std::string text;
    if (event.ctrl)
        text += "Ctrl+";
    if (event.alt)
        text += "Alt+";
    if (event.shift)
        text += "Shift+";
    // Every Key has a row in Names, so the result is used unchecked; a new Key needs a row too.
    const auto named = std::find_if(Names.begin(), Names.end(),
                                    [&](const NamedKey& entry) { return entry.key == event.key; });
    return text + std::string(named->name);
}

} // namespace Engine
