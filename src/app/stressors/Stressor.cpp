#include "app/stressors/Stressor.h"

#include "platform/core/NumberFormat.h"

#include <cmath>
#include <fmt/format.h>

namespace Corvane::Quintara::Stressors {

namespace {

// Three-way comparison in which a NaN is smaller than every number and equal to another NaN.
std::int32_t ThreeWay(float a, float b) {
    const bool aNaN = std::isnan(a);
    const bool bNaN = std::isnan(b);
    if (aNaN || bNaN)
        return aNaN == bNaN ? 0 : (aNaN ? -1 : 1);
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

std::string Stressor::StressTypeName(StressType type) {
    switch (type) {
    case StressType::INTERNO:
        return "INTERNO";
    case StressType::MAU_HABITO:
        return "MAU_HABITO";
    case StressType::RELACAO_INTERPESSOAL:
        return "RELACAO_INTERPESSOAL";
    case StressType::EXTERNO:
        return "EXTERNO";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

Stressor::Stressor(std::string keyword, std::string fullName, StressType type)
    : m_Keyword(std::move(keyword)), m_FullName(std::move(fullName)), m_Type(type) {}

std::string Stressor::ToString() const {
    return fmt::format("Keyword: {0}\nFullName: {1}\nType: {2}\nInfluent: {3}\n MyInfluence: {4}", m_Keyword,
                       m_FullName, StressTypeName(m_Type), Engine::FormatGeneral(m_Influent),
                       Engine::FormatGeneral(m_MyInfluence));
}

std::int32_t Stressor::CompareTo(const Stressor& other) const {
    // Plain float inequality on purpose: two NaN ratings differ here and then compare as equal.
    if (m_Influent != other.m_Influent)
        return ThreeWay(other.m_Influent, m_Influent);
    return ThreeWay(m_MyInfluence, other.m_MyInfluence);
}

} // namespace Corvane::Quintara::Stressors
