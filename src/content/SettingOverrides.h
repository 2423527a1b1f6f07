#pragma once

#include "content/LinkAddresses.h"

#include <string>

namespace Corvane::Quintara::Content {

// The rules every authored setting with an environment override follows: a set, non-empty
// variable replaces the authored value; a base address loses its trailing '/', so that a path
// is joined with a single one.
class SettingOverrides {
public:
    static void Apply(std::string& value, const LinkAddresses::Lookup& lookup, const char* variable) {
        if (std::optional<std::string> set = lookup(variable); set && !set->empty())
            value = std::move(*set);
    }
    static std::string WithoutTrailingSlashes(std::string address) {
        while (!address.empty() && address.back() == '/')
            address.pop_back();
        return address;
    }
};

} // namespace Corvane::Quintara::Content
