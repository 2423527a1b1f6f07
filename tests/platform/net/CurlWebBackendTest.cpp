/*
 * Runs the libcurl web backend against real servers on the loopback address and checks what a
 * request reports once it ends. Each test scripts answers on a local plain or TLS server, starts a
 * request and steps world frames until it is done, since transfers advance only while frames run.
 * Limits such as the timeout and the CA file belong to the backend and are shared by the requests
 * of a test; the body cap and the https-only flag travel with each request.
 */
#include "platform/net/CurlWebBackend.h"

#include "platform/net/WebRequest.h"
#include "platform/sdl/SdlBackendServices.h"
#include "platform/ui/drawing/Texture2D.h"
#include "support/LocalTlsServer.h"
#include "support/LocalWebServer.h"
#include "support/TestWorld.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Engine::WebRequest;
using Engine::WebRequestOptions;
using Testing::LocalWebServer;

// Reads in binary, so picture bytes arrive unchanged. A file that can't be opened gives an empty
// string, which the caller has to check for.
std::string SourceFile(const std::string& relative) {
    std::ifstream in(std::string(std::getenv("QUINTARA_SOURCE_DIR")) + "/" + relative, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// A PNG signature and IHDR chunk that declare a picture of `side` x `side` pixels, and nothing more.
std::string DeclaredPng(std::uint32_t side) {
    // The length is passed because the literal contains zero bytes, at the first of which a plain
    // conversion would stop.
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Width, then height, each with the highest byte first: 60000 is 0xEA60 and becomes 00 00 EA
    // 60.
    for (int copy = 0; copy < 2; ++copy)
        for (int shift = 24; shift >= 0; shift -= 8)
            header += static_cast<char>((side >> shift) & 0xFF);
    header += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    return header;
}

// A loopback port that refuses connections: bound, never listening.
class ClosedPort {
public:
    // Port 0 lets the system pick a free port, and getsockname then tells which one it was. The
    // socket stays open as long as the object lives, so no other program can be given the port and
    // start answering on it.
    ClosedPort() {
        m_Socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
    }
    ~ClosedPort() { close(m_Socket); }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_Port) + path;
    }

private:
    int m_Socket = -1;
    int m_Port = 0;
};

class CurlWebBackendTest : public Testing::TestWorld {
protected:
    // The members below are initialised before this body runs, so the backend is already installed
    // when its limits are set. The two-second timeout must stay well under the ten seconds Finish
    // waits, or a silent server would fail the wait instead of ending with an error.
    CurlWebBackendTest() {
        Engine::SdlBackendServices::Install(world);
        Engine::WebLimits limits;
        limits.totalTimeoutSeconds = 2.0;
        limits.caFile = (Testing::TestTlsDirectory() / "ca.pem").string();
        backend.SetLimits(limits);
    }

    // Steps frames until the request completes (at most ten seconds of real time).
    void Finish(const WebRequest& request) {
        // Measured in real time because the sockets work in real time, however many frames that
        // takes. The assertion leaves only this helper: after a failed wait Fetch still returns
        // the unfinished request and the test goes on.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request.isDone() && std::chrono::steady_clock::now() < end)
            Frames(1);
        ASSERT_TRUE(request.isDone()) << request.url();
    }
    WebRequest Fetch(const std::string& url, WebRequestOptions options = {}) {
        WebRequest request = WebRequest::Get(url, options);
        Finish(request);
        return request;
    }

    Engine::CurlWebBackend& backend = Engine::CurlWebBackend::Install(world, 0.005);
    LocalWebServer server;
};

TEST_F(CurlWebBackendTest, AnswersInAFrameAfterTheStartAndAsksForFramesOnlyWhileTransfersRun) {
    server.Answer("/list", LocalWebServer::Ok(R"({"ads":[]})"));
    EXPECT_FALSE(world.NeedsFrame());
    // Nothing steps a frame between this call and the next two checks, so they see the state right
    // after the start.
    const WebRequest request = WebRequest::Get(server.Url("/list"));
    EXPECT_FALSE(request.isDone()) << "a transfer never completes inside Get";
    EXPECT_TRUE(world.NeedsFrame());
    Finish(request);
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.text(), R"({"ads":[]})");
    EXPECT_EQ(backend.RunningCount(), 0u);
    EXPECT_FALSE(world.NeedsFrame()) << "an idle window must be able to sleep";
}

TEST_F(CurlWebBackendTest, EveryFaultEndsTheRequestWithAReadableError) {
    ClosedPort closed;
    const std::string big(WebRequestOptions::TextBodyCap + 1, 'x');
    server.Answer("/500", LocalWebServer::Status(500, "Internal Server Error", "broken today"));
    // Promises 100 bytes and sends 11. The part that did arrive must not show up as the text.
    server.Answer("/truncated", {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"ads\":[{\"u"});
    server.Answer("/silent", {"", true});
    server.Answer("/declared-over-cap", LocalWebServer::Ok(big));
    // Without a Content-Length the excess can only be noticed while the body is arriving, unlike
    // in the case above.
    server.Answer("/undeclared-over-cap", {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big});
    server.Answer("/to-ftp", LocalWebServer::Redirect("ftp://127.0.0.1/ads"));
    server.Answer("/to-file", LocalWebServer::Redirect("file:///etc/passwd"));
    server.Answer("/loop", LocalWebServer::Redirect(server.Url("/loop")));
    server.Answer("/one-huge-header", {"HTTP/1.1 200 OK\r\nX-Huge: " + std::string(1 << 20, 'h') +
                                       "\r\nContent-Length: 2\r\n\r\n{}"});
    std::string manyHeaders = "HTTP/1.1 200 OK\r\n";
    // About 1.04 million bytes in total, but no line much over 1000, so a limit on single lines
    // alone would not catch it.
    for (int i = 0; i < 1024; ++i)
        manyHeaders += "X-Many-" + std::to_string(i) + ": " + std::string(1000, 'm') + "\r\n";
    server.Answer("/many-headers", {manyHeaders + "Content-Length: 2\r\n\r\n{}"});
    const struct {
        // The error part leaves out a first letter that may be a capital: "onnect" fits both
        // "Connect" and "connect". An empty part is found in any text, so then only the check for
        // a non-empty error counts.
        const char* name;
        std::string url;
        std::string errorPart;
        std::string body;
    } cases[] = {
        {"connection refused", closed.Url("/json/"), "onnect", ""},
        {"a 500 with a body", server.Url("/500"), "HTTP status 500", "broken today"},
        {"not found", server.Url("/nothing"), "HTTP status 404", ""},
        {"a truncated body", server.Url("/truncated"), "", ""},
        {"a server that never answers", server.Url("/silent"), "imed out", ""},
        {"a declared body over the cap", server.Url("/declared-over-cap"), "over the cap", ""},
        {"an undeclared body over the cap", server.Url("/undeclared-over-cap"), "over the cap", ""},
        {"a redirect to ftp", server.Url("/to-ftp"), "", ""},
        {"a redirect to a file", server.Url("/to-file"), "", ""},
        {"endless redirects", server.Url("/loop"), "", ""},
        {"an unknown scheme", "gopher://127.0.0.1/", "", ""},
        {"a 1 MB header line", server.Url("/one-huge-header"), "response header is over the limit", ""},
        {"1 MB of header lines", server.Url("/many-headers"), "response header is over the limit", ""},
    };
    for (const auto& c : cases) {
        const WebRequest request = Fetch(c.url);
        EXPECT_FALSE(request.error().empty()) << c.name;
        EXPECT_NE(request.error().find(c.errorPart), std::string::npos) << c.name << ": " << request.error();
        // Only an answer that arrived whole and within the limits keeps its body, even under an
        // error status.
        EXPECT_EQ(request.text(), c.body) << c.name;
    }
    // The loop costs six requests, the first and five redirects. The refused port and the unknown
    // scheme send this server nothing, so with one request for each of the other ten cases the sum
    // is 16.
    EXPECT_LE(server.Requests().size(), 20u) << "redirects stop after five";
}

TEST_F(CurlWebBackendTest, TlsIsVerifiedAgainstTheGivenCaAndNeverSwitchedOff) {
    Testing::LocalTlsServer trusted;
    Testing::LocalTlsServer stranger(false);
    ASSERT_TRUE(trusted.Valid() && stranger.Valid());
    trusted.Answer("/maps/api/geocode/xml", "<GeocodeResponse/>");
    stranger.Answer("/maps/api/geocode/xml", "<GeocodeResponse/>");

    EXPECT_EQ(Fetch(trusted.Base() + "/maps/api/geocode/xml").error(), "");
    EXPECT_NE(Fetch(stranger.Base() + "/maps/api/geocode/xml").error(), "");
    // Starts from the current limits so that only the CA file changes and the timeout stays. The
    // server that was accepted above must now be refused, which shows that the given CA was what
    // made it pass.
    Engine::WebLimits systemOnly = backend.Limits();
    systemOnly.caFile.clear();
    backend.SetLimits(systemOnly);
    EXPECT_NE(Fetch(trusted.Base() + "/maps/api/geocode/xml").error(), "")
        << "the test CA is in no system store";
}

TEST_F(CurlWebBackendTest, AnHttpsOnlyRequestRefusesPlainHttpAndRedirectsToIt) {
    Testing::LocalTlsServer trusted;
    server.Answer("/geo", LocalWebServer::Ok("<GeocodeResponse/>"));
    trusted.Redirect("/moved", server.Url("/geo"));
    WebRequestOptions httpsOnly;
    httpsOnly.httpsOnly = true;
    EXPECT_NE(Fetch(server.Url("/geo"), httpsOnly).error(), "");
    EXPECT_NE(Fetch(trusted.Base() + "/moved", httpsOnly).error(), "");
    // Covers both refusals: neither the direct request nor the redirected one may reach the plain
    // server.
    EXPECT_TRUE(server.Requests().empty()) << "nothing may be sent in the clear";
    // The same route works without the flag, so the refusal above came from the flag and not from
    // a broken redirect.
    EXPECT_EQ(Fetch(trusted.Base() + "/moved").error(), "") << "a plain request may follow it";
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(CurlWebBackendTest, ErrorTextsNeverCarryTheQuery) {
    ClosedPort closed;
    // The port refuses the connection, so the error has to be worded with no answer from a server,
    // when the URL is the most likely thing to quote.
    const WebRequest request = Fetch(closed.Url("/maps/api/geocode/xml?latlng=1,2&key=SECRET-KEY-123"));
    EXPECT_NE(request.error(), "");
    EXPECT_EQ(request.error().find("SECRET"), std::string::npos) << request.error();
}

TEST_F(CurlWebBackendTest, PicturesDecodeOnlyWhenTheyAreSmallEnoughPictures) {
    const std::string png = SourceFile("content/standin/pictures/cafe.png");
    ASSERT_FALSE(png.empty());
    server.Answer("/cafe.png", LocalWebServer::Ok(png, "image/png"));
    server.Answer("/text.png", LocalWebServer::Ok("this is no picture", "image/png"));
    // This body and the next are only 33 bytes long, so the body cap can't be what stops them.
    server.Answer("/huge.png", LocalWebServer::Ok(DeclaredPng(60000), "image/png"));
    server.Answer("/wide.png",
                  LocalWebServer::Ok(DeclaredPng(WebRequestOptions::MaxPictureSide + 1), "image/png"));
    // Carries the bytes of the good picture, so only the status can be the reason that no texture
    // comes out.
    server.Answer("/missing.png", LocalWebServer::Status(404, "Not Found", png, "image/png"));
    WebRequestOptions picture;
    picture.bodyCap = WebRequestOptions::PictureBodyCap;

    // Without a decode queue the world decodes at once.
    const auto cafe = Fetch(server.Url("/cafe.png"), picture).DecodePicture().texture();
    // Ends the test here on failure, as the next lines go through the pointer.
    ASSERT_NE(cafe, nullptr);
    EXPECT_EQ(cafe->Width(), 912);
    EXPECT_EQ(cafe->Height(), 360);
    for (const char* path : {"/text.png", "/huge.png", "/wide.png", "/missing.png"})
        EXPECT_EQ(Fetch(server.Url(path), picture).DecodePicture().texture(), nullptr) << path;
}

} // namespace
