/*
 * Gives the image its minimum hit-test alpha once at start; an object without an image is left
 * alone.
 */
#include "app/AdjustAlphaThreshold.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/widgets/Image.h"

void AdjustAlphaThreshold::Start() {
    if (auto* image = GetComponent<Engine::Image>())
        image->SetAlphaHitTestMinimumThreshold(MinimumAlpha);
}
