/*
 * Turns SERVICE:FAULT text into a Fault and tells which requests that fault touches. Parsing,
 * listing and naming read the same constant tables, so their spellings agree. Folder plays a fault
 * in its answers only when Covers accepts the path and NeedsOwnListener is false; otherwise a
 * FaultListener takes the service over.
 */
#include "Fault.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<Fault::Service, std::string_view>, 4> ServiceNames{{
    {Fault::Service::Ads, "ads"},
    {Fault::Service::Pictures, "pictures"},
    {Fault::Service::Ip, "ip"},
    {Fault::Service::Geocoding, "geocoding"},
}};

using Kind = Fault::Kind;
// The count must match the rows: a spare entry would hold an empty name and the first Kind, so
// "ads:" would parse as Refused.
constexpr std::array<std::pair<Kind, std::string_view>, 22> KindNames{{
    {Kind::Refused, "refused"},
    {Kind::Reset, "reset"},
    {Kind::Stall, "stall"},
    {Kind::Drip, "drip"},
    {Kind::ServerError, "server-error"},
    {Kind::RedirectLoop, "redirect-loop"},
    {Kind::RedirectFtp, "redirect-ftp"},
    {Kind::RedirectFile, "redirect-file"},
    {Kind::HugeDeclared, "huge-declared"},
    {Kind::HugeChunked, "huge-chunked"},
    {Kind::Truncated, "truncated"},
    {Kind::Empty, "empty"},
    {Kind::Malformed, "malformed"},
    {Kind::JunkAround, "junk-around"},
    {Kind::Entities, "entities"},
    {Kind::DeepNesting, "deep-nesting"},
    {Kind::InvalidUtf8, "invalid-utf8"},
    {Kind::TerminalEscapes, "terminal-escapes"},
    {Kind::HeaderLine, "header-line"},
    {Kind::Headers, "headers"},
    {Kind::WrongHost, "wrong-host"},
    {Kind::SelfSigned, "self-signed"},
}};

template <class Table>
auto Find(const Table& table, std::string_view name)
    -> std::optional<typename Table::value_type::first_type> {
    for (const auto& [value, valueName] : table)
        if (valueName == name)
            return value;
    return std::nullopt;
}

} // namespace

std::optional<Fault> Fault::Parse(std::string_view text) {
    // Splits at the first colon: "ip:reset" gives "ip" and "reset", while in "ip:reset:x" the
    // rest, "reset:x", matches no row.
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const auto service = Find(ServiceNames, text.substr(0, colon));
    const auto kind = Find(KindNames, text.substr(colon + 1));
    if (!service || !kind)
        return std::nullopt;
    return Fault{*service, *kind};
}

// Pairs 4 services with 22 kinds, 88 names. main accepts only these for --fault, so it
// dereferences Parse's result unchecked.
std::vector<std::string> Fault::KnownNames() {
    std::vector<std::string> names;
    for (const auto& [service, serviceName] : ServiceNames)
        for (const auto& [kind, kindName] : KindNames)
            names.push_back(std::string(serviceName) + ":" + std::string(kindName));
    return names;
}

std::string_view Fault::Name(Kind kind) {
    for (const auto& [value, name] : KindNames)
        if (value == kind)
            return name;
    return {};
}

// Geocoding matches by suffix, so any prefix may precede it; Ip needs the whole path, so "/json/x"
// is not covered.
bool Fault::Covers(std::string_view path) const {
    switch (service) {
    case Service::Ads:
        return path.starts_with("/ads/");
    case Service::Pictures:
        return path.starts_with("/pictures/");
    case Service::Ip:
        return path == "/json/";
    case Service::Geocoding:
        return path.ends_with("/geocode/xml");
    }
    return false;
}

// Keep in step with the switch in FaultListener's constructor: a kind added only here gets no
// port, and main exits with 2.
bool Fault::NeedsOwnListener() const {
    return kind == Kind::Refused || kind == Kind::Reset || kind == Kind::WrongHost ||
           kind == Kind::SelfSigned;
}
