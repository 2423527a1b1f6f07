/*
 * Drives the city banner flow end to end, with real transfers against local servers. The device
 * fix or the IP answer gives a state and a city, their cleaned names form the address of the ad
 * list, the list gives a picture and a link, and the slot shows them once its page opens. Run
 * builds the services and steps frames until the world has no work left. Results are kept
 * statically, so a test that does several rounds sets the new answer, then calls Restart and Run
 * in that order.
 */
#include "app/ads/CustomAds.h"
#include "app/ads/FillAd.h"
#include "app/geolocalization/GeolocalizationHelper.h"
#include "app/support/LocationAnswers.h"
#include "platform/device/ScriptedLocationService.h"
#include "platform/net/CurlWebBackend.h"
#include "platform/sdl/SdlBackendServices.h"
#include "platform/ui/widgets/Image.h"
#include "support/LocalTlsServer.h"
#include "support/LocalWebServer.h"
#include "support/TestWorld.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Corvane::Quintara::Ads::CustomAds;
using Corvane::Quintara::Ads::FillAd;
using Corvane::Quintara::Geolocalization::GeolocalizationHelper;
using Testing::LocalWebServer;

// Distinctive enough that finding it in a log line means the key itself was written there.
constexpr const char* Key = "KEY-over-http-42";
constexpr const char* GeocodePath = "/maps/api/geocode/xml";
constexpr const char* Campinas = Testing::CampinasGeocodeAnswer;
constexpr const char* Sorocaba = Testing::SorocabaIpAnswer;

// Reads a sample picture byte for byte. The environment variable must name the source tree before
// the tests start; a file that cannot be opened gives an empty string, not an error.
std::string Sample(const std::string& name) {
    std::ifstream in(std::string(std::getenv("QUINTARA_SOURCE_DIR")) + "/content/standin/pictures/" + name,
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The resolver, the catalogue and one big banner slot of a hidden page, with the real web backend:
// the IP service and the ad server on a local HTTP server, the geocoding service on a local HTTPS one.
class CityAdsOverHttp : public Testing::TestWorld {
protected:
    CityAdsOverHttp() {
        // Static results of an earlier test in the same process would otherwise be taken for
        // answers of this one.
        Forget();
        Engine::SdlBackendServices::Install(world);
        Engine::WebLimits limits;
        // Ends a request to a server that never answers after one second, well inside the ten
        // seconds that Run allows.
        limits.totalTimeoutSeconds = 1.0;
        // The fixture's geocoding server is accepted through this authority; the server of the
        // certificate test is not.
        limits.caFile = (Testing::TestTlsDirectory() / "ca.pem").string();
        Engine::CurlWebBackend::Install(world, 0.005).SetLimits(limits);
        Engine::ScriptedLocationService::Script fixed;
        // No settling time, so the fix is there as soon as the lookup asks for it.
        fixed.initializingSeconds = 0.0;
        // The first two values come back in the geocoding request as latlng=-22.9056,-47.0608,
        // which the first test compares literally.
        fixed.fix = {-22.9056f, -47.0608f, 0.0f, 10.0f, 0.0};
        world.Provide<Engine::LocationService>(std::make_unique<Engine::ScriptedLocationService>(fixed));
        geocoding.Answer(GeocodePath, Campinas);
        server.Answer("/json/", LocalWebServer::Ok(Sorocaba));
        server.Answer(
            "/ads/saopaulocampinas",
            LocalWebServer::Ok(R"({"ads":[{"url":")" + server.Url("/cafe.png") + R"(","link":"1934567"}]})"));
        server.Answer("/cafe.png", LocalWebServer::Ok(Sample("cafe.png"), "image/png"));
    }
    ~CityAdsOverHttp() override { Forget(); }
    static void Forget() {
        CustomAds::Forget();
        GeolocalizationHelper::Forget();
    }

    // Runs the lookups, the list and its downloads to their end (at most ten seconds of real
    // time), then opens the page with the slot.
    void Run(const std::string& geocodingBase) {
        Engine::GameObject& resolver = scene().CreateGameObject("GeolocalizationHelper");
        auto& helper = resolver.AddComponent<GeolocalizationHelper>();
        helper.SetGeocodingAPI(Key);
        helper.SetGeocodingBase(geocodingBase);
        helper.SetIpServiceBase(server.Base());
        Engine::GameObject& ads = scene().CreateGameObject("CustomAds");
        // Kept so that Restart can destroy this pair before the next Run makes another.
        m_Services = {&resolver, &ads};
        auto& catalogue = ads.AddComponent<CustomAds>();
        catalogue.SetUrl(server.Url("/ads/"));
        catalogue.SetSmallAdSufix("_small");
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The transfers run on real sockets, so the limit is real time and not game time. If it
        // runs out, the loop just ends and the test's own expectations fail.
        while (world.NeedsFrame() && std::chrono::steady_clock::now() < end)
            Frames(1);
        Frames(2);
        page.SetActive(true);
    }
    void Run() { Run(geocoding.Base()); }
    // Back to a fresh start in the same world: a new resolver and catalogue, the page hidden.
    void Restart() {
        // Empty on the first call of a test, so nothing is destroyed then. Afterwards the pointers
        // are stale until Run stores a new pair, so two calls need a Run between them.
        for (Engine::GameObject* service : m_Services)
            world.Destroy(*service);
        Frames(1);
        Forget();
        // Each round must find its own lines, not those of the round before.
        log.Clear();
        page.SetActive(false);
    }
    // Checks both banner objects and the texture, so a half-switched slot counts as neither
    // default nor ad.
    bool ShowsDefault() const {
        return defaultAd.ActiveSelf() && !customAd.ActiveSelf() && !slot.FilledTexture();
    }
    bool ShowsAd() const { return customAd.ActiveSelf() && !defaultAd.ActiveSelf() && slot.FilledTexture(); }

    LocalWebServer server;
    Testing::LocalTlsServer geocoding;
    // The members from here on build the page in declaration order: each one uses those above it,
    // so they cannot be reordered freely. The page is hidden inside its own initializer, before
    // the slot is added beneath it, so the slot does not become active until Run opens the page.
    Engine::GameObject& page = [this]() -> Engine::GameObject& {
        Engine::GameObject& hidden = scene().CreateUiObject("Page");
        hidden.SetActive(false);
        return hidden;
    }();
    Engine::GameObject& slotObject = scene().CreateUiObject("AdSlot0", &page.GetTransform());
    FillAd& slot = slotObject.AddComponent<FillAd>();
    Engine::GameObject& defaultAd = scene().CreateUiObject("Default", &slotObject.GetTransform());
    Engine::GameObject& customAd = scene().CreateUiObject("Custom", &slotObject.GetTransform());
    std::vector<Engine::GameObject*> m_Services;
    // Comes last because it hides the custom banner and hands both banners and the picture to the
    // slot, all of which must exist by then.
    Engine::Image& image = [this]() -> Engine::Image& {
        customAd.SetActive(false);
        auto& picture =
            scene().CreateUiObject("Image", &customAd.GetTransform()).AddComponent<Engine::Image>();
        slot.SetBanners(defaultAd, customAd, picture);
        return picture;
    }();
};

// The two services name different cities, so the list address shows which one won: Campinas, from
// the geocoding service.
TEST_F(CityAdsOverHttp, BothLookupsThenTheListOfTheCleanedKeyThenTheBanner) {
    Run();
    EXPECT_TRUE(log.Contains("city: Sorocaba \n state: São Paulo \n country: Brazil"));
    EXPECT_TRUE(log.Contains("city: Campinas \n state: São Paulo \n country: Brasil"));
    EXPECT_TRUE(log.Contains("Searching city: " + server.Url("/ads/saopaulocampinas")));
    ASSERT_EQ(geocoding.Requests().size(), 1u);
    EXPECT_EQ(geocoding.Requests()[0],
              std::string(GeocodePath) + "?latlng=-22.9056,-47.0608&sensor=true&key=" + Key);
    EXPECT_TRUE(ShowsAd());
    EXPECT_EQ(slot.AdLink(), "tel://1934567");
    // The request above does carry the key; the log must not.
    for (const std::string& line : log.Messages())
        EXPECT_EQ(line.find(Key), std::string::npos) << line;
}

// Each fault leaves the app working, with the default banner and the lines of the flow.
TEST_F(CityAdsOverHttp, EveryFaultOfTheListEndsOnTheDefaultBanner) {
    // Valid JSON padded with 307200 spaces, so its size is the only reason to reject it.
    const std::string big(300 * 1024, ' ');
    // The truncated reply announces 500 bytes and closes after far fewer; the silent one is ended
    // by the one-second limit.
    const struct {
        const char* name;
        LocalWebServer::Reply list;
    } cases[] = {
        {"a 500 with a body", LocalWebServer::Status(500, "Internal Server Error", "<h1>down</h1>")},
        {"garbage", LocalWebServer::Ok("\x01\x02garbage{{")},
        {"an empty body", LocalWebServer::Ok("")},
        {"a truncated body",
         {"HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n{\"ads\":[{\"url\":\"" + server.Url("/cafe.png")}},
        {"a server that never answers", {"", true}},
        {"a body over the cap", LocalWebServer::Ok(R"({"ads":[],"pad":")" + big + "\"}")},
        {"a redirect to another scheme", LocalWebServer::Redirect("ftp://127.0.0.1/ads/saopaulocampinas")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Answer("/ads/saopaulocampinas", c.list);
        Restart();
        Run();
        // Shows that the flow got as far as asking for the list, so the default banner is due to
        // the list and not to an earlier failure.
        EXPECT_TRUE(log.Contains("Searching city: " + server.Url("/ads/saopaulocampinas")));
        EXPECT_TRUE(ShowsDefault());
        EXPECT_EQ(slot.AdLink(), "");
    }
}

// Here the list itself is good, so the slot keeps the ad's link although its picture cannot be
// shown.
TEST_F(CityAdsOverHttp, PicturesThatAreNoneOrTooLargeLeaveTheDefaultWithTheAdsLink) {
    // The length is passed because the text holds zero bytes, at which a plain C string would end.
    // Only the start of a picture is there, without any pixel data.
    std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0\0\0\0\0", 33);
    const struct {
        const char* name;
        LocalWebServer::Reply picture;
    } cases[] = {
        {"not a picture", LocalWebServer::Ok("<html>hello</html>", "image/png")},
        {"a huge declared picture", LocalWebServer::Ok(huge, "image/png")},
        {"a picture over the cap", LocalWebServer::Ok(std::string(5 * 1024 * 1024, 'x'), "image/png")},
        {"refused", LocalWebServer::Status(404, "Not Found", "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Answer("/cafe.png", c.picture);
        Restart();
        Run();
        EXPECT_TRUE(ShowsDefault());
        EXPECT_EQ(slot.AdLink(), "tel://1934567");
    }
}

TEST_F(CityAdsOverHttp, ABadCertificateOrARefusedConnectionFallsBackToTheIpAnswer) {
    Testing::LocalTlsServer stranger(false);
    stranger.Answer(GeocodePath, Campinas);
    // The fallback city has a list of its own, left empty, so the address in the log tells the
    // source while the slot stays on the default.
    server.Answer("/ads/saopaulosorocaba", LocalWebServer::Ok(R"({"ads":[]})"));
    Run(stranger.Base());
    EXPECT_TRUE(log.Contains("Searching city: " + server.Url("/ads/saopaulosorocaba")))
        << "from the IP answer";
    // Only the prefix is compared, and one such line is enough; the rest of the message is left
    // open.
    bool errorLogged = false;
    for (const std::string& line : log.Messages()) {
        errorLogged = errorLogged || line.starts_with("error occurred: ");
        EXPECT_EQ(line.find(Key), std::string::npos) << line;
    }
    EXPECT_TRUE(errorLogged);
    EXPECT_TRUE(stranger.Requests().empty()) << "nothing reaches a server whose certificate fails";
    EXPECT_TRUE(ShowsDefault());
}

// Builds the services by hand, because Run would point them at the fixture's live server.
TEST_F(CityAdsOverHttp, NoServerAtAllLeavesTheDefaultAndEveryDoneLine) {
    const std::string closed = "http://127.0.0.1:1";
    auto& helper = scene().CreateGameObject("GeolocalizationHelper").AddComponent<GeolocalizationHelper>();
    helper.SetGeocodingBase("https://127.0.0.1:1");
    helper.SetIpServiceBase(closed);
    scene().CreateGameObject("CustomAds").AddComponent<CustomAds>().SetUrl(closed + "/ads/");
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (world.NeedsFrame() && std::chrono::steady_clock::now() < end)
        Frames(1);
    page.SetActive(true);
    EXPECT_TRUE(log.Contains("***WebLocalizationRequestDone***"));
    EXPECT_TRUE(log.Contains("***GeolocalizationRequestDone***"));
    // With neither state nor city known there is nothing to append after /ads/, yet the list is
    // still asked for.
    EXPECT_TRUE(log.Contains("Searching city: http://127.0.0.1:1/ads/"));
    EXPECT_TRUE(ShowsDefault());
}

} // namespace
