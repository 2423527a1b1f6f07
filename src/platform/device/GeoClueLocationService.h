#pragma once

#include "platform/device/LocationService.h"
#include "platform/scene/FrameSystem.h"

#include <memory>

namespace Engine {

// The desktop's location service, GeoClue2 over the system bus. "Enabled by the user" means the
// service is there (running or activatable); whether it grants this app access shows when it is
// started: a refusal turns the status to Failed. GeoClue answers asynchronously on GLib's main
// context, which the input phase of each frame runs without waiting.
class GeoClueLocationService final : public LocationService, public FrameSystem {
public:
    GeoClueLocationService();
    ~GeoClueLocationService() override;
    GeoClueLocationService(const GeoClueLocationService&) = delete;
    GeoClueLocationService& operator=(const GeoClueLocationService&) = delete;

    bool isEnabledByUser() const override { return m_Present; }
    void Start(float desiredAccuracyInMeters, float updateDistanceInMeters) override;
    void Stop() override;
    LocationServiceStatus status() const override;
    LocationInfo lastData() const override;

    void RunPhase(FramePhase phase) override;
    bool NeedsFrame() const override;

    struct Session;

private:
    static bool ServicePresent();

    bool m_Present;
    std::shared_ptr<Session> m_Session;
};

} // namespace Engine
