#pragma once

namespace Engine {

// The keys the UI answers to, whichever backend reads them: the SDL window, a walkthrough script
// or, later, a browser page. `Back` is the system's own back key (Android's, a browser's history
// back); a window reports Alt+Left as Left with alt held.
enum class Key {
    Tab,
    Return,
    Space,
    Escape,
    Backspace,
    Back,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Home,
    End,
};

// One key press with the modifiers held at that moment.
struct KeyEvent {
    Key key = Key::Tab;
    bool shift = false;
    bool alt = false;
    bool ctrl = false;

    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;

    // Every way a person asks to go back: Escape, the system's back, Alt+Left, Backspace.
    bool IsBack() const {
        return key == Key::Escape || key == Key::Back || key == Key::Backspace || (key == Key::Left && alt);
    }
    bool IsSubmit() const { return key == Key::Return || key == Key::Space; }
};

} // namespace Engine
