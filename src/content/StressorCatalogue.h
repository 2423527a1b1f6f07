#pragma once

#include "app/stressors/Stressor.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Corvane::Quintara::Content {

class JsonFile;

// The authored stressor catalogue. It owns the entry objects for the whole run (the builder
// provides it as a world service), so the selection and every page can refer to the same
// entries. Loaded from `{"stressors": [{"keyword", "fullName", "type"}, ...]}`, in file order.
// When it ends with its world, it takes its entries out of the process-wide selection.
class StressorCatalogue {
public:
    StressorCatalogue() = default;
    StressorCatalogue(StressorCatalogue&&) = default;
    StressorCatalogue& operator=(StressorCatalogue&&) = default;
    ~StressorCatalogue();

    // One assessment chooses this many, so a shorter catalogue cannot serve the flow.
    static constexpr std::size_t MinimumEntries = 5;

    static StressorCatalogue Load(const std::filesystem::path& file);
    static StressorCatalogue FromJson(const JsonFile& file);

    // The category named in the content ("MAU_HABITO"), or none for an unknown name.
    static std::optional<Stressors::Stressor::StressType> ParseType(std::string_view name);

    std::size_t Size() const { return m_Entries.size(); }
    // The entries in file order; the pointers stay valid while the catalogue lives.
    std::vector<Stressors::Stressor*> Entries() const;

private:
    std::vector<std::unique_ptr<Stressors::Stressor>> m_Entries;
};

} // namespace Corvane::Quintara::Content
