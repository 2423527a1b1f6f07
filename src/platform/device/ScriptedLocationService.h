#pragma once

#include "platform/device/LocationService.h"

namespace Engine {

// A location service that follows a script in game time: once started it reports Initializing
// for `initializingSeconds`, then `settledStatus` with the given fix. It serves as the fixed
// position of a desktop run (settling on Running after a short start), as the switched-off
// service (not enabled by the user), and as the fake of unit tests.
class ScriptedLocationService final : public LocationService {
public:
    struct Script {
        bool enabledByUser = true;
        double initializingSeconds = 0.5;
        LocationServiceStatus settledStatus = LocationServiceStatus::Running;
        LocationInfo fix;
    };

    explicit ScriptedLocationService(Script script) : m_Script(script) {}

    bool isEnabledByUser() const override { return m_Script.enabledByUser; }
    void Start(float desiredAccuracyInMeters, float updateDistanceInMeters) override;
    void Stop() override;
    LocationServiceStatus status() const override;
    LocationInfo lastData() const override;

    int StartCount() const { return m_StartCount; }
    int StopCount() const { return m_StopCount; }
    float DesiredAccuracy() const { return m_DesiredAccuracy; }
    float UpdateDistance() const { return m_UpdateDistance; }

private:
    Script m_Script;
    bool m_Started = false;
    double m_StartTime = 0.0;
    int m_StartCount = 0;
    int m_StopCount = 0;
    float m_DesiredAccuracy = 0.0f;
    float m_UpdateDistance = 0.0f;
};

} // namespace Engine
