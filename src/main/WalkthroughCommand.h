#pragma once

#include "platform/core/Vector2.h"
#include "platform/device/KeyEvent.h"

#include <string>

namespace Corvane::Quintara::Runner {

// One line of a walkthrough script, checked and ready to run.
struct WalkthroughCommand {
    enum class Kind {
        Frames,
        Wait,
        Tap,
        TapAt,
        TapText,
        Drag,
        ExpectActive,
        ExpectInactive,
        ExpectText,
        ExpectInteractable,
        ExpectNotInteractable,
        ExpectScreen,
        ExpectLog,
        ExpectLogMatch,
        ExpectOpened,
        ExpectPicture,
        ExpectDistances,
        Screenshot,
        Key,
        ExpectFocused,
        Describe,
        ExpectDescribed,
        ExpectNoLog,
        Share,
        CheckLayout,
    };

    Kind kind = Kind::Frames;
    int lineNumber = 0;
    std::string source; // the line as written (the start of a long one), for failure reports
    std::string path;
    std::string target;       // drag: the object whose rect the fractions refer to
    Engine::Vector2 fraction; // drag, tap-at: 0 0 bottom-left, 1 1 top-right of the target or screen
    std::string
        text;      // shown or expected text, log line, pattern, address or distances; screenshot or card name
    int count = 0; // frames; screen index
    Engine::KeyEvent key;
    double seconds = 0.0;

    friend bool operator==(const WalkthroughCommand&, const WalkthroughCommand&) = default;
};

} // namespace Corvane::Quintara::Runner
