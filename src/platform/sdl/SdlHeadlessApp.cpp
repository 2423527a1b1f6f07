/*
 * Steps the world and renders it into a memory surface with SDL's software renderer, which is made
 * at the first draw. Screenshots and captures both redraw the current state through RenderFrame
 * without advancing the world, so they work even when stepping draws nothing.
 */
#include "platform/sdl/SdlHeadlessApp.h"

#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/sdl/SdlBackendServices.h"
#include "platform/sdl/SdlPictureCodec.h"

namespace Engine {

SdlHeadlessApp::SdlHeadlessApp(World& world, HeadlessOptions options)
    : m_World(world), m_Options(options), m_Library(0) {
    SdlBackendServices::Install(world);
    auto opener = std::make_unique<RecordingUrlOpener>();
    // The world owns the opener after Provide; this plain pointer stays valid only while no other
    // UrlOpener replaces it there.
    m_Opener = opener.get();
    world.Provide<UrlOpener>(std::move(opener));
    Screen::Current().SetSize(options.width, options.height);
}

bool SdlHeadlessApp::CreateRenderer() {
    // m_Renderer is set last, so a failed attempt leaves it empty and the next draw tries again.
    if (m_Renderer)
        return true;
    // The software renderer draws straight into this surface, which must outlive it.
    m_Target.reset(
        SDL_CreateRGBSurfaceWithFormat(0, m_Options.width, m_Options.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (m_Target)
        m_SdlRenderer.reset(SDL_CreateSoftwareRenderer(m_Target.get()));
    if (!m_SdlRenderer) {
        Log::Error(std::string("Could not create the software renderer: ") + SDL_GetError());
        return false;
    }
    m_Renderer = std::make_unique<SdlRenderer>(*m_SdlRenderer);
    return true;
}

bool SdlHeadlessApp::StepFrame() {
    m_World.Step(FrameTime());
    return !m_Options.drawEveryFrame || Draw();
}

bool SdlHeadlessApp::Draw() {
    m_Commands.clear();
    if (m_DrawSource)
        m_DrawSource(m_Commands);
    DecodeTexturesAhead(m_Commands);
    if (!CreateRenderer())
        return false;
    m_Renderer->Draw(m_Commands);
    return true;
}

SdlSurfacePtr SdlHeadlessApp::RenderFrame() {
    return Draw() ? m_Renderer->ReadFrame() : nullptr;
}

bool SdlHeadlessApp::SaveScreenshot(const std::filesystem::path& file) {
    const SdlSurfacePtr frame = RenderFrame();
    return frame && SdlPictureCodec::WritePng(*frame, file);
}

std::optional<FramePixels> SdlHeadlessApp::CaptureFrame() {
    const SdlSurfacePtr frame = RenderFrame();
    if (!frame)
        return std::nullopt;
    return SdlRenderer::ToPixels(*frame);
}

} // namespace Engine
