/*
 * Checks the location setting from text to running service, then the scripted and GeoClue services
 * on their own. A parsed setting is installed into the test world, and LocationService::Current()
 * then gives the service it chose. Status changes come with frames, so the tests step the world's
 * frames between Start and the next check.
 */
#include "platform/device/GeoClueLocationService.h"
#include "platform/device/LocationSetting.h"
#include "platform/device/ScriptedLocationService.h"
#include "support/TestWorld.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using Engine::LocationService;
using Engine::LocationServiceStatus;
using Engine::LocationSetting;
using Engine::ScriptedLocationService;

TEST(LocationSetting, ReadsTheThreeFormsAndRefusesAnythingElse) {
    EXPECT_EQ(LocationSetting::Parse("auto")->GetKind(), LocationSetting::Kind::Auto);
    EXPECT_EQ(LocationSetting::Parse("")->GetKind(), LocationSetting::Kind::Auto);
    EXPECT_EQ(LocationSetting::Parse("off")->GetKind(), LocationSetting::Kind::Off);
    // Two numbers are latitude and longitude; the four-number form adds altitude and horizontal
    // accuracy.
    const auto two = LocationSetting::Parse("-22.9056,-47.0608");
    ASSERT_TRUE(two);
    EXPECT_EQ(two->GetKind(), LocationSetting::Kind::Fixed);
    EXPECT_EQ(two->Fix().latitude, -22.9056f);
    EXPECT_EQ(two->Fix().longitude, -47.0608f);
    const auto four = LocationSetting::Parse("10,20,640.5,12");
    ASSERT_TRUE(four);
    EXPECT_EQ(four->Fix().altitude, 640.5f);
    EXPECT_EQ(four->Fix().horizontalAccuracy, 12.0f);
    // Latitude ends at 90 and longitude at 180, so 91 and 181 are refused, as is a negative
    // accuracy. 1e400 is too large even for a double. Spaces and capitals are not forgiven either.
    for (const char* bad : {"Auto", "on", "1", "1,2,3", "1,2,3,4,5", "91,0", "0,181", "a,b", "1,,2", " 1,2",
                            "1,2,3,-1", "nan,0", "inf,0", "1e400,0"})
        EXPECT_FALSE(LocationSetting::Parse(bad)) << bad;
}

class LocationBackends : public Testing::TestWorld {};

TEST_F(LocationBackends, OffIsNotEnabledAndAFixedFixRunsAfterAShortStart) {
    LocationSetting::Parse("off")->Install(world);
    EXPECT_FALSE(LocationService::Current()->isEnabledByUser());

    LocationSetting::Parse("1.5,2.5")->Install(world);
    // Taken after the second Install, since that replaces the service the first one put in place.
    LocationService& fixed = *LocationService::Current();
    ASSERT_TRUE(fixed.isEnabledByUser());
    EXPECT_EQ(fixed.status(), LocationServiceStatus::Stopped);
    fixed.Start(10.0f, 10.0f);
    // Start does not report Running at once, even though the fix is already known; frames have to
    // pass first.
    EXPECT_EQ(fixed.status(), LocationServiceStatus::Initializing);
    Frames(60);
    EXPECT_EQ(fixed.status(), LocationServiceStatus::Running);
    EXPECT_EQ(fixed.lastData().latitude, 1.5f);
    // A time counted from program start would be far below this bound.
    EXPECT_GT(fixed.lastData().timestamp, 1.6e9) << "seconds since 1970";
    fixed.Stop();
    EXPECT_EQ(fixed.status(), LocationServiceStatus::Stopped);
}

TEST_F(LocationBackends, TheScriptedServiceSettlesOnItsStatusInGameTime) {
    for (const auto settled : {LocationServiceStatus::Running, LocationServiceStatus::Failed}) {
        ScriptedLocationService::Script script;
        script.initializingSeconds = 3.0;
        script.settledStatus = settled;
        script.fix.latitude = 7.0f;
        ScriptedLocationService service(script);
        service.Start(10.0f, 5.0f);
        // Two one-second frames make 2 seconds, short of the 3 the script asks for; the next two
        // make 4 and settle it.
        Frames(2, 1.0f);
        EXPECT_EQ(service.status(), LocationServiceStatus::Initializing);
        Frames(2, 1.0f);
        EXPECT_EQ(service.status(), settled);
        // A failed service does not hand out the scripted fix, so the latitude stays at zero.
        EXPECT_EQ(service.lastData().latitude, settled == LocationServiceStatus::Running ? 7.0f : 0.0f);
        // The second argument of Start, kept whichever way the service settles.
        EXPECT_EQ(service.UpdateDistance(), 5.0f);
    }
}

TEST_F(LocationBackends, WithoutTheDesktopServiceGeoClueIsNotEnabledAndNeverStarts) {
    // A system bus that is not there: the service cannot be reached.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/quintara-test-bus", 1);
    // Created after the bus address is set, so a connection made in the constructor meets the
    // missing bus as well.
    Engine::GeoClueLocationService geoClue;
    EXPECT_FALSE(geoClue.isEnabledByUser());
    geoClue.Start(10.0f, 10.0f);
    // The refused start leaves the service Stopped, not Failed, and it asks for no frames.
    EXPECT_EQ(geoClue.status(), LocationServiceStatus::Stopped);
    EXPECT_FALSE(geoClue.NeedsFrame());
    geoClue.Stop();
}

} // namespace
