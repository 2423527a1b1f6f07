#pragma once

#include <string>

namespace Corvane::Quintara {

// The outgoing link addresses, a World service that the content provides at start:
//   world.Provide<LinkSettings>(std::make_unique<LinkSettings>(blog, storeBase, packageId));
// Without the service every address is empty and the link operations open nothing.
class LinkSettings {
public:
    LinkSettings() = default;
    // `blogUrl`: the blog's home page. `storeWebBase`: the store's web site, such as
    // "https://play.google.com". `companionPackageId`: the companion app's Android package id.
    LinkSettings(std::string blogUrl, std::string storeWebBase, std::string companionPackageId);

    // The running world's settings, or empty ones when none is provided.
    static const LinkSettings& Current();

    const std::string& BlogUrl() const { return m_BlogUrl; }
    const std::string& StoreWebBase() const { return m_StoreWebBase; }
    const std::string& CompanionPackageId() const { return m_CompanionPackageId; }
    // base + "/store/apps/details?id=" + package id (percent-encoded where it holds anything but
    // letters, digits, '.' and '_'); empty when the base or the id is empty.
    std::string StoreUrl() const;

    // Hand the address to the system; an empty address is logged and opens nothing.
    void OpenBlog() const;
    void OpenStorePage() const;

private:
    std::string m_BlogUrl;
    std::string m_StoreWebBase;
    std::string m_CompanionPackageId;
};

} // namespace Corvane::Quintara
