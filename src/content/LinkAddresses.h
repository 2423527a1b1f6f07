#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Quintara::Content {

// The outgoing link addresses: authored defaults, each replaceable by an environment variable
// so that a test or a build for another store can point them elsewhere without editing content.
struct LinkAddresses {
    static constexpr const char* BlogUrlVariable = "QUINTARA_BLOG_URL";
    static constexpr const char* StoreUrlVariable = "QUINTARA_STORE_URL";
    static constexpr const char* CompanionAppIdVariable = "QUINTARA_COMPANION_APP_ID";

    // Answers the value of an environment variable, or none when it is not set.
    using Lookup = std::function<std::optional<std::string>(std::string_view name)>;

    std::string blogUrl;
    std::string storeWebBase; // the store's web site, without a trailing '/'
    std::string companionAppId;

    // These addresses with every set, non-empty variable in its place. A store base given with a
    // trailing '/' loses it, so that the page path is not joined with a double slash.
    LinkAddresses WithOverrides(const Lookup& lookup) const;
    // The running process's environment.
    static std::optional<std::string> ProcessEnvironment(std::string_view name);

    friend bool operator==(const LinkAddresses&, const LinkAddresses&) = default;
};

} // namespace Corvane::Quintara::Content
