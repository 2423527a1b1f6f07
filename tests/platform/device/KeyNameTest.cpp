/*
 * Checks the translation between key names and KeyEvent in both directions, and what a KeyEvent
 * says about going back and submitting. Parse takes several spellings and letter cases for a key,
 * while Format writes one, so the round trip starts from events, not from names.
 */
#include "platform/device/KeyName.h"

#include <gtest/gtest.h>

namespace {

using Engine::Key;
using Engine::KeyEvent;
using Engine::KeyName;

TEST(KeyName, ReadsSdlNamesWithTheirModifiersAndCommonSpellings) {
    // The flags after the key are shift, alt and ctrl in that order; one left out means the
    // modifier is not held.
    const std::pair<const char*, KeyEvent> cases[] = {
        {"Tab", {Key::Tab}},
        {"Shift+Tab", {Key::Tab, true}},
        {"Return", {Key::Return}},
        {"Enter", {Key::Return}},
        {"Keypad Enter", {Key::Return}},
        {"Space", {Key::Space}},
        {"Escape", {Key::Escape}},
        {"Backspace", {Key::Backspace}},
        {"AC Back", {Key::Back}},
        {"Alt+Left", {Key::Left, false, true}},
        {"Page Down", {Key::PageDown}},
        {"PageDown", {Key::PageDown}},
        {"pageup", {Key::PageUp}},
        {"Home", {Key::Home}},
        {"End", {Key::End}},
        {"Ctrl+Shift+Up", {Key::Up, true, false, true}},
        {"shift+alt+down", {Key::Down, true, true}},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(KeyName::Parse(name), expected) << name;
}

TEST(KeyName, RefusesWhatIsNoKeyOfOurs) {
    // The parts must match whole and in order: a modifier needs a key after it, may not come
    // twice, and may not follow the key. "Tabs" is refused although it begins with a key's name.
    for (const char* name : {"", "F13", "Shift+", "Shift+Shift+Tab", "Tab+Shift", "Tabs", "A", "Alt+"})
        EXPECT_FALSE(KeyName::Parse(name)) << name;
}

TEST(KeyName, WritesWhatItReads) {
    for (const Key key : {Key::Tab, Key::Return, Key::Space, Key::Escape, Key::Backspace, Key::Back, Key::Up,
                          Key::Down, Key::Left, Key::Right, Key::PageUp, Key::PageDown, Key::Home, Key::End})
        for (const bool shift : {false, true}) {
            // Alt is the opposite of shift, so a key makes the trip once with Shift and once with
            // Alt. Ctrl is left out of this loop.
            const KeyEvent event{key, shift, !shift, false};
            EXPECT_EQ(KeyName::Parse(KeyName::Format(event)), event) << KeyName::Format(event);
        }
    EXPECT_EQ(KeyName::Format({Key::Left, false, true}), "Alt+Left");
    EXPECT_EQ(KeyName::Format({Key::Back}), "AC Back");
}

TEST(KeyEvent, KnowsEveryWayOfAskingToGoBack) {
    // The parentheses around the event matter where it has several fields: the preprocessor does
    // not respect braces and would split the macro's argument at the commas.
    EXPECT_TRUE((KeyEvent{Key::Escape}).IsBack());
    EXPECT_TRUE((KeyEvent{Key::Back}).IsBack());
    EXPECT_TRUE((KeyEvent{Key::Backspace}).IsBack());
    EXPECT_TRUE((KeyEvent{Key::Left, false, true}).IsBack());
    EXPECT_FALSE((KeyEvent{Key::Left}).IsBack()) << "Left alone moves, it does not go back";
    EXPECT_TRUE((KeyEvent{Key::Space}).IsSubmit());
    EXPECT_FALSE((KeyEvent{Key::Tab}).IsSubmit());
}

} // namespace
