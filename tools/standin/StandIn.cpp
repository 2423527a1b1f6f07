// A local stand-in for the three services the app talks to, so that ads can be seen and tested
// without the internet. It serves a folder: a GET of /a/b answers the file <root>/a/b (a path
// ending in '/' answers its "index" file), over HTTP and HTTPS at once, on 127.0.0.1 only.
// In text files "{{HTTP}}" and "{{HTTPS}}" read as the stand-in's own base addresses, so an ad
// list can point at pictures served beside it. With --key, the geocoding path answers only
// requests carrying that key; with --hold-until, nothing is answered before the file named exists.
// With --fault SERVICE:FAULT it plays that fault on that service (see Fault.h). It stops on
// SIGINT/SIGTERM, or when the process --exit-with names ends.
// Every answer carries the CORS headers the real services send, so that a page on another origin
// (the app in a browser) may read it: "*" by default, or only the origins --allow-origin names.
#include "Fault.h"
#include "FaultListener.h"
#include "FaultyAnswer.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <httplib.h>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Written by the signal handler and polled by the main loop, hence atomic.
std::atomic<bool> g_Stop{false};

// The handler just sets the flag, because little else is allowed inside a signal handler; main
// does the actual shutdown.
void RequestStop(int) {
    g_Stop = true;
}

struct Settings {
    std::filesystem::path root;
    std::filesystem::path tls;
    int httpPort = 0;
    int httpsPort = 0;
    int delayMilliseconds = 0;
    std::filesystem::path holdUntil;
    std::string key;
    std::filesystem::path portsFile;
    int exitWith = 0;
    std::vector<std::string> allowedOrigins;
    std::vector<std::string> faults;
};

// Accepts a path that starts with '/' and holds only letters, digits, '/', '.', '_' and '-'. Two
// dots in a row are refused anywhere, so "/a..b" fails as well as "/../a".
bool IsSafePath(const std::string& path) {
    if (path.empty() || path.front() != '/' || path.find("..") != std::string::npos)
        return false;
    // The cast is needed because isalnum is undefined for negative char values.
    for (const char c : path)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '.' || c == '_' || c == '-'))
            return false;
    return true;
}

// Binary mode keeps picture bytes unchanged. An empty file and one that can't be opened both give
// an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Pictures are told by extension, everything else by the request path: "/geocode/xml" gives XML,
// and a path without "/xml" gives JSON.
const char* ContentType(const std::filesystem::path& file, const std::string& path) {
    if (file.extension() == ".png")
        return "image/png";
    if (file.extension() == ".jpg")
        return "image/jpeg";
    return path.find("/xml") != std::string::npos ? "application/xml; charset=UTF-8"
                                                  : "application/json; charset=UTF-8";
}

class Folder {
public:
    Folder(const Settings& settings, std::string httpBase, std::string httpsBase, std::vector<Fault> faults)
        : m_Settings(settings), m_HttpBase(std::move(httpBase)), m_HttpsBase(std::move(httpsBase)),
          m_Faults(std::move(faults)) {}

    // The ad lists name their pictures at `base` instead of the stand-in's own addresses.
    void MovePictures(std::string base) { m_PicturesBase = std::move(base); }

    void Answer(const httplib::Request& request, httplib::Response& response) const {
        if (m_Settings.delayMilliseconds > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_Settings.delayMilliseconds));
        std::error_code missing;
        while (!m_Settings.holdUntil.empty() && !std::filesystem::exists(m_Settings.holdUntil, missing) &&
               !g_Stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // A refused path is not printed: it may carry anything, control characters included.
        std::cout << "standin: GET " << (IsSafePath(request.path) ? request.path : "(a path it refuses)")
                  << std::endl;
        if (!IsSafePath(request.path)) {
            response.status = 400;
            return;
        }
        if (request.path.ends_with("/geocode/xml") && !m_Settings.key.empty() &&
            request.get_param_value("key") != m_Settings.key) {
            response.status = 403;
            response.set_content("<GeocodeResponse><status>REQUEST_DENIED</status></GeocodeResponse>",
                                 "application/xml");
            return;
        }
        const std::filesystem::path file =
            m_Settings.root / (request.path.substr(1) + (request.path.ends_with('/') ? "index" : ""));
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            response.status = 404;
            return;
        }
        std::string body = ReadFile(file);
        const char* type = ContentType(file, request.path);
        if (std::string_view(type).starts_with("application/")) {
            if (!m_PicturesBase.empty()) {
                ReplaceAll(body, "{{HTTPS}}/pictures/", m_PicturesBase + "/pictures/");
                ReplaceAll(body, "{{HTTP}}/pictures/", m_PicturesBase + "/pictures/");
            }
            ReplaceAll(body, "{{HTTPS}}", m_HttpsBase);
            ReplaceAll(body, "{{HTTP}}", m_HttpBase);
        }
        if (const Fault* fault = FaultOf(request.path)) {
            FaultyAnswer(*fault, g_Stop).Write(request, std::move(body), type, response);
            return;
        }
        response.set_content(body, type);
    }

private:
    // The fault played in the answers to `path`, when one is; a fault of the connection is its
    // listener's to play.
    const Fault* FaultOf(const std::string& path) const {
        for (const Fault& fault : m_Faults)
            if (!fault.NeedsOwnListener() && fault.Covers(path))
                return &fault;
        return nullptr;
    }

    const Settings& m_Settings;
    std::string m_HttpBase;
    std::string m_HttpsBase;
    std::vector<Fault> m_Faults;
    std::string m_PicturesBase;
};

// Where each service is reached: the stand-in's own listeners, or the listener of a fault of the
// connection, started here for the run.
class ServiceBases {
public:
    ServiceBases(const Settings& settings, std::string http, std::string https,
                 const std::vector<Fault>& faults, const FaultListener::Handler& answer)
        : m_Http(std::move(http)), m_Https(std::move(https)) {
        for (const Fault& fault : faults)
            if (fault.NeedsOwnListener())
                m_Listeners.emplace_back(fault.service,
                                         std::make_unique<FaultListener>(fault, settings.tls, answer));
    }

    bool AllListening() const {
        return std::all_of(m_Listeners.begin(), m_Listeners.end(),
                           [](const auto& listener) { return listener.second->IsListening(); });
    }
    // The base of `service`, whose usual base is the stand-in's HTTP one or its HTTPS one.
    std::string Of(Fault::Service service, bool usuallyHttps) const {
        for (const auto& [moved, listener] : m_Listeners)
            if (moved == service)
                return listener->Base(usuallyHttps ? "https" : "http");
        return usuallyHttps ? m_Https : m_Http;
    }
    bool Moved(Fault::Service service) const {
        return std::any_of(m_Listeners.begin(), m_Listeners.end(),
                           [service](const auto& listener) { return listener.first == service; });
    }

private:
    std::string m_Http;
    std::string m_Https;
    std::vector<std::pair<Fault::Service, std::unique_ptr<FaultListener>>> m_Listeners;
};

// With no list every origin may read the answers, as a public service allows. With a list, only the
// origins on it are named back, and caches are told that the answer depends on the origin asked for.
void AddCorsHeaders(const std::vector<std::string>& allowedOrigins, const httplib::Request& request,
                    httplib::Response& response) {
    if (allowedOrigins.empty()) {
        response.set_header("Access-Control-Allow-Origin", "*");
        return;
    }
    response.set_header("Vary", "Origin");
    const std::string origin = request.get_header_value("Origin");
    if (std::find(allowedOrigins.begin(), allowedOrigins.end(), origin) != allowedOrigins.end())
        response.set_header("Access-Control-Allow-Origin", origin);
}

// The app only ever reads with GET, which a browser sends without a preflight; a preflight that asks
// for GET is granted anyway (a page that adds a header of its own), any other method is not.
void AnswerPreflight(const httplib::Request& request, httplib::Response& response) {
    if (request.get_header_value("Access-Control-Request-Method") != "GET") {
        response.status = 405;
        return;
    }
    response.status = 204;
    response.set_header("Access-Control-Allow-Methods", "GET");
    response.set_header("Access-Control-Max-Age", "600");
}

// Signal 0 delivers nothing and only asks whether the process can be signalled. The test for a
// positive id turns the watch off at 0 and keeps kill from addressing a process group.
bool ParentGone(int pid) {
    return pid > 0 && kill(pid, 0) != 0;
}

} // namespace

int main(int argc, char** argv) {
    Settings settings;
    CLI::App cli{
        "Serves a folder as the ad server, geocoding and IP services, on 127.0.0.1 over HTTP and HTTPS"};
    cli.add_option("--root", settings.root, "The folder to serve")->required()->check(CLI::ExistingDirectory);
    cli.add_option("--tls", settings.tls, "Folder with server.pem and server-key.pem")
        ->required()
        ->check(CLI::ExistingDirectory);
    cli.add_option("--http-port", settings.httpPort, "HTTP port (0: any free one)");
    cli.add_option("--https-port", settings.httpsPort, "HTTPS port (0: any free one)");
    cli.add_option("--delay-ms", settings.delayMilliseconds, "Wait this long before each answer");
    cli.add_option("--hold-until", settings.holdUntil,
                   "Answer nothing until this file exists (a script's screenshot lets the services answer)");
    cli.add_option("--key", settings.key, "The geocoding key the geocoding path accepts");
    cli.add_option(
        "--ports-file", settings.portsFile,
        "Write 'HTTP_PORT HTTPS_PORT', then 'AD_LIST_URL IP_BASE GEOCODING_BASE', here once listening");
    cli.add_option("--exit-with", settings.exitWith, "Stop when the process of this id has ended");
    cli.add_option("--allow-origin", settings.allowedOrigins,
                   "A page origin that may read the answers (repeatable; none given: any origin)");
    cli.add_option("--fault", settings.faults, "Play a fault on a service, as SERVICE:FAULT (repeatable)")
        ->check(CLI::IsMember(Fault::KnownNames()));
    CLI11_PARSE(cli, argc, argv);
    // A client that stops reading (as it should, at a body over its cap) must not end the stand-in.
    std::signal(SIGPIPE, SIG_IGN);

    httplib::Server http;
    httplib::SSLServer https((settings.tls / "server.pem").c_str(),
                             (settings.tls / "server-key.pem").c_str());
    if (!https.is_valid()) {
        std::cerr << "standin: cannot read the TLS certificate in " << settings.tls << "\n";
        return 2;
    }
    const int httpPort = settings.httpPort > 0 && http.bind_to_port("127.0.0.1", settings.httpPort)
                             ? settings.httpPort
                             : http.bind_to_any_port("127.0.0.1");
    const int httpsPort = settings.httpsPort > 0 && https.bind_to_port("127.0.0.1", settings.httpsPort)
                              ? settings.httpsPort
                              : https.bind_to_any_port("127.0.0.1");
    if (httpPort <= 0 || httpsPort <= 0) {
        std::cerr << "standin: cannot listen on 127.0.0.1\n";
        return 2;
    }
    std::vector<Fault> faults;
    for (const std::string& fault : settings.faults)
        faults.push_back(*Fault::Parse(fault));
    const std::string httpBase = "http://127.0.0.1:" + std::to_string(httpPort);
    const std::string httpsBase = "https://127.0.0.1:" + std::to_string(httpsPort);
    Folder folder(settings, httpBase, httpsBase, faults);
    const auto answer = [&folder](const httplib::Request& request, httplib::Response& response) {
        folder.Answer(request, response);
    };
    const ServiceBases bases(settings, httpBase, httpsBase, faults, answer);
    if (!bases.AllListening()) {
        std::cerr << "standin: cannot start the listener of a fault\n";
        return 2;
    }
    if (bases.Moved(Fault::Service::Pictures))
        folder.MovePictures(bases.Of(Fault::Service::Pictures, false));
    const auto cors = [&settings](const httplib::Request& request, httplib::Response& response) {
        AddCorsHeaders(settings.allowedOrigins, request, response);
    };
    for (httplib::Server* server :
         {static_cast<httplib::Server*>(&http), static_cast<httplib::Server*>(&https)}) {
        server->Get(".*", answer);
        server->Options(".*", AnswerPreflight);
        server->set_post_routing_handler(cors);
    }
    std::thread httpThread([&] { http.listen_after_bind(); });
    std::thread httpsThread([&] { https.listen_after_bind(); });
    // Ports are announced once both loops run, and a stop() before that would be lost.
    for (int tries = 0; tries < 5000 && !(http.is_running() && https.is_running()); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Written whole, then moved in place, so that a reader never sees half of it.
    if (!settings.portsFile.empty()) {
        const std::filesystem::path writing = settings.portsFile.string() + ".part";
        std::ofstream(writing) << httpPort << " " << httpsPort << "\n"
                               << bases.Of(Fault::Service::Ads, false) << "/ads/ "
                               << bases.Of(Fault::Service::Ip, false) << " "
                               << bases.Of(Fault::Service::Geocoding, true) << "\n";
        std::filesystem::rename(writing, settings.portsFile);
    }
    std::cout << "standin: serving " << settings.root << " on http://127.0.0.1:" << httpPort
              << " and https://127.0.0.1:" << httpsPort << std::endl;

    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    while (!g_Stop && !ParentGone(settings.exitWith))
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Raised for the answers still under way too (a stalled one), so that the listeners can stop.
    g_Stop = true;
    http.stop();
    https.stop();
    httpThread.join();
    httpsThread.join();
    return 0;
}
