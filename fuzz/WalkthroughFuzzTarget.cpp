// Fuzz target: a walkthrough script as a whole, parsed, and every object path of its commands
// looked up in a scene shaped like the app's (pages of nested groups a few levels deep); every
// log pattern matched against log entries, the script's own line among them; the parse error
// and every line made safe for the terminal, as failure reports print them.
#include "main/GlobPattern.h"
#include "main/ScenePathResolver.h"
#include "main/WalkthroughParser.h"
#include "platform/core/TerminalText.h"
#include "platform/scene/World.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using Corvane::Quintara::Runner::GlobPattern;
using Corvane::Quintara::Runner::ScenePathResolver;
using Corvane::Quintara::Runner::WalkthroughCommand;
using Corvane::Quintara::Runner::WalkthroughParser;
using Engine::TerminalText;

// Canvas/Screens/<page>/{Title, Body/Viewport/Content/Section<n>/{Heading, Text}, Footer/Next}.
void AddPage(Engine::Scene& scene, Engine::Transform& screens, const std::string& name) {
    auto& page = scene.CreateUiObject(name, &screens).GetTransform();
    scene.CreateUiObject("Title", &page);
    auto& body = scene.CreateUiObject("Body", &page).GetTransform();
    auto& viewport = scene.CreateUiObject("Viewport", &body).GetTransform();
    auto& content = scene.CreateUiObject("Content", &viewport).GetTransform();
    for (int section = 0; section < 3; ++section) {
        auto& group = scene.CreateUiObject("Section" + std::to_string(section), &content).GetTransform();
        scene.CreateUiObject("Heading", &group);
        scene.CreateUiObject("Text", &group);
    }
    auto& footer = scene.CreateUiObject("Footer", &page).GetTransform();
    scene.CreateUiObject("Next", &footer);
}

Engine::World& SceneWorld() {
    static Engine::World world;
    static const bool built = [] {
        Engine::Scene& scene = world.ActiveScene();
        auto& canvas = scene.CreateUiObject("Canvas").GetTransform();
        auto& screens = scene.CreateUiObject("Screens", &canvas).GetTransform();
        for (const char* page : {"Intro", "HowToPlay", "Select", "Stress", "Reduce", "Results"})
            AddPage(scene, screens, page);
        scene.CreateUiObject("Popup", &canvas);
        return true;
    }();
    static_cast<void>(built);
    return world;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::World& world = SceneWorld();
    const auto script = WalkthroughParser::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (script.error)
        TerminalText::Escape(script.error->message);
    for (const auto& command : script.commands) {
        TerminalText::Escape(command.source);
        for (const std::string& path : {command.path, command.target})
            if (!path.empty())
                ScenePathResolver::Find(world, path);
        if (command.kind == WalkthroughCommand::Kind::ExpectLogMatch ||
            command.kind == WalkthroughCommand::Kind::ExpectNoLog)
            for (const std::string_view entry :
                 {std::string_view("Intro opened\nTRÂNSITO 50%"), std::string_view(command.source)})
                GlobPattern::Matches(command.text, entry);
    }
    return 0;
}
