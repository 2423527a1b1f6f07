#pragma once

namespace Engine {
class Scene;
class World;
} // namespace Engine

namespace Corvane::Quintara::Content {

struct ServiceSettings;

// The scene's two process-wide ad components, the location resolver and the ad catalogue, with
// their authored settings; the world's web requests get the settings' limits.
class CityAdsServices {
public:
    static void Build(Engine::World& world, Engine::Scene& scene, const ServiceSettings& settings);
};

} // namespace Corvane::Quintara::Content
