#pragma once

#include "platform/data/ReadOutcome.h"
#include "platform/device/SavedResult.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The one documented form of kept results, shared by every backend of ResultHistoryStore: UTF-8
// JSON,
//
//   {"format": "quintara-results", "version": 1, "results": [
//     {"keptAt": "2026-11-12T18:30:05Z", "stressors": [["sono", "INTERNO", 0.733, 0.5], ...]}, ...]}
//
// results oldest first; keptAt in UTC to the second; each stressor [keyword, type, weight,
// influence]: type the category's name (capitals and '_'), weight (how much it weighs) and
// influence (how much the person can influence it) from 0 to 1 in thousandths. Reading checks every field:
// text over MaxBytes, nesting deeper than MaxDepth, another format, a version other than Version, a missing
// field, a field of another kind or out of its range refuses the whole text, naming the first fault.
class ResultHistoryFormat {
public:
    static constexpr std::string_view FormatName = "quintara-results";
    static constexpr int Version = 1;
    static constexpr std::size_t MaxResults = 500;
    static constexpr std::size_t MaxRatings = 10;
    static constexpr std::size_t MaxKeywordBytes = 64;
    static constexpr std::size_t MaxCategoryBytes = 32;
    static constexpr std::size_t MaxBytes = 1024 * 1024;
    static constexpr int MaxDepth = 6;

    // Why a text was refused: a later version is kept for a later app, the rest is damaged.
    enum class Refusal { Damaged, FutureVersion };

    static std::string Write(const std::vector<SavedResult>& results);
    // The results, or the reason they could not be read; `refusal`, when given, says which kind.
    static ReadOutcome<std::vector<SavedResult>> Parse(std::string_view text, Refusal* refusal = nullptr);

    // The list with the result added (unless an equal one is there), ordered by keptAt (stable),
    // the oldest dropped beyond MaxResults.
    static std::vector<SavedResult> WithResult(std::vector<SavedResult> results, const SavedResult& result);
    static std::vector<SavedResult> WithoutResult(std::vector<SavedResult> results,
                                                  const SavedResult& result);
    // "2026-11-12T18:30:05Z"; ParseTime answers false for anything else.
    static std::string FormatTime(std::int64_t secondsSinceEpoch);
    static bool ParseTime(std::string_view text, std::int64_t& secondsSinceEpoch);
};

} // namespace Engine
