/*
 * Holds the outgoing addresses and opens them through one helper that logs an empty address
 * instead of opening it. StoreUrl returns an empty string when a part is missing, so an incomplete
 * store setting ends in that same log line.
 */
#include "app/LinkSettings.h"

#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/net/PercentEncoding.h"
#include "platform/scene/World.h"

#include <fmt/format.h>

namespace Corvane::Quintara {

namespace {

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
    // Static, so the returned reference stays valid after the call when no world or service
    // exists.
    static const LinkSettings none;
    const Engine::World* world = Engine::World::Current();
    const LinkSettings* provided = world ? world->Service<LinkSettings>() : nullptr;
    return provided ? *provided : none;
}

std::string LinkSettings::StoreUrl() const {
    if (m_StoreWebBase.empty() || m_CompanionPackageId.empty())
        return {};
    return m_StoreWebBase +
           "/store/apps/details?id=" + Engine::PercentEncoding::Encode(m_CompanionPackageId, "._");
}

void LinkSettings::OpenBlog() const {
    OpenOrLog(m_BlogUrl, "blog");
}

void LinkSettings::OpenStorePage() const {
    OpenOrLog(StoreUrl(), "store page");
}

} // namespace Corvane::Quintara
