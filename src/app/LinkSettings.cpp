/*
 * Keeps the outgoing addresses, builds the store page address from its parts and hands the result
 * to the system. Callers reach the settings through Current, which prefers the running world's
 * service and falls back to an empty instance. Both open operations end in OpenOrLog, where an
 * empty address stops.
 */
#include "app/LinkSettings.h"

#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/scene/World.h"

#include <fmt/format.h>

namespace Corvane::Quintara {

namespace {

bool IsPlainIdCharacter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}

std::string PercentEncoded(const std::string& text) {
    std::string encoded;
    // The unsigned type matters: a byte above 0x7F would be negative in a signed char and would
    // not format as two hex digits. A '-' becomes "%2D".
    for (const unsigned char c : text)
        encoded += IsPlainIdCharacter(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    return encoded;
}

void OpenOrLog(const std::string& url, const char* what) {
    if (url.empty()) {
        Engine::Log::Info(fmt::format("No {} address is set", what));
        return;
    }
    Engine::Application::OpenURL(url);
}

} // namespace

LinkSettings::LinkSettings(std::string blogUrl, std::string storeWebBase, std::string companionPackageId)
    : m_BlogUrl(std::move(blogUrl)), m_StoreWebBase(std::move(storeWebBase)),
      m_CompanionPackageId(std::move(companionPackageId)) {
    // The path is appended with its own slash.
    while (!m_StoreWebBase.empty() && m_StoreWebBase.back() == '/')
        m_StoreWebBase.pop_back();
}

const LinkSettings& LinkSettings::Current() {
    // Static, so the returned reference stays valid when there is no world or no service.
    static const LinkSettings none;
    const Engine::World* world = Engine::World::Current();
    const LinkSettings* provided = world ? world->Service<LinkSettings>() : nullptr;
    return provided ? *provided : none;
}

std::string LinkSettings::StoreUrl() const {
    if (m_StoreWebBase.empty() || m_CompanionPackageId.empty())
        return {};
    return m_StoreWebBase + "/store/apps/details?id=" + PercentEncoded(m_CompanionPackageId);
}

void LinkSettings::OpenBlog() const {
    OpenOrLog(m_BlogUrl, "blog");
}

void LinkSettings::OpenStorePage() const {
    OpenOrLog(StoreUrl(), "store page");
}

} // namespace Corvane::Quintara
