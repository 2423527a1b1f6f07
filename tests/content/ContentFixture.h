#pragma once

#include "content/ContentError.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace Testing {

// The authored content folder of this source tree.
inline std::filesystem::path ContentDirectory() {
    const char* source = std::getenv("QUINTARA_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "content";
}

// Runs `load` and answers the ContentError message it throws; fails the test when it throws
// nothing.
inline std::string ContentErrorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const Corvane::Quintara::Content::ContentError& error) {
        return error.what();
    }
    ADD_FAILURE() << "expected a ContentError";
    return {};
}

} // namespace Testing
