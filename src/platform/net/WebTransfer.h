#pragma once

#include "platform/net/WebRequestOptions.h"

#include <fmt/format.h>
#include <string>
#include <utility>

namespace Engine {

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
    // Credentials travel in the query; a failure text names at most the address before it.
    static std::string WithoutQuery(std::string text, const std::string& url) {
        const auto query = url.find('?');
        if (query == std::string::npos)
            return text;
        const std::string secret = url.substr(query);
        for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
            text.replace(at, secret.size(), "?...");
        return text;
    }
    // Received in full: a status outside 2xx is an error, and its body is kept.
    void Finish(long statusCode) {
        status = statusCode;
        error = status >= 200 && status <= 299 ? std::string() : fmt::format("HTTP status {}", status);
        done = true;
    }
};

} // namespace Engine
