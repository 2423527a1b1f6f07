#pragma once

namespace Testing {

// Counts how often a notification reached it.
struct Counter {
    int count = 0;
    void Count() { ++count; }
};

} // namespace Testing
