#pragma once

#include "platform/core/Vector2.h"
#include "platform/ui/drawing/TextRequest.h"
#include "platform/ui/drawing/Texture2D.h"

#include <memory>

namespace Engine {

// Shapes and rasterises text (the SDL_ttf backend in the window and headless runs). The
// texture is white with coverage in alpha; the widget tints it with its colour.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    virtual std::shared_ptr<Texture2D> Rasterize(const TextRequest& request) = 0;
    // Size in pixels that Rasterize would produce, without producing it.
    virtual Vector2 Measure(const TextRequest& request) = 0;
};

} // namespace Engine
