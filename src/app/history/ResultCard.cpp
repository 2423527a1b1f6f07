#include "app/history/ResultCard.h"

#include "app/Player.h"
#include "app/screen/results/MenuScreenResultsSummary.h"
#include "app/stressors/Stressor.h"
#include "platform/core/Log.h"
#include "platform/core/TextCase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/drawing/UiSystem.h"

#include <ctime>

namespace Corvane::Quintara::History {

namespace {

// Corner k of a chart shows stressor Corners - 1 - k, as on the result pages: the first at the top.
void FillChart(const ResultCard::Chart& chart, float (Stressors::Stressor::*rating)() const) {
    const auto stressors = Player::SelectedStressors();
    for (UI::UIPolygon* polygon : {chart.fill.Get(), chart.outline.Get()}) {
        if (!polygon || !polygon->VerticesDistances())
            continue;
        std::vector<float>& distances = *polygon->VerticesDistances();
        for (std::size_t corner = 0; corner < ResultCard::Corners && corner < distances.size(); ++corner) {
            const std::size_t index = ResultCard::Corners - 1 - corner;
            distances[corner] = index < stressors.size() ? (stressors[index]->*rating)() : 0.0f;
        }
        polygon->SetAllDirty();
    }
    for (std::size_t index = 0; index < chart.labels.size(); ++index)
        if (chart.labels[index])
            chart.labels[index]->SetText(
                index < stressors.size() ? Engine::TextCase::ToUpper(stressors[index]->Keyword()) : "");
}

std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d/%m/%Y", &local);
    return text;
}

} // namespace

void ResultCard::Fill() {
    if (m_Date)
        m_Date->SetText(Today());
    if (m_Summary)
        m_Summary->SetText(Screen::Results::MenuScreenResultsSummary::Lines(m_LinePattern));
    FillChart(m_Weight, &Stressors::Stressor::Influent);
    FillChart(m_Influence, &Stressors::Stressor::MyInfluence);
}

std::optional<std::filesystem::path> ResultCard::Write(const std::filesystem::path& file,
                                                       Engine::PicturePainter::Placement placement) {
    Engine::World& world = GetGameObject().GetScene().GetWorld();
    auto* painter = world.Service<Engine::PicturePainter>();
    if (!painter || !m_Canvas || !m_Group) {
        Engine::Log::Error("The result card cannot be painted here");
        return std::nullopt;
    }
    Fill();
    Engine::UiSystem& ui = Engine::UiSystem::Install(world);
    ui.ForceUpdateCanvases();
    std::vector<Engine::DrawCommand> commands;
    m_Group->SetAlpha(1.0f);
    ui.CollectDrawCommands(*m_Canvas, commands);
    m_Group->SetAlpha(0.0f);
    auto written = painter->WritePng(commands, Width, Height, m_Background, file, placement);
    if (written)
        Engine::Log::Info("Result card written to " + written->string());
    return written;
}

} // namespace Corvane::Quintara::History
