#include "content/QuintaraSceneBuilder.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace Corvane::Quintara::Content {

void QuintaraSceneBuilder::Build(Engine::World& world, const std::filesystem::path& contentDirectory) {
    Engine::Scene& scene = world.ActiveScene();
    scene.BeginBuilding();
    scene.CreateUiObject("Canvas");
    scene.EndBuilding();
    Engine::Log::Info("Scene built from " + contentDirectory.string());
}

} // namespace Corvane::Quintara::Content
