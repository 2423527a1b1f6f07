#pragma once

#include <string>

namespace Engine {

// The bounds every transfer of a run keeps to. A server that accepts and never answers would
// otherwise hold a request, and whatever waits on it, for ever.
struct WebLimits {
    double connectTimeoutSeconds = 10.0;
    double totalTimeoutSeconds = 30.0;
    long maxRedirects = 5;
    // Certificates to trust instead of the system's (tests use a CA of their own); verification
    // itself is never switched off.
    std::string caFile;

    friend bool operator==(const WebLimits&, const WebLimits&) = default;
};

} // namespace Engine
