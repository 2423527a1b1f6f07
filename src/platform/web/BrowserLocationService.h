#pragma once

#include "platform/device/LocationService.h"
#include "platform/scene/FrameSystem.h"

namespace Engine {

// The page's location service, the browser's navigator.geolocation. "Enabled by the user" means
// the browser has geolocation and its permission is not denied; a prompt the person refuses, no
// position or a timeout turns the status to Failed once started, as a refusal does on the
// desktop. The answer comes asynchronously; the input phase of each frame picks it up, and the
// service asks for frames while it waits.
class BrowserLocationService final : public LocationService, public FrameSystem {
public:
    BrowserLocationService();
    ~BrowserLocationService() override;
    BrowserLocationService(const BrowserLocationService&) = delete;
    BrowserLocationService& operator=(const BrowserLocationService&) = delete;

    bool isEnabledByUser() const override;
    void Start(float desiredAccuracyInMeters, float updateDistanceInMeters) override;
    void Stop() override;
    LocationServiceStatus status() const override { return m_Status; }
    LocationInfo lastData() const override { return m_Last; }

    void RunPhase(FramePhase phase) override;
    bool NeedsFrame() const override { return m_Status == LocationServiceStatus::Initializing; }

private:
    int m_Request = 0; // the page's id of the running request; 0 for none
    LocationServiceStatus m_Status = LocationServiceStatus::Stopped;
    LocationInfo m_Last;
};

} // namespace Engine
