#pragma once

#include <stdexcept>

namespace Corvane::Quintara::Content {

// An authored content file that cannot be used: missing, not JSON, or missing a field the app
// needs. The message names the file and the field, so a start-up failure says what to fix.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Corvane::Quintara::Content
