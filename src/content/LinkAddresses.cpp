#include "content/LinkAddresses.h"

#include <cstdlib>

namespace Corvane::Quintara::Content {

namespace {

void Override(std::string& value, const LinkAddresses::Lookup& lookup, const char* variable) {
    if (std::optional<std::string> set = lookup(variable); set && !set->empty())
        value = std::move(*set);
}

std::string WithoutTrailingSlashes(std::string address) {
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}

} // namespace

LinkAddresses LinkAddresses::WithOverrides(const Lookup& lookup) const {
    LinkAddresses result = *this;
    Override(result.blogUrl, lookup, BlogUrlVariable);
    Override(result.storeWebBase, lookup, StoreUrlVariable);
    Override(result.companionAppId, lookup, CompanionAppIdVariable);
    result.storeWebBase = WithoutTrailingSlashes(std::move(result.storeWebBase));
    return result;
}

std::optional<std::string> LinkAddresses::ProcessEnvironment(std::string_view name) {
    // getenv needs a terminated name; the variable names are short literals.
    const std::string terminated(name);
    if (const char* value = std::getenv(terminated.c_str()))
        return std::string(value);
    return std::nullopt;
}

} // namespace Corvane::Quintara::Content
