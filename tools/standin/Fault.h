#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One fault the stand-in plays on one of the services, chosen per run with --fault SERVICE:FAULT.
struct Fault {
    enum class Service { Ads, Pictures, Ip, Geocoding };
    enum class Kind {
        Refused,         // nothing listens: the connection is refused
        Reset,           // the connection is reset once the request arrived
        Stall,           // the request is taken and never answered
        Drip,            // the answer comes one byte every 100 ms, for ever
        ServerError,     // 500 with an HTML page
        RedirectLoop,    // a redirect to itself
        RedirectFtp,     // a redirect to an ftp address
        RedirectFile,    // a redirect to a local file
        HugeDeclared,    // a 50 MB body with its length declared
        HugeChunked,     // a 50 MB body in chunks, no length declared
        Truncated,       // a declared length, half of it sent, the connection closed
        Empty,           // 200 with an empty body
        Malformed,       // the answer cut off in the middle of its syntax
        JunkAround,      // junk before the answer and a second root after it
        Entities,        // a DOCTYPE with an entity that grows a billion times
        DeepNesting,     // 10,000 nested elements or arrays
        InvalidUtf8,     // the answer with bytes that are not UTF-8 in its names
        TerminalEscapes, // the answer with escape sequences that retitle and recolour a terminal
        HeaderLine,      // one header line of 1 MB
        Headers,         // 1 MB of header lines
        WrongHost,       // TLS with a certificate of the right CA for another host
        SelfSigned,      // TLS with a certificate no one signed
    };

    Service service;
    Kind kind;

    // "geocoding:stall" and the like; none for a name that is not known.
    static std::optional<Fault> Parse(std::string_view text);
    static std::vector<std::string> KnownNames();
    static std::string_view Name(Kind kind);

    // Whether this fault takes a request to `path` of the stand-in's own listeners.
    bool Covers(std::string_view path) const;
    // Whether the service is moved to a listener of its own (the fault is in the connection).
    bool NeedsOwnListener() const;
};
