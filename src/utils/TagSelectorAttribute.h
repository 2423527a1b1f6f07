#pragma once

namespace Corvane::Utils {

// Marks a text field whose value is one of the engine's tags, so that the property inspector
// offers the list of tags; no run-time behaviour.
struct TagSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

} // namespace Corvane::Utils
