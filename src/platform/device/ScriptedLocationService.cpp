/*
 * Derives the location status from the game time passed since Start, so nothing has to update it
 * each frame. After Stop, the next Start begins a new initializing period.
 */
#include "platform/device/ScriptedLocationService.h"

#include "platform/core/Time.h"

namespace Engine {

void ScriptedLocationService::Start(float desiredAccuracyInMeters, float updateDistanceInMeters) {
    ++m_StartCount;
    m_DesiredAccuracy = desiredAccuracyInMeters;
    m_UpdateDistance = updateDistanceInMeters;
    // A repeated Start is counted and its arguments kept, but the clock runs on.
    if (!m_Script.enabledByUser || m_Started)
        return;
    m_Started = true;
    m_StartTime = Time::time();
}

void ScriptedLocationService::Stop() {
    ++m_StopCount;
    m_Started = false;
}

LocationServiceStatus ScriptedLocationService::status() const {
    if (!m_Started)
        return LocationServiceStatus::Stopped;
    // With 0.5 initializing seconds, a start at 10.0 still initializes at 10.4 and has settled at
    // 10.5.
    return Time::time() - m_StartTime < m_Script.initializingSeconds ? LocationServiceStatus::Initializing
                                                                     : m_Script.settledStatus;
}

LocationInfo ScriptedLocationService::lastData() const {
    // Like a device's last fix, it stays readable after the service stopped.
    const bool hadFix = m_StartCount > 0 && m_Script.settledStatus == LocationServiceStatus::Running;
    return hadFix ? m_Script.fix : LocationInfo{};
}

} // namespace Engine
