/*
 * Lays environment overrides over the authored link addresses: WithOverrides works on a copy and
 * asks the given lookup for each variable, and ProcessEnvironment is the lookup that reads the
 * real environment.
 */
#include "content/LinkAddresses.h"

#include "content/SettingOverrides.h"

#include <cstdlib>

namespace Corvane::Quintara::Content {

LinkAddresses LinkAddresses::WithOverrides(const Lookup& lookup) const {
    LinkAddresses result = *this;
    SettingOverrides::Apply(result.blogUrl, lookup, BlogUrlVariable);
    SettingOverrides::Apply(result.storeWebBase, lookup, StoreUrlVariable);
    SettingOverrides::Apply(result.companionAppId, lookup, CompanionAppIdVariable);
    // Runs after the override, so an authored base and a replaced one both lose their trailing
    // slashes.
    result.storeWebBase = SettingOverrides::WithoutTrailingSlashes(std::move(result.storeWebBase));
    return result;
}

std::optional<std::string> LinkAddresses::ProcessEnvironment(std::string_view name) {
    // getenv needs a terminated name; the variable names are short literals.
    const std::string terminated(name);
    // getenv answers null for an unset variable; a variable set to nothing still comes back as an
    // empty string.
    if (const char* value = std::getenv(terminated.c_str()))
        return std::string(value);
    return std::nullopt;
}

} // namespace Corvane::Quintara::Content
