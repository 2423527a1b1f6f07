/*
 * Copies the authored service settings into the running app: request limits go to the world's web
 * backend, and two new game objects receive the geocoding and ad list values. Every call to Build
 * creates another pair of objects.
 */
#include "content/CityAdsServices.h"

#include "app/ads/CustomAds.h"
#include "app/geolocalization/GeolocalizationHelper.h"
#include "content/ServiceSettings.h"
#include "platform/net/WebBackend.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace Corvane::Quintara::Content {

void CityAdsServices::Build(Engine::World& world, Engine::Scene& scene, const ServiceSettings& settings) {
    // A world without a web backend is accepted; the limits are skipped and both components are
    // still created.
    if (Engine::WebBackend* web = world.Service<Engine::WebBackend>())
        web->SetLimits(settings.web);
    auto& resolver = scene.CreateGameObject("GeolocalizationHelper")
                         .AddComponent<Geolocalization::GeolocalizationHelper>();
    resolver.SetGeocodingBase(settings.geocodingBase);
    resolver.SetGeocodingAPI(settings.geocodingKey);
    resolver.SetIpServiceBase(settings.ipServiceBase);
    auto& catalogue = scene.CreateGameObject("CustomAds").AddComponent<Ads::CustomAds>();
    catalogue.SetUrl(settings.adListUrl);
    catalogue.SetSmallAdSufix(settings.smallAdMarker);
    catalogue.SetBodyCaps(settings.listBodyCap, settings.pictureBodyCap);
}

} // namespace Corvane::Quintara::Content
