/*
 * Turns the settings JSON into one range-checked value holding links, theme, page animation,
 * assembly, chart and category colours. Loading reads the file and hands it to FromJson, which
 * goes through the sections in turn; small readers fetch a field, test it and report a bad one
 * through the file's Fail with the field's path. Curves are converted while reading, so page
 * curves come out in seconds and the others stay on a 0 to 1 time line. The reduced-motion variant
 * is derived from a finished copy and reads nothing again.
 */
#include "content/ContentSettings.h"

#include "app/stressors/Stressor.h"
#include "content/ContentError.h"
#include "content/JsonFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace Corvane::Quintara::Content {

namespace {

Engine::Color ReadColor(const JsonFile& file, const nlohmann::json& object, std::string_view key,
                        std::string_view where = "theme.palette") {
    // Fail must not return: the last line dereferences the colour without another test. The range
    // checks below count on the same thing.
    const std::string text = file.String(object, key, where);
    const auto color = ContentSettings::ParseColor(text);
    if (!color)
        file.Fail(JsonFile::Join(where, key), "\"" + text + "\" is no #RRGGBB or #RRGGBBAA colour");
    return *color;
}

// One colour for each category a stressor can have.
std::map<std::string, Engine::Color, std::less<>> ReadCategoryColors(const JsonFile& file,
                                                                     const nlohmann::json& categories) {
    using Type = Stressors::Stressor::StressType;
    // The JSON keys are the enumeration names, such as MAU_HABITO, and all four are required. A
    // new stress type has to join this list too, or CategoryColor will throw for it.
    std::map<std::string, Engine::Color, std::less<>> colors;
    for (const Type type : {Type::INTERNO, Type::MAU_HABITO, Type::RELACAO_INTERPESSOAL, Type::EXTERNO}) {
        const std::string name = Stressors::Stressor::StressTypeName(type);
        colors.emplace(name, ReadColor(file, categories, name, "categories"));
    }
    return colors;
}

Theme::Palette ReadPalette(const JsonFile& file, const nlohmann::json& palette) {
    // Filled by position, so this order must match the members of Theme::Palette. Every entry is a
    // colour, so two swapped lines would still compile and only show up on screen.
    return {ReadColor(file, palette, "background"), ReadColor(file, palette, "surface"),
            ReadColor(file, palette, "primary"),    ReadColor(file, palette, "onPrimary"),
            ReadColor(file, palette, "secondary"),  ReadColor(file, palette, "onSecondary"),
            ReadColor(file, palette, "title"),      ReadColor(file, palette, "text"),
            ReadColor(file, palette, "heading"),    ReadColor(file, palette, "accent")};
}

// Measures are pixels of the 1080 x 1920 reference canvas. Nothing on it is larger than the
// canvas, side-by-side spacing takes at most half its width, and text is at most 300 px high:
// the renderer and the font library then never see absurd sizes from a typo.
constexpr float CanvasWidth = 1080.0f;
constexpr float CanvasHeight = 1920.0f;
constexpr float MaxTextSize = 300.0f;
// Curves run over normalised time; their values scale a fade or a slide, so values beyond a few
// whole slides, or slopes steeper than these, are no animation anyone authored.
constexpr float MaxCurveValue = 10.0f;
constexpr float MaxCurveTangent = 1000.0f;

// The cast drops any fraction, which keeps messages short: a bound of 540 reads "540" and not
// "540.000000". Pass whole bounds only, or the text will differ from the test.
std::string Shown(float bound) {
    return std::to_string(static_cast<long>(bound));
}

// A positive measure of at most `max`.
float Positive(const JsonFile& file, const nlohmann::json& object, std::string_view key,
               std::string_view where, float max) {
    const float value = file.Number(object, key, where);
    // The test is negated so that a NaN, for which both comparisons are false, is refused as well.
    // Zero is refused and max itself is accepted.
    if (!(value > 0.0f && value <= max))
        file.Fail(JsonFile::Join(where, key), "must be greater than 0 and at most " + Shown(max));
    return value;
}

// A number between -bound and bound.
float Within(const JsonFile& file, const nlohmann::json& object, std::string_view key, std::string_view where,
             float bound) {
    // Both ends are accepted, and the bound must not be negative or no value could pass.
    const float value = file.Number(object, key, where);
    if (!(value >= -bound && value <= bound))
        file.Fail(JsonFile::Join(where, key), "must lie between -" + Shown(bound) + " and " + Shown(bound));
    return value;
}

int TextSize(const JsonFile& file, const nlohmann::json& sizes, std::string_view key) {
    // Rounds to whole pixels, halves upward: 17.5 becomes 18. A size such as 0.3 passes the
    // positive test but rounds to 0, so the lower limit of 1 keeps the text from having no height.
    return std::max(1, static_cast<int>(std::lround(Positive(file, sizes, key, "theme.sizes", MaxTextSize))));
}

Theme ReadTheme(const JsonFile& file, const nlohmann::json& theme) {
    Theme result;
    result.font = file.Text(theme, "font", "theme");
    result.palette = ReadPalette(file, file.Object(theme, "palette", "theme"));
    const nlohmann::json& sizes = file.Object(theme, "sizes", "theme");
    result.sizes = {TextSize(file, sizes, "title"), TextSize(file, sizes, "lead"),
                    TextSize(file, sizes, "heading"), TextSize(file, sizes, "body"),
                    TextSize(file, sizes, "button")};
    const nlohmann::json& layout = file.Object(theme, "layout", "theme");
    const auto measure = [&](std::string_view key, float max) {
        return Positive(file, layout, key, "theme.layout", max);
    };
    const float halfWidth = CanvasWidth / 2;
    // Positional like the palette: nine floats in member order, each with its own ceiling. With
    // half the canvas as limit, a margin of 540 is accepted and 541 is refused.
    result.layout = {measure("margin", halfWidth),          measure("headerHeight", CanvasHeight),
                     measure("footerHeight", CanvasHeight), measure("buttonHeight", CanvasHeight),
                     measure("buttonGap", halfWidth),       measure("sectionGap", CanvasHeight),
                     measure("paragraphGap", CanvasHeight), measure("illustrationSize", CanvasWidth),
                     measure("buttonCorner", halfWidth)};
    return result;
}

// Keys over normalised time, stretched to the phase's length (tangents are per second, so
// they shrink by the same factor).
Engine::AnimationCurve ReadCurve(const JsonFile& file, const nlohmann::json& phase, std::string_view key,
                                 const std::string& where, float duration) {
    const nlohmann::json& keys = file.Array(phase, key, where);
    const std::string at = JsonFile::Join(where, key);
    if (keys.empty())
        file.Fail(at, "needs at least one key");
    Engine::AnimationCurve curve;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        // The index goes into the path, so a bad third key is reported with [2] after the curve's
        // name.
        const std::string keyWhere = at + "[" + std::to_string(index) + "]";
        const nlohmann::json& entry = keys[index];
        const float time = file.Number(entry, "time", keyWhere);
        if (time < 0.0f || time > 1.0f)
            file.Fail(keyWhere + ".time", "must lie between 0 and 1 (a fraction of the duration)");
        // With a duration of 0.5, a key at time 1 with slope 2 is stored at 0.5 seconds with slope
        // 4: the same rise in half the time. The slope limit applies to the authored number,
        // before the division, so a stored slope can exceed it. The duration must be above 0 here.
        curve.AddKey({time * duration, Within(file, entry, "value", keyWhere, MaxCurveValue),
                      Within(file, entry, "inTangent", keyWhere, MaxCurveTangent) / duration,
                      Within(file, entry, "outTangent", keyWhere, MaxCurveTangent) / duration});
    }
    return curve;
}

ScreenAnimation::Phase ReadPhase(const JsonFile& file, const nlohmann::json& animation,
                                 std::string_view key) {
    const std::string where = JsonFile::Join("animation", key);
    const nlohmann::json& phase = file.Object(animation, key, "animation");
    ScreenAnimation::Phase result;
    // Read and checked before the curves, because ReadCurve multiplies key times by the duration
    // and divides slopes by it.
    result.duration = file.Number(phase, "duration", where);
    // The page waits one second per clip, so a longer clip would still run when the page is hidden.
    if (!(result.duration > 0.0f && result.duration <= 1.0f))
        file.Fail(where + ".duration", "must be more than 0 and at most 1 second");
    // The sign is kept, so a page can slide either way, by one canvas height at most.
    result.slide = Within(file, phase, "slide", where, CanvasHeight);
    result.fade = ReadCurve(file, phase, "fade", where, result.duration);
    result.move = ReadCurve(file, phase, "move", where, result.duration);
    return result;
}

// A pause or a length of time: 0 lands or moves on at once; an assembly of minutes would look hung.
float Seconds(const JsonFile& file, const nlohmann::json& object, std::string_view key,
              std::string_view where) {
    constexpr float MaxSeconds = 10.0f;
    const float value = file.Number(object, key, where);
    if (!(value >= 0.0f && value <= MaxSeconds))
        file.Fail(JsonFile::Join(where, key), "must lie between 0 and 10 seconds");
    return value;
}

AssemblyTiming ReadAssembly(const JsonFile& file, const nlohmann::json& assembly) {
    // The last member, flies, is not listed and keeps its default of true; only WithReducedMotion
    // clears it. The file has no say in it.
    return {Seconds(file, assembly, "tweenDuration", "assembly"),
            Seconds(file, assembly, "delayBetweenTweens", "assembly"),
            Seconds(file, assembly, "timeToChangeScreen", "assembly"),
            // Over the fraction of a flight, so on a time line of length 1.
            ReadCurve(file, assembly, "tweenCurve", "assembly", 1.0f)};
}

// The chart's growth: its curve is read over the elapsed fraction itself, never stretched.
ChartGrowth ReadChart(const JsonFile& file, const nlohmann::json& chart) {
    ChartGrowth result;
    result.duration = Seconds(file, chart, "duration", "chart");
    // A length of 1 leaves key times and slopes as authored. The curve therefore does not depend
    // on the duration, which may be 0.
    result.curve = ReadCurve(file, chart, "curve", "chart", 1.0f);
    return result;
}

std::optional<std::uint8_t> HexByte(std::string_view digits) {
    std::uint8_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Parsing stops at the first character that is no hex digit, so "1G" yields 1 without an
    // error; the end check is what refuses it. Two digits reach at most 255, so they cannot
    // overflow the byte.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<Engine::Color> ContentSettings::ParseColor(std::string_view text) {
    // The length is tested first, so front() is never called on an empty text.
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#')
        return std::nullopt;
    // Alpha starts at 255, so the six-digit form comes out opaque.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // Seven characters give three rounds and nine give four, so the index stays inside the array.
    // "#FF8000" fills 255, 128 and 0, which become 1, about 0.502 and 0, with alpha 1.
    for (std::size_t index = 0; index * 2 + 1 < text.size(); ++index) {
        const auto byte = HexByte(text.substr(1 + index * 2, 2));
        if (!byte)
            return std::nullopt;
        channels[index] = *byte;
    }
    return Engine::Color{channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f,
                         channels[3] / 255.0f};
}

const Engine::Color& ContentSettings::CategoryColor(std::string_view category) const {
    // The match is exact, case included. The reference returned points into this object's map, so
    // it must not outlive these settings.
    const auto found = m_CategoryColors.find(category);
    if (found == m_CategoryColors.end())
        throw ContentError("settings.json: categories." + std::string(category) + ": is missing");
    return found->second;
}

ContentSettings ContentSettings::Load(const std::filesystem::path& file) {
    return FromJson(JsonFile::Read(file));
}

ContentSettings ContentSettings::FromJson(const JsonFile& file) {
    // Everything is collected in a local value, so a bad field never leaves the caller with
    // half-read settings. The sections hang off the root, hence the empty parent path.
    ContentSettings settings;
    const nlohmann::json& links = file.Object(file.Root(), "links", "");
    settings.m_Links = {file.Text(links, "blogUrl", "links"), file.Text(links, "storeWebBase", "links"),
                        file.Text(links, "companionAppId", "links")};
    settings.m_Theme = ReadTheme(file, file.Object(file.Root(), "theme", ""));
    const nlohmann::json& animation = file.Object(file.Root(), "animation", "");
    settings.m_Animation = {ReadPhase(file, animation, "in"), ReadPhase(file, animation, "out")};
    settings.m_Assembly = ReadAssembly(file, file.Object(file.Root(), "assembly", ""));
    settings.m_Chart = ReadChart(file, file.Object(file.Root(), "chart", ""));
    settings.m_CategoryColors = ReadCategoryColors(file, file.Object(file.Root(), "categories", ""));
    return settings;
}

namespace {

// The same curve run `factor` times as fast: its keys come sooner and its slopes are steeper.
Engine::AnimationCurve Hastened(const Engine::AnimationCurve& curve, float factor) {
    Engine::AnimationCurve hastened;
    // Each key is copied, so the source curve stays as it is. With factor 2.5, a key at 0.5
    // seconds with slope 2 moves to 0.2 seconds with slope 5, while its value is unchanged.
    for (Engine::Keyframe key : curve.Keys()) {
        key.time /= factor;
        key.inTangent *= factor;
        key.outTangent *= factor;
        hastened.AddKey(key);
    }
    return hastened;
}

} // namespace

ContentSettings ContentSettings::WithReducedMotion() const {
    constexpr float ShortFade = 0.2f;
    ContentSettings reduced = *this;
    for (ScreenAnimation::Phase* phase : {&reduced.m_Animation.in, &reduced.m_Animation.out}) {
        // A phase of 0.5 seconds gives 0.5 / 0.2 = 2.5 and ends up 0.2 seconds long. One of 0.1
        // seconds gives 1 and keeps its length, so a phase is never slowed down.
        const float factor = phase->duration / std::min(phase->duration, ShortFade);
        phase->slide = 0.0f;
        phase->duration /= factor;
        // The curves' keys are in seconds, so they must shrink with the duration; otherwise the
        // clip would end partway through its fade.
        phase->fade = Hastened(phase->fade, factor);
        phase->move = Hastened(phase->move, factor);
    }
    // The assembly's times stay as authored. The chart needs only its duration changed, since its
    // curve runs over a fraction and not over seconds.
    reduced.m_Assembly.flies = false;
    reduced.m_Chart.duration = 0.0f;
    reduced.m_ReducedMotion = true;
    return reduced;
}

} // namespace Corvane::Quintara::Content
