/*
 * Turns the JSON list of stressors into owned Stressor objects, rejecting unknown types, repeated
 * keywords and lists that are too short. Entries hands out plain pointers into that ownership, and
 * the destructor passes the same pointers to Player::Forget before the objects go away.
 */
#include "content/StressorCatalogue.h"

#include "app/Player.h"
#include "content/JsonFile.h"

#include <array>
#include <set>
#include <string>
#include <utility>

namespace Corvane::Quintara::Content {

using Stressors::Stressor;

// Compares with the names Stressor itself gives its types, so spelling and case must match
// exactly. A new type has to be added to this array and to the message in FromJson.
std::optional<Stressor::StressType> StressorCatalogue::ParseType(std::string_view name) {
    static constexpr std::array types{Stressor::StressType::INTERNO, Stressor::StressType::MAU_HABITO,
                                      Stressor::StressType::RELACAO_INTERPESSOAL,
                                      Stressor::StressType::EXTERNO};
    for (const Stressor::StressType type : types)
        if (Stressor::StressTypeName(type) == name)
            return type;
    return std::nullopt;
}

StressorCatalogue StressorCatalogue::Load(const std::filesystem::path& file) {
    return FromJson(JsonFile::Read(file));
}

StressorCatalogue StressorCatalogue::FromJson(const JsonFile& file) {
    const nlohmann::json& list = file.Array(file.Root(), "stressors", "");
    StressorCatalogue catalogue;
    std::set<std::string, std::less<>> keywords;
    for (std::size_t index = 0; index < list.size(); ++index) {
        const std::string where = "stressors[" + std::to_string(index) + "]";
        const nlohmann::json& entry = list[index];
        std::string keyword = file.Text(entry, "keyword", where);
        std::string fullName = file.Text(entry, "fullName", where);
        const std::string typeName = file.Text(entry, "type", where);
        const auto type = ParseType(typeName);
        // Fail must not return here, because *type is read further down.
        if (!type)
            file.Fail(where + ".type",
                      "\"" + typeName + "\" is none of INTERNO, MAU_HABITO, RELACAO_INTERPESSOAL, EXTERNO");
        // insert stores a copy, which leaves keyword intact for the message and for the move into
        // the Stressor.
        if (!keywords.insert(keyword).second)
            file.Fail(where + ".keyword", "\"" + keyword + "\" is already used by an earlier entry");
        catalogue.m_Entries.push_back(
            std::make_unique<Stressor>(std::move(keyword), std::move(fullName), *type));
    }
    // Checked after the loop, so faults in single entries are reported first.
    if (catalogue.Size() < MinimumEntries)
        file.Fail("stressors", "needs at least " + std::to_string(MinimumEntries) + " entries, has " +
                                   std::to_string(catalogue.Size()));
    return catalogue;
}

StressorCatalogue::~StressorCatalogue() {
    // Members are destroyed after this body, so the pointers are still valid during the call. A
    // catalogue that was moved from passes an empty list.
    Player::Forget(Entries());
}

std::vector<Stressor*> StressorCatalogue::Entries() const {
    std::vector<Stressor*> entries;
    entries.reserve(m_Entries.size());
    for (const auto& entry : m_Entries)
        entries.push_back(entry.get());
    return entries;
}

} // namespace Corvane::Quintara::Content
