/*
 * Asks the system bus once, at construction, whether GeoClue can be reached, and keeps that answer
 * for the object's life. Start opens a Session and sends an asynchronous request; the reply is
 * dispatched from RunPhase and lands in Session::Created, which stores the fix or marks the
 * session Failed. status and lastData read whatever the current session holds, so they stay at
 * Initializing and zeros until the main context has run. Stop cancels the request and lets go of
 * the session, which a pending callback still keeps alive.
 */
#include "platform/device/GeoClueLocationService.h"

#include "platform/core/Log.h"
#include "platform/device/LocationSetting.h"
#include "platform/scene/World.h"

#include <geoclue.h>
#include <gio/gio.h>
#include <string_view>

namespace Engine {

namespace {

constexpr const char* ServiceName = "org.freedesktop.GeoClue2";
constexpr const char* DesktopId = "quintara";
// Limits each name query; the constructor makes up to two, one after the other, and blocks during
// them.
constexpr int BusTimeoutMilliseconds = 1000;
// GLib dispatches one source per iteration; a frame runs a few and never waits.
constexpr int IterationsPerFrame = 16;

template <class T>
struct GObjectDeleter {
    // unique_ptr skips its deleter for null, so a failed GLib call that returns null needs no
    // check here.
    void operator()(T* object) const { g_object_unref(object); }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter<T>>;

struct VariantDeleter {
    void operator()(GVariant* variant) const { g_variant_unref(variant); }
};
using VariantPtr = std::unique_ptr<GVariant, VariantDeleter>;

struct ErrorDeleter {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorDeleter>;

// True when the bus's answer to `method` (a list of names) holds GeoClue's name.
bool BusListsService(GDBusConnection* bus, const char* method) {
    GError* rawError = nullptr;
    // The expected type "(as)" makes a reply of another shape fail the call, so the unpacking
    // below can rely on it.
    const VariantPtr reply(g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method, nullptr,
        G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE, BusTimeoutMilliseconds, nullptr, &rawError));
    const ErrorPtr error(rawError);
    if (!reply)
        return false;
    // g_variant_get allocates this iterator, hence the explicit free after the loop; "&s" lends
    // each name from the reply without a copy.
    GVariantIter* names = nullptr;
    g_variant_get(reply.get(), "(as)", &names);
    bool listed = false;
    const gchar* name = nullptr;
    while (g_variant_iter_loop(names, "&s", &name))
        listed = listed || std::string_view(name) == ServiceName;
    g_variant_iter_free(names);
    return listed;
}

} // namespace

// One start of the service. Shared with GLib's callbacks, which may outlive a stop.
struct GeoClueLocationService::Session {
    LocationServiceStatus status = LocationServiceStatus::Initializing;
    LocationInfo fix;
    GObjectPtr<GCancellable> cancellable{g_cancellable_new()};
    GObjectPtr<GClueSimple> simple;

    void ReadFix() {
        // The location is borrowed from the GClueSimple, so it is not released here.
        GClueLocation* location = simple ? gclue_simple_get_location(simple.get()) : nullptr;
        if (!location)
            return;
        fix.latitude = static_cast<float>(gclue_location_get_latitude(location));
        fix.longitude = static_cast<float>(gclue_location_get_longitude(location));
        fix.altitude = static_cast<float>(gclue_location_get_altitude(location));
        fix.horizontalAccuracy = static_cast<float>(gclue_location_get_accuracy(location));
        // g_get_real_time counts microseconds: 1700000000500000 becomes 1700000000.5 seconds.
        fix.timestamp = static_cast<double>(g_get_real_time()) / 1e6;
        status = LocationServiceStatus::Running;
    }

    static void Created(GObject*, GAsyncResult* result, gpointer data) {
        // The callback owns one reference to its session, taken when the request was made.
        const std::unique_ptr<std::shared_ptr<Session>> owned(static_cast<std::shared_ptr<Session>*>(data));
        Session& session = **owned;
        GError* rawError = nullptr;
        GClueSimple* simple = gclue_simple_new_finish(result, &rawError);
        const ErrorPtr error(rawError);
        if (!simple) {
            // A cancelled request means Stop was called, which is not a failure, so it is neither
            // logged nor marked.
            if (!g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
                Log::Info("The location service refused or failed: " +
                          std::string(error ? error->message : ""));
                session.status = LocationServiceStatus::Failed;
            }
            return;
        }
        session.simple.reset(simple);
        session.ReadFix();
    }
};

GeoClueLocationService::GeoClueLocationService() : m_Present(ServicePresent()) {}

GeoClueLocationService::~GeoClueLocationService() {
    Stop();
}

bool GeoClueLocationService::ServicePresent() {
    GError* rawError = nullptr;
    const GObjectPtr<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, &rawError));
    const ErrorPtr error(rawError);
    // A service that is not running yet appears only among the activatable names, so the second
    // query runs when the first finds nothing.
    return bus &&
           (BusListsService(bus.get(), "ListNames") || BusListsService(bus.get(), "ListActivatableNames"));
}

void GeoClueLocationService::Start(float desiredAccuracyInMeters, float) {
    // A failed session still counts as started: Stop has to come before another Start. The update
    // distance is not used.
    if (!m_Present || m_Session)
        return;
    m_Session = std::make_shared<Session>();
    // 100 metres or finer asks for the exact level, while 100.5 asks for city level.
    const GClueAccuracyLevel level =
        desiredAccuracyInMeters <= 100.0f ? GCLUE_ACCURACY_LEVEL_EXACT : GCLUE_ACCURACY_LEVEL_CITY;
    // A heap copy of the shared_ptr crosses the C callback as a plain pointer; release hands it to
    // Created, which deletes it.
    auto callbackReference = std::make_unique<std::shared_ptr<Session>>(m_Session);
    gclue_simple_new(DesktopId, level, m_Session->cancellable.get(), &Session::Created,
                     callbackReference.release());
}

void GeoClueLocationService::Stop() {
    if (!m_Session)
        return;
    // Cancel comes before the reset, while the cancellable can still be reached through m_Session.
    // A late callback touches its old session, not one begun by a later Start.
    g_cancellable_cancel(m_Session->cancellable.get());
    m_Session.reset();
}

LocationServiceStatus GeoClueLocationService::status() const {
    return m_Session ? m_Session->status : LocationServiceStatus::Stopped;
}

LocationInfo GeoClueLocationService::lastData() const {
    return m_Session ? m_Session->fix : LocationInfo{};
}

void GeoClueLocationService::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Input || !m_Session)
        return;
    // FALSE forbids blocking, and the loop ends early once an iteration dispatches nothing.
    for (int i = 0; i < IterationsPerFrame && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

bool GeoClueLocationService::NeedsFrame() const {
    // True while the reply is awaited, because RunPhase has to run for it to be dispatched.
    return m_Session && m_Session->status == LocationServiceStatus::Initializing;
}

void LocationSetting::InstallSystemService(World& world) {
    auto geoClue = std::make_unique<GeoClueLocationService>();
    // Registered before the move empties the pointer; the object itself keeps its address.
    world.AddSystem(*geoClue);
    world.Provide<LocationService>(std::move(geoClue));
}

} // namespace Engine
