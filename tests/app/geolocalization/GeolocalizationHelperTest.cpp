/*
 * Checks how the place is found by two lookups that run side by side: one asks an IP service, the
 * other waits for the device's fix and has it geocoded over https. Each logs its own done line,
 * and IsDone turns true after both. State and City then read the geocoding record if there is one,
 * otherwise the IP record. Web and device are scripted, so the waits pass in game time; a test
 * sets up Location and the web answers first, then calls StartHelper and RunUntilDone.
 */
#include "app/geolocalization/GeolocalizationHelper.h"

#include "platform/device/ScriptedLocationService.h"
#include "platform/net/FakeWebBackend.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Corvane::Quintara::Geolocalization::GeolocalizationHelper;
using Engine::LocationServiceStatus;
using Engine::ScriptedLocationService;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* Key = "KEY-0123456789";
constexpr const char* GeoBase = "https://geo.test";
// Must match the request character for character: the coordinates are those set in Location, the
// key is Key. A change to one of them has to be made here too.
constexpr const char* GeoRequest =
    "https://geo.test/maps/api/geocode/xml?latlng=-23.5,-47.06&sensor=true&key=KEY-0123456789";
constexpr const char* IpRequest = "http://ip.test/json/";
// City and country are spelled differently from the geocoding answer (Sorocaba and Brazil against
// Campinas and Brasil), so a log line or a name shows which service it came from.
constexpr const char* IpAnswer = R"({"city":"Sorocaba","regionName":"São Paulo","country":"Brazil"})";
constexpr const char* GeoAnswer =
    "<GeocodeResponse><result>"
    "<address_component><long_name>Campinas</long_name><type>administrative_area_level_2</type></"
    "address_component>"
    "<address_component><long_name>São "
    "Paulo</long_name><type>administrative_area_level_1</type></address_component>"
    "<address_component><long_name>Brasil</long_name><type>country</type></address_component>"
    "</result></GeocodeResponse>";

// A service that initializes for the given game time and then takes the settled status. With 0 it
// settles at once; with 1000 it outlasts the minute that a test steps at most.
ScriptedLocationService::Script Settling(double seconds,
                                         LocationServiceStatus settled = LocationServiceStatus::Running) {
    ScriptedLocationService::Script script;
    script.initializingSeconds = seconds;
    script.settledStatus = settled;
    return script;
}

ScriptedLocationService::Script Disabled() {
    ScriptedLocationService::Script script;
    script.enabledByUser = false;
    return script;
}

Engine::FakeWebBackend::Answer Body(std::string text, long status = 200) {
    Engine::FakeWebBackend::Answer answer;
    answer.body = std::move(text);
    answer.status = status;
    return answer;
}

class GeolocalizationHelperTest : public Testing::TestWorld {
protected:
    GeolocalizationHelperTest() { GeolocalizationHelper::Forget(); }
    ~GeolocalizationHelperTest() override { GeolocalizationHelper::Forget(); }

    // Overwrites the script's fix so that every test stands at the place GeoRequest names. The
    // world owns the service; the returned reference is for reading its counters.
    ScriptedLocationService& Location(ScriptedLocationService::Script script) {
        script.fix = {-23.5f, -47.06f, 640.0f, 12.5f, 1700000000.5};
        return static_cast<ScriptedLocationService&>(
            world.Provide<Engine::LocationService>(std::make_unique<ScriptedLocationService>(script)));
    }
    // The base is a parameter so that a test can offer an address that is not https.
    void StartHelper(const std::string& geoBase = GeoBase) {
        auto& helper =
            scene().CreateGameObject("GeolocalizationHelper").AddComponent<GeolocalizationHelper>();
        helper.SetGeocodingAPI(Key);
        helper.SetGeocodingBase(geoBase);
        helper.SetIpServiceBase("http://ip.test");
    }
    // Steps quarter-second frames until both lookups are done, at most a minute of game time.
    void RunUntilDone() {
        // 240 frames of 0.25 s make 60 s, well past the twenty seconds after which the device
        // lookup gives up.
        for (int frame = 0; frame < 240 && !GeolocalizationHelper::IsDone(); ++frame)
            Frames(1, 0.25f);
        // A fatal failure returns from this helper only; the calling test goes on with its own
        // expectations.
        ASSERT_TRUE(GeolocalizationHelper::IsDone());
    }

    // An address without a scripted answer behaves like a server that cannot be reached, which
    // several tests rely on.
    Engine::FakeWebBackend& web = Engine::FakeWebBackend::Install(world);
};

TEST_F(GeolocalizationHelperTest, LocationOffAndTheIpServiceReachable) {
    auto& location = Location(Disabled());
    web.Respond(IpRequest, Body(IpAnswer));
    StartHelper();
    EXPECT_FALSE(GeolocalizationHelper::IsDone());
    RunUntilDone();
    // The exact order matters: both lookups begin before either ends, and the disabled location
    // service lets the device lookup finish before the IP answer is read.
    EXPECT_THAT(log.Messages(), ElementsAre("Getting via web...", "Requesting localization",
                                            "Location not enabled", "***GeolocalizationRequestDone***",
                                            "city: Sorocaba \n state: São Paulo \n country: Brazil",
                                            "***WebLocalizationRequestDone***"));
    EXPECT_EQ(location.StartCount() + location.StopCount(), 0) << "neither started nor stopped";
    // State and City each log the source they read from, so the log is emptied to see those two
    // lines alone.
    log.Clear();
    EXPECT_EQ(GeolocalizationHelper::State(), "São Paulo");
    EXPECT_EQ(GeolocalizationHelper::City(), "Sorocaba");
    EXPECT_THAT(log.Messages(), ElementsAre("Retrieving from Web", "Retrieving from Web"));
    // Without a fix there is nothing to geocode, so no second request is made.
    EXPECT_THAT(web.Requests(), ElementsAre(IpRequest));
}

TEST_F(GeolocalizationHelperTest, BothAnswersReadableTheGeocodingOneWins) {
    auto& location = Location(Settling(2.5));
    web.Respond(IpRequest, Body(IpAnswer));
    web.Respond(GeoRequest, Body(GeoAnswer));
    StartHelper();
    RunUntilDone();
    EXPECT_EQ(location.StartCount(), 1);
    EXPECT_EQ(location.DesiredAccuracy(), 10.0f);
    EXPECT_EQ(location.UpdateDistance(), 10.0f);
    EXPECT_EQ(location.StopCount(), 1);
    EXPECT_TRUE(log.Contains("Location: -23.5 -47.06 640 12.5 1700000000.5"));
    // The logged address stops after "key="; the loop below proves that the key does not follow
    // it.
    EXPECT_TRUE(log.Contains("https://geo.test/maps/api/geocode/xml?latlng=-23.5,-47.06&sensor=true&key="));
    EXPECT_TRUE(log.Contains("city: Campinas \n state: São Paulo \n country: Brasil"));
    EXPECT_THAT(web.Requests(), ElementsAre(IpRequest, GeoRequest)) << "the key is sent";
    for (const std::string& line : log.Messages())
        EXPECT_THAT(line, Not(HasSubstr(Key)));
    EXPECT_EQ(GeolocalizationHelper::State(), "São Paulo");
    EXPECT_EQ(GeolocalizationHelper::City(), "Campinas");
    EXPECT_TRUE(log.Contains("Retrieving from Geolocalization"));
}

TEST_F(GeolocalizationHelperTest, TheOutcomeOfTheDeviceLookupByWhatTheServiceDoes) {
    // The lookup looks at the service after waits of one second, twenty at most. Settling after
    // 2.5 s is therefore noticed at the third wait. Settling after 19.5 s falls inside the
    // twentieth, and the lookup still reports a timeout although the service is running by then.
    const struct {
        const char* name;
        ScriptedLocationService::Script script;
        const char* outcome;
        bool geocoded;
    } cases[] = {
        {"stays initializing", Settling(1000.0), "Timed out", false},
        {"leaves initializing during the 20th wait", Settling(19.5), "Timed out", false},
        {"running after 3 waits", Settling(2.5), "city: Campinas \n state: São Paulo \n country: Brasil",
         true},
        {"failed", Settling(1.5, LocationServiceStatus::Failed), "Unable to determine device location",
         false},
        // A stopped service's fix is used as it stands: this one never had one.
        {"stopped", Settling(0.0, LocationServiceStatus::Stopped),
         "error occurred: Could not connect to the server", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A world for each case gives a clock that starts at zero, a fresh log and fresh request
        // counts. The helper's static results outlive any world, so they are forgotten separately.
        Engine::World caseWorld;
        Engine::CaptureLogSink caseLog;
        caseWorld.Logs().AddSink(caseLog);
        GeolocalizationHelper::Forget();
        auto& caseWeb = Engine::FakeWebBackend::Install(caseWorld);
        // Only the address made from the fix below is answered. The stopped service never had that
        // fix, so its request goes to other coordinates and ends in the connection error of the
        // table.
        caseWeb.Respond(GeoRequest, Body(GeoAnswer));
        auto& location = static_cast<ScriptedLocationService&>(
            caseWorld.Provide<Engine::LocationService>(std::make_unique<ScriptedLocationService>([&] {
                auto script = c.script;
                script.fix = {-23.5f, -47.06f, 0.0f, 10.0f, 0.0};
                return script;
            }())));
        auto& helper =
            caseWorld.ActiveScene().CreateGameObject("Helper").AddComponent<GeolocalizationHelper>();
        helper.SetGeocodingAPI(Key);
        helper.SetGeocodingBase(GeoBase);
        // Negative means not done yet. The loop waits for the device lookup's own line and not for
        // IsDone, because the time of this lookup alone is measured.
        double doneAt = -1.0;
        for (int frame = 0; frame < 240 && doneAt < 0.0; ++frame) {
            caseWorld.Step(0.25f);
            if (caseLog.Contains("***GeolocalizationRequestDone***"))
                doneAt = caseWorld.Clock().Time();
        }
        EXPECT_TRUE(caseLog.Contains(c.outcome));
        // The IP request is sent in every case; geocoding adds the second one.
        EXPECT_EQ(caseWeb.Requests().size(), c.geocoded ? 2u : 1u);
        // The service is stopped once whatever the outcome, after a timeout or a failure too.
        EXPECT_EQ(location.StopCount(), 1);
        if (std::string(c.outcome) == "Timed out") {
            EXPECT_NEAR(doneAt, 20.0, 1.0) << "twenty one-second waits";
        }
    }
    GeolocalizationHelper::Forget();
}

// The address is refused before anything is sent, and the lookup still ends, so IsDone is reached.
TEST_F(GeolocalizationHelperTest, TheKeyTravelsOnlyOverHttps) {
    Location(Settling(0.0));
    StartHelper("http://geo.test");
    RunUntilDone();
    EXPECT_THAT(web.Requests(), ElementsAre(IpRequest)) << "nothing goes to a plain-text geocoding address";
    EXPECT_TRUE(log.Contains("error occurred: the geocoding service is reached only over https"));
    for (const std::string& line : log.Messages())
        EXPECT_THAT(line, Not(HasSubstr(Key)));
}

TEST_F(GeolocalizationHelperTest, AGeocodingErrorOrAnUnreadableAnswerLeavesTheIpAnswerInCharge) {
    Location(Settling(0.0));
    web.Respond(IpRequest, Body(IpAnswer));
    // The status decides here: a 500 is reported as an error whatever its body holds.
    web.Respond(GeoRequest, Body("<html>quota</html>", 500));
    StartHelper();
    RunUntilDone();
    EXPECT_TRUE(log.Contains("error occurred: HTTP status 500"));
    EXPECT_EQ(GeolocalizationHelper::City(), "Sorocaba");

    // Without this IsDone would still be true from the first round, and RunUntilDone would return
    // without stepping a frame.
    GeolocalizationHelper::Forget();
    log.Clear();
    web.Respond(GeoRequest, Body("not xml at all"));
    StartHelper();
    RunUntilDone();
    EXPECT_THAT(log.Messages(), Not(::testing::Contains(HasSubstr("city: Campinas"))));
    EXPECT_TRUE(log.Contains("***GeolocalizationRequestDone***"));
    EXPECT_EQ(GeolocalizationHelper::State(), "São Paulo");
}

// A readable answer counts as a record even when it names no place. The choice between the
// services goes by the presence of a record and not by its content, so Sorocaba is not used here.
TEST_F(GeolocalizationHelperTest, AGeocodingAnswerWithoutAResultStillWinsWithEmptyNames) {
    Location(Settling(0.0));
    web.Respond(IpRequest, Body(IpAnswer));
    web.Respond(GeoRequest, Body("<GeocodeResponse><status>ZERO_RESULTS</status></GeocodeResponse>"));
    StartHelper();
    RunUntilDone();
    EXPECT_EQ(GeolocalizationHelper::City(), "");
    EXPECT_EQ(GeolocalizationHelper::State(), "");
}

// Neither address is scripted, so both lookups fail and leave no record, yet both must still
// report that they are done.
TEST_F(GeolocalizationHelperTest, NoNetworkAtAllStillFinishesWithNothingKnown) {
    Location(Settling(0.0));
    StartHelper();
    RunUntilDone();
    log.Clear();
    EXPECT_EQ(GeolocalizationHelper::City(), "");
    EXPECT_EQ(GeolocalizationHelper::State(), "");
    EXPECT_TRUE(log.Messages().empty()) << "no record, no line";
}

} // namespace
