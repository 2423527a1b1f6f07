#pragma once

#include <filesystem>

namespace Engine {
class World;
}

namespace Corvane::Quintara::Content {

// Builds the whole app scene into the world's active scene from the authored data in
// `contentDirectory` (texts, stressor catalogue, settings, art), and provides the link
// settings as a world service. The runner installs the UI system, the text rasterizer, the
// picture codec, the URL opener and the screen size first; the animator system is installed
// here when the runner has not done so. A content file that cannot be read is a start-up
// error: it is thrown as a std::runtime_error naming the file, before any object is built.
class QuintaraSceneBuilder {
public:
    // With `reducedMotion` the pages move as ContentSettings::WithReducedMotion says.
    static void Build(Engine::World& world, const std::filesystem::path& contentDirectory,
                      bool reducedMotion = false);
};

} // namespace Corvane::Quintara::Content
