#pragma once

#include "Fault.h"

#include <atomic>
#include <httplib.h>
#include <string>

// Plays a fault that lives in the answer itself (a status, a redirect, a body or headers that a
// client must refuse, a server too slow to wait for), on the stand-in's own listeners.
class FaultyAnswer {
public:
    // A stalled or dripping answer gives up when `stop` is raised, at the latest after a minute.
    FaultyAnswer(Fault fault, const std::atomic<bool>& stop) : m_Fault(fault), m_Stop(stop) {}

    // `body` and `type` are the answer the service gives without the fault.
    void Write(const httplib::Request& request, std::string body, const std::string& type,
               httplib::Response& response) const;

private:
    // The service's answer made unreadable, or hostile, in the way the fault names.
    std::string Distorted(std::string body) const;
    void WriteSlowly(std::string body, const std::string& type, httplib::Response& response) const;
    void WriteHuge(bool declared, const std::string& type, httplib::Response& response) const;
    void WriteTruncated(std::string body, const std::string& type, httplib::Response& response) const;

    Fault m_Fault;
    const std::atomic<bool>& m_Stop;
};
