#include "FaultyAnswer.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace {

using Kind = Fault::Kind;

constexpr std::size_t HugeBytes = 50 * 1024 * 1024;
constexpr int MostMilliseconds = 60 * 1000;
constexpr int DripMilliseconds = 100;
// Retitles the terminal, rings its bell, turns its text red and, as one C1 character, clears it.
constexpr std::string_view RawEscapes = "\x1b]0;owned\x07\x1b[31m\xc2\x9b"
                                        "2J";
constexpr std::string_view JsonEscapes = "\\u001b]0;owned\\u0007\\u001b[31m\xc2\x9b"
                                         "2J";
// XML takes no C0 control character, not even by reference; the C1 range it does take.
constexpr std::string_view XmlEscapes = "\xc2\x9b"
                                        "2J";

std::string BillionLaughs() {
    std::string text = "<?xml version=\"1.0\"?><!DOCTYPE GeocodeResponse [<!ENTITY l0 \"lol\">";
    for (int level = 1; level <= 9; ++level) {
        text += "<!ENTITY l" + std::to_string(level) + " \"";
        for (int copy = 0; copy < 10; ++copy)
            text += "&l" + std::to_string(level - 1) + ";";
        text += "\">";
    }
    return text + "]><GeocodeResponse><result><address_component><long_name>&l9;</long_name>"
                  "<type>administrative_area_level_2</type></address_component></result></GeocodeResponse>";
}

std::string Nested(std::string_view open, std::string_view close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

// `insert` placed before the first `token` of the body, or in its middle when it has none.
std::string Inserted(std::string body, std::string_view token, std::string_view insert) {
    const auto at = body.find(token);
    body.insert(at == std::string::npos ? body.size() / 2 : at, insert);
    return body;
}

// Sleeps up to `milliseconds`, less when the stand-in stops; whether it slept them all.
bool Sleep(int milliseconds, const std::atomic<bool>& stop) {
    constexpr int Step = 20;
    for (int slept = 0; slept < milliseconds; slept += Step) {
        if (stop)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(Step));
    }
    return true;
}

} // namespace

void FaultyAnswer::Write(const httplib::Request& request, std::string body, const std::string& type,
                         httplib::Response& response) const {
    switch (m_Fault.kind) {
    case Kind::Stall:
        Sleep(MostMilliseconds, m_Stop);
        response.status = 504;
        return;
    case Kind::Drip:
        return WriteSlowly(std::move(body), type, response);
    case Kind::ServerError:
        response.status = 500;
        response.set_content("<html><body><h1>500 Internal Server Error</h1></body></html>", "text/html");
        return;
    case Kind::RedirectLoop:
        return response.set_redirect(request.path);
    case Kind::RedirectFtp:
        return response.set_redirect("ftp://127.0.0.1/answer");
    case Kind::RedirectFile:
        return response.set_redirect("file:///etc/passwd");
    case Kind::HugeDeclared:
    case Kind::HugeChunked:
        return WriteHuge(m_Fault.kind == Kind::HugeDeclared, type, response);
    case Kind::Truncated:
        return WriteTruncated(std::move(body), type, response);
    case Kind::HeaderLine:
        response.set_header("X-Padding", std::string(1024 * 1024, 'p'));
        break;
    case Kind::Headers:
        for (int i = 0; i < 1024; ++i)
            response.set_header("X-Padding-" + std::to_string(i), std::string(1024, 'p'));
        break;
    default:
        body = Distorted(std::move(body));
        break;
    }
    response.set_content(body, type);
}

std::string FaultyAnswer::Distorted(std::string body) const {
    const bool xml = m_Fault.service == Fault::Service::Geocoding;
    // A name in each service's answer: the city of the two lookups, the ads' links.
    const std::string_view token = xml                                     ? "Campinas</long_name>"
                                   : m_Fault.service == Fault::Service::Ip ? "Campinas\""
                                                                           : "example";
    switch (m_Fault.kind) {
    case Kind::Empty:
        return {};
    case Kind::Malformed:
        return body.substr(0, body.size() / 2);
    case Kind::JunkAround:
        return "junk" + body + (xml ? "<GeocodeResponse/>" : "{}");
    case Kind::Entities:
        return BillionLaughs();
    case Kind::DeepNesting:
        return xml ? "<GeocodeResponse>" + Nested("<a>", "</a>", 10000) + "</GeocodeResponse>"
                   : "{\"ads\":" + Nested("[", "]", 10000) + "}";
    case Kind::InvalidUtf8:
        return Inserted(std::move(body), token, "\xff\xfe\xc3\x28");
    case Kind::TerminalEscapes:
        // The lookups' answers stay readable, so the names reach the log; the ad list carries the
        // bytes raw, as its body is logged whole.
        return Inserted(std::move(body), token,
                        xml                                     ? XmlEscapes
                        : m_Fault.service == Fault::Service::Ip ? JsonEscapes
                                                                : RawEscapes);
    default:
        return body;
    }
}

void FaultyAnswer::WriteSlowly(std::string body, const std::string& type, httplib::Response& response) const {
    auto shared = std::make_shared<std::string>(std::move(body));
    // The providers run after the handler returned: they keep what they need, never this answer.
    const std::atomic<bool>& stop = m_Stop;
    response.set_chunked_content_provider(type, [&stop, shared](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= shared->size()) {
            sink.done();
            return true;
        }
        return Sleep(DripMilliseconds, stop) && offset * DripMilliseconds < MostMilliseconds &&
               sink.write(shared->data() + offset, 1);
    });
}

void FaultyAnswer::WriteHuge(bool declared, const std::string& type, httplib::Response& response) const {
    static const std::string filler(64 * 1024, ' ');
    const std::atomic<bool>& stop = m_Stop;
    if (declared) {
        response.set_content_provider(
            HugeBytes, type, [&stop](std::size_t, std::size_t length, httplib::DataSink& sink) {
                return !stop && sink.write(filler.data(), std::min(filler.size(), length));
            });
        return;
    }
    response.set_chunked_content_provider(type, [&stop](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= HugeBytes) {
            sink.done();
            return true;
        }
        return !stop && sink.write(filler.data(), std::min(filler.size(), HugeBytes - offset));
    });
}

void FaultyAnswer::WriteTruncated(std::string body, const std::string& type,
                                  httplib::Response& response) const {
    auto half = std::make_shared<std::string>(body.substr(0, body.size() / 2));
    // The full length is declared; after the first half the provider fails and the connection closes.
    response.set_content_provider(body.size(), type,
                                  [half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      return offset == 0 && sink.write(half->data(), half->size());
                                  });
}
