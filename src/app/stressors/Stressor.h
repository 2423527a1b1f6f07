#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Quintara::Stressors {

// One entry of the stressor catalogue. Entries are authored assets that the content creates
// once and keeps alive for the whole run; the catalogue, the selection and every page refer to
// the same entry objects (plain pointers or references), so an entry can be neither copied nor
// moved. The keyword, full name and type never change; the two ratings are run-time state that
// starts at 0 and is overwritten by each pin drop.
class Stressor {
public:
    enum class StressType : std::int32_t {
        INTERNO = 0,
        MAU_HABITO = 1,
        RELACAO_INTERPESSOAL = 2,
        EXTERNO = 3,
    };
    // The value's name ("MAU_HABITO"); the number as text for a value outside the enumeration.
    static std::string StressTypeName(StressType type);

    Stressor(std::string keyword, std::string fullName, StressType type);
    virtual ~Stressor() = default;
    Stressor(const Stressor&) = delete;
    Stressor& operator=(const Stressor&) = delete;

    const std::string& Keyword() const { return m_Keyword; }
    const std::string& FullName() const { return m_FullName; }
    StressType Type() const { return m_Type; }

    // How much the stressor weighs on the user, 0 to 1.
    float Influent() const { return m_Influent; }
    void SetInfluent(float pecent) { m_Influent = pecent; }
    // How much the user can act on the stressor, 0 to 1.
    float MyInfluence() const { return m_MyInfluence; }
    void SetMyInfluence(float pecent) { m_MyInfluence = pecent; }

    // Diagnostic text: "Keyword: ...\nFullName: ...\nType: EXTERNO\nInfluent: 0.5\n MyInfluence: 0.2".
    virtual std::string ToString() const;
    // Higher Influent first; on equal Influent, lower MyInfluence first. A NaN rating sorts as
    // smaller than every number and equal to another NaN. Negative, 0 or positive.
    virtual std::int32_t CompareTo(const Stressor& other) const;

    // The default ordering of entries (CompareTo), for a plain sort.
    friend bool operator<(const Stressor& a, const Stressor& b) { return a.CompareTo(b) < 0; }
    // The same ordering for lists of entry pointers: std::sort(list.begin(), list.end(), Stressor::Before).
    static bool Before(const Stressor* a, const Stressor* b) { return *a < *b; }

private:
    std::string m_Keyword;
    std::string m_FullName;
    StressType m_Type;
    float m_Influent = 0.0f;
    float m_MyInfluence = 0.0f;
};

} // namespace Corvane::Quintara::Stressors
