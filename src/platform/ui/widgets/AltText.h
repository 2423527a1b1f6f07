#pragma once

#include "platform/scene/Behaviour.h"

#include <string>

namespace Engine {

// The text alternative of a picture that carries meaning: a screen reader reads it as an image
// with these words. A picture without one is decoration and is not read.
class AltText : public Behaviour {
public:
    const std::string& Text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }

private:
    std::string m_Text;
};

} // namespace Engine
