#pragma once

#include <cstddef>
#include <fmt/format.h>
#include <string>
#include <utility>

namespace Engine {

// What one GET may receive and where it may go. The caps are per use: an answer or a list is
// small, a picture larger; a body beyond its cap is a failure, never a longer wait.
struct WebRequestOptions {
    static constexpr std::size_t TextBodyCap = 256 * 1024;
    static constexpr std::size_t PictureBodyCap = 4 * 1024 * 1024;
    static constexpr int MaxPictureSide = 4096;

    std::size_t bodyCap = TextBodyCap;
    // Only https, redirects included: for requests that carry a credential.
    bool httpsOnly = false;
};

// One GET as the request and the backend share it: the backend fills it and marks it done.
struct WebTransfer {
    std::string url;
    WebRequestOptions options;
    bool done = false;
    long status = 0;
    std::string error;
    std::string body;

    void Fail(std::string reason) {
        body.clear();
        error = std::move(reason);
        done = true;
    }
    void FailOverCap() { Fail(fmt::format("The body is over the cap of {} bytes", options.bodyCap)); }
    // Received in full: a status outside 2xx is an error, and its body is kept.
    void Finish(long statusCode) {
        status = statusCode;
        error = status >= 200 && status <= 299 ? std::string() : fmt::format("HTTP status {}", status);
        done = true;
    }
};

} // namespace Engine
