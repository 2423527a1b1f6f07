#pragma once

#include "app/screen/results/InfluenceClass.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handle.h"
#include "platform/ui/widgets/Text.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Corvane::Quintara::History {

// "Share" on the first result page: writes the result card into the person's pictures folder
// under a name that never replaces another file, and says where on the page. Its block (the
// button and the line) shows only on the result page that opens first (the one of more influence
// when it exists).
class ShareResult : public Engine::Behaviour {
public:
    struct Words {
        std::string saved;  // "{0}": where the picture went
        std::string failed; // when it could not be written
    };

    // Authored: the page's class, the block to show or hide, the status line and its words. The card is the
    // scene's one ResultCard.
    void SetPageClass(Screen::Results::InfluenceClass pageClass) { m_PageClass = pageClass; }
    void SetControl(Engine::Handle<Engine::GameObject> control) { m_Control = control; }
    void SetStatus(Engine::Handle<Engine::Text> status, Words words) {
        m_Status = status;
        m_Words = std::move(words);
    }

    void Share();

protected:
    void OnEnable() override;

private:
    bool IsFirstResultPage() const;
    std::optional<std::string> HandOver(const std::filesystem::path& file) const;

    Screen::Results::InfluenceClass m_PageClass = Screen::Results::InfluenceClass::MAIOR_INFLUENCIA;
    Engine::Handle<Engine::GameObject> m_Control;
    Engine::Handle<Engine::Text> m_Status;
    Words m_Words;
};

} // namespace Corvane::Quintara::History
