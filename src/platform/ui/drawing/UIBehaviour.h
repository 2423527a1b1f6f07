#pragma once

#include "platform/scene/Behaviour.h"

namespace Engine {

class UiRegistry;

// Base of the UI components of this folder (graphics, canvases, groups, masks, layout). It only
// tells the UI system's hierarchy walk which kind of component it meets, so that one pass over a
// node's components finds its graphic, group, mask and canvas without a cast per kind.
class UIBehaviour : public Behaviour {
public:
    enum class Kind {
        Other,
        Graphic,
        Canvas,
        CanvasGroup,
        RectMask2D,
        LayoutGroup,
        LayoutElement,
        ContentSizeFitter,
        CanvasScaler
    };

    Kind UiKind() const { return m_Kind; }

    // The current world's UI registry; the UI system that reads it is installed on first use.
    static UiRegistry& Registry();

protected:
    explicit UIBehaviour(Kind kind) : m_Kind(kind) {}

private:
    Kind m_Kind;
};

} // namespace Engine
