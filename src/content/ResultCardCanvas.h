#pragma once

#include "content/PageContext.h"

namespace Engine {
class Scene;
}

namespace Corvane::Quintara::Content {

// The picture of a result to share (ResultCard), a canvas of its own ("ResultCard") beside the
// screen's, at one pixel a unit: on the theme's background, a white card with the app's name and
// the date, the pentagon of the weights ("Weight") beside that of the influence ("Influence"),
// each with its keywords, the chart in words ("Summary") and the line that it is no diagnosis.
class ResultCardCanvas {
public:
    static void Build(PageContext& context, Engine::Scene& scene);
};

} // namespace Corvane::Quintara::Content
