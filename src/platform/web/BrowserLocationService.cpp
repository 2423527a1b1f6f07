/*
 * Turns the browser's callback-based position request into one that the frame loop polls. Start
 * opens a request in the page and keeps its id; the page's callbacks write the outcome into the
 * record under that id. RunPhase looks at the record in the input phase, copies a fix into m_Last
 * or logs the failure, then deletes the record. Each request gives a single reading: once Running,
 * the position stays as it is until Stop is followed by another Start.
 */
#include "platform/web/BrowserLocationService.h"

#include "platform/core/Log.h"
#include "platform/device/LocationSetting.h"
#include "platform/scene/World.h"

#include <emscripten.h>

namespace Engine {

namespace {

// How long the browser may take, half a minute, before it fails the request with code 3.
constexpr double TimeoutMilliseconds = 30000.0;
// A fix this recent (ten minutes) serves; a phone keeps one from other pages.
constexpr double MaximumAgeMilliseconds = 600000.0;

// The permission state is read once at start-up (Module.quintaraGeolocationDenied, set by the
// page before the app runs) since the query behind it answers asynchronously.
// clang-format off
EM_JS(int, quintara_geolocation_available, (), {
    return ("geolocation" in navigator) && !Module.quintaraGeolocationDenied ? 1 : 0;
});

// States in Module.quintaraPositions[id]: 0 waiting, 1 a fix, 2 failed (error code in `code`).
EM_JS(int, quintara_geolocation_start, (int highAccuracy, double timeoutMs, double maximumAgeMs), {
    const positions = Module.quintaraPositions = Module.quintaraPositions || { next: 1 };
    const id = positions.next++;
    const record = positions[id] = { state: 0 };
    navigator.geolocation.getCurrentPosition(
        (position) => {
            const c = position.coords;
            Object.assign(record, { state: 1, latitude: c.latitude, longitude: c.longitude,
                                    altitude: c.altitude || 0, accuracy: c.accuracy || 0,
                                    timestamp: position.timestamp / 1000 });
        },
        (failure) => Object.assign(record, { state: 2, code: failure.code }),
        { enableHighAccuracy: !!highAccuracy, timeout: timeoutMs, maximumAge: maximumAgeMs });
    return id;
});

EM_JS(int, quintara_geolocation_state, (int id), {
    const record = Module.quintaraPositions[id];
    return record ? record.state : 2;
});

// `which` picks from this array by position, so its order must match the Value enum: Accuracy is 3
// and picks record.accuracy.
EM_JS(double, quintara_geolocation_value, (int id, int which), {
    const record = Module.quintaraPositions[id];
    return [record.latitude, record.longitude, record.altitude, record.accuracy, record.timestamp,
            record.code || 0][which];
});

// The callbacks hold the record itself, so an answer that arrives after this is written to an
// object no poll can find. Ids only count up, so a later request never meets it.
EM_JS(void, quintara_geolocation_forget, (int id), { delete Module.quintaraPositions[id]; });
// clang-format on

enum Value { Latitude, Longitude, Altitude, Accuracy, Timestamp, ErrorCode };

// The codes are the browser's own failure.code; 0, which a record without a code gives, takes the
// default.
const char* FailureName(int code) {
    switch (code) {
    case 1:
        return "the person did not allow it";
    case 2:
        return "no position is available";
    case 3:
        return "it timed out";
    default:
        return "the browser could not give one";
    }
}

} // namespace

void LocationSetting::InstallSystemService(World& world) {
    auto browser = std::make_unique<BrowserLocationService>();
    // Registered while `browser` still holds the object, as the move below empties it.
    world.AddSystem(*browser);
    world.Provide<LocationService>(std::move(browser));
}

BrowserLocationService::BrowserLocationService() = default;

BrowserLocationService::~BrowserLocationService() {
    Stop();
}

bool BrowserLocationService::isEnabledByUser() const {
    return quintara_geolocation_available() != 0;
}

void BrowserLocationService::Start(float desiredAccuracyInMeters, float /*updateDistanceInMeters*/) {
    // A second request would overwrite m_Request and leave the first record in the page with
    // nothing to delete it. From Stopped or Failed a new request may begin.
    if (m_Status == LocationServiceStatus::Initializing || m_Status == LocationServiceStatus::Running)
        return;
    if (!isEnabledByUser()) {
        m_Status = LocationServiceStatus::Failed;
        return;
    }
    // Only a wish above 0 and below 100 metres asks for the precise fix: 10 does, while 0, 100 and
    // negative values do not.
    const bool highAccuracy = desiredAccuracyInMeters > 0.0f && desiredAccuracyInMeters < 100.0f;
    m_Request = quintara_geolocation_start(highAccuracy ? 1 : 0, TimeoutMilliseconds, MaximumAgeMilliseconds);
    m_Status = LocationServiceStatus::Initializing;
}

void BrowserLocationService::Stop() {
    if (m_Request != 0)
        quintara_geolocation_forget(m_Request);
    // The page's ids start at 1, so 0 is free to mean no request.
    m_Request = 0;
    m_Status = LocationServiceStatus::Stopped;
}

void BrowserLocationService::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Input || m_Status != LocationServiceStatus::Initializing)
        return;
    const int state = quintara_geolocation_state(m_Request);
    if (state == 0)
        return;
    if (state == 1) {
        m_Last.latitude = static_cast<float>(quintara_geolocation_value(m_Request, Latitude));
        m_Last.longitude = static_cast<float>(quintara_geolocation_value(m_Request, Longitude));
        m_Last.altitude = static_cast<float>(quintara_geolocation_value(m_Request, Altitude));
        m_Last.horizontalAccuracy = static_cast<float>(quintara_geolocation_value(m_Request, Accuracy));
        // Already in seconds, as the page divided by 1000: 1700000000500 becomes 1700000000.5. It
        // is not cast to float, whose steps at that size are 128 seconds.
        m_Last.timestamp = quintara_geolocation_value(m_Request, Timestamp);
        m_Status = LocationServiceStatus::Running;
    } else {
        Log::InfoFormat("The browser gave no position: {}",
                        FailureName(static_cast<int>(quintara_geolocation_value(m_Request, ErrorCode))));
        m_Status = LocationServiceStatus::Failed;
    }
    // Both outcomes end here, after the last read of the record. Clearing the id keeps a later
    // Stop from forgetting it again.
    quintara_geolocation_forget(m_Request);
    m_Request = 0;
}

} // namespace Engine
