/*
 * Puts the share control on the result page that opens first and carries out the share itself.
 * Each activation decides afresh whether the control shows and empties the status line. A share
 * finds the scene's card and the pictures folder, writes the card there under a dated name, then
 * hands the file over. An empty optional from any of these steps ends in the failure words.
 */
#include "app/history/ShareResult.h"

#include "app/Player.h"
#include "app/history/ResultCard.h"
#include "app/screen/results/PatternText.h"
#include "app/stressors/Stressor.h"
#include "platform/core/Log.h"
#include "platform/device/PictureHandOff.h"
#include "platform/device/PicturesFolder.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <ctime>

namespace Corvane::Quintara::History {

namespace {

// quintara-2026-11-12.png: the day it was shared; a second one that day gets "-2" (never overwritten).
std::string CardFileName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // The finished name, such as quintara-2026-11-12.png, takes 23 characters and a terminator,
    // well within the 48.
    char name[48];
    std::strftime(name, sizeof name, "quintara-%Y-%m-%d.png", &local);
    return name;
}

} // namespace

bool ShareResult::IsFirstResultPage() const {
    using Screen::Results::InfluenceClass;
    if (m_PageClass == InfluenceClass::MAIOR_INFLUENCIA)
        return true;
    // Any other page comes first only when no selected stressor falls in the greater class. An
    // empty selection also answers true.
    const auto stressors = Player::SelectedStressors();
    return std::none_of(stressors.begin(), stressors.end(), [](const Stressors::Stressor* stressor) {
        return Screen::Results::IsOfClass(stressor->MyInfluence(), InfluenceClass::MAIOR_INFLUENCIA);
    });
}

void ShareResult::OnEnable() {
    if (m_Control)
        m_Control->SetActive(IsFirstResultPage());
    if (m_Status)
        m_Status->SetText("");
}

void ShareResult::Share() {
    auto* card = GetGameObject().GetScene().GetWorld().FindObjectOfType<ResultCard>();
    const auto folder = Engine::PicturesFolder::Find();
    // The folder is dereferenced and the name built only once both the card and the folder are
    // there.
    const auto written =
        card && folder ? card->Write(*folder / CardFileName(), Engine::PicturePainter::Placement::NewFile)
                       : std::nullopt;
    if (!card || !folder)
        Engine::Log::Error(card ? "No pictures folder to share the result card into"
                                : "No result card to share");
    // Only a written file is handed over, so a failed write and a failed hand-over both leave this
    // empty.
    const std::optional<std::string> where = written ? HandOver(*written) : std::nullopt;
    if (m_Status)
        m_Status->SetText(where ? Screen::Results::PatternText::Fill(m_Words.saved, {*where}) : m_Words.failed);
}

// Where the platform takes the picture from its file (a browser's download), else the file itself.
std::optional<std::string> ShareResult::HandOver(const std::filesystem::path& file) const {
    auto* handOff = GetGameObject().GetScene().GetWorld().Service<Engine::PictureHandOff>();
    if (!handOff)
        return file.string();
    auto where = handOff->HandOver(file);
    if (!where)
        Engine::Log::Error("The result card could not be handed over");
    return where;
}

} // namespace Corvane::Quintara::History
