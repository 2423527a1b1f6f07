/*
 * Turns kept results into text and back, and works out the list after an addition or a removal.
 * Parse goes from cheap checks to detailed ones: size, depth while parsing, format and version,
 * then the records one by one through a shared Checker that remembers the first fault. It ends by
 * sorting, because WithResult finds its place by binary search. Ratings are rounded to thousandths
 * both ways, so one already in whole thousandths compares equal after a round trip, which the
 * search for equal results depends on.
 */
#include "platform/device/ResultHistoryFormat.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

using Json = nlohmann::json;

// Kept to the second from the year 2000 to 9999: what the text form can hold.
constexpr std::int64_t EarliestTime = 946684800;
constexpr std::int64_t LatestTime = 253402300799;

// Rounds to the nearest thousandth: 0.7334 becomes 733.4, then 733, then 0.733. By default
// nearbyint takes a half to the even neighbour, so 0.0625 gives 62.5 and then 0.062.
float Thousandths(float rating) {
    return static_cast<float>(std::nearbyint(static_cast<double>(rating) * 1000.0) / 1000.0);
}

// Stays a double so that the JSON text reads 0.733; the nearest float, widened to a double, would
// be written with a long tail of digits.
double WrittenRating(float rating) {
    return std::nearbyint(static_cast<double>(rating) * 1000.0) / 1000.0;
}

// The first fault of a record, as a reader would want to see it; empty when there is none.
class Checker {
public:
    // Set by Fail and kept from the first call on; Parse passes it on as the reason for refusing
    // the text.
    std::string fault;

    // Answers a pointer into the parsed document, good only while that document lives, or null
    // once the missing field is recorded. Text takes the null, so the two calls can be nested.
    const Json* Field(const Json& object, std::string_view key, std::string_view where) {
        const auto found = object.find(key);
        if (found == object.end())
            Fail(fmt::format("{} has no \"{}\"", where, key));
        return found == object.end() ? nullptr : &*found;
    }

    // The value, named `what` in a fault, as a text of 1 to maxBytes bytes.
    bool Text(const Json* value, const std::string& what, std::size_t maxBytes, std::string& out) {
        // Null comes from Field, which has already recorded the fault.
        if (!value)
            return false;
        // The kind is checked first because get_ref throws on a value that is not a string. The
        // length counts bytes, not characters: an accented letter in UTF-8 takes two.
        if (!value->is_string() || value->get_ref<const std::string&>().empty() ||
            value->get_ref<const std::string&>().size() > maxBytes)
            return Fail(fmt::format("{} is not a text of 1 to {} bytes", what, maxBytes));
        out = value->get<std::string>();
        return true;
    }

    bool Rating(const Json& value, const std::string& what, float& out) {
        // The range is tested in the positive and then negated, so a NaN would be refused as well.
        if (!value.is_number() || !(value.get<double>() >= 0.0 && value.get<double>() <= 1.0))
            return Fail(what + " is not a number from 0 to 1");
        out = Thousandths(value.get<float>());
        return true;
    }

    // Answers false so that a caller can record a fault and return in one statement.
    bool Fail(std::string why) {
        if (fault.empty())
            fault = std::move(why);
        return false;
    }
};

// An empty name would pass; ReadRating lets Text refuse that first.
bool IsCategoryName(const std::string& name) {
    return std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == '_'; });
}

// [keyword, type, weight, influence]
bool ReadRating(Checker& check, const Json& value, const std::string& where, SavedRating& rating) {
    // The size must be settled before value[0] to value[3] are used, since indexing a constant
    // array past its end is undefined.
    if (!value.is_array() || value.size() != 4)
        return check.Fail(where + " is not a list of keyword, type, weight and influence");
    if (!check.Text(&value[0], where + " keyword", ResultHistoryFormat::MaxKeywordBytes, rating.keyword) ||
        !check.Text(&value[1], where + " type", ResultHistoryFormat::MaxCategoryBytes, rating.category))
        return false;
    if (!IsCategoryName(rating.category))
        return check.Fail(where + " type is not a category name");
    return check.Rating(value[2], where + " weight", rating.weight) &&
           check.Rating(value[3], where + " influence", rating.influence);
}

// Appends to result.ratings, so the result must come in empty. After a false answer it may be
// partly filled and is to be dropped, as Parse does.
bool ReadResult(Checker& check, const Json& value, const std::string& where, SavedResult& result) {
    if (!value.is_object())
        return check.Fail(where + " is not an object");
    std::string time;
    if (!check.Text(check.Field(value, "keptAt", where), where + ".keptAt", 32, time))
        return false;
    if (!ResultHistoryFormat::ParseTime(time, result.keptAt))
        return check.Fail(where + ".keptAt is not a time like 2026-11-12T18:30:05Z");
    const Json* stressors = check.Field(value, "stressors", where);
    if (!stressors)
        return false;
    if (!stressors->is_array() || stressors->empty() || stressors->size() > ResultHistoryFormat::MaxRatings)
        return check.Fail(fmt::format("{}.stressors is not a list of 1 to {} stressors", where,
                                      ResultHistoryFormat::MaxRatings));
    for (std::size_t index = 0; index < stressors->size(); ++index) {
        SavedRating rating;
        if (!ReadRating(check, (*stressors)[index], fmt::format("{}.stressors[{}]", where, index), rating))
            return false;
        result.ratings.push_back(std::move(rating));
    }
    return true;
}

// Compares the time alone. Results kept in the same second count as equivalent, and the stable
// sort and upper_bound leave them in the order they came.
bool OlderFirst(const SavedResult& a, const SavedResult& b) {
    return a.keptAt < b.keptAt;
}

} // namespace

std::string ResultHistoryFormat::Write(const std::vector<SavedResult>& results) {
    // One result a line, its stressors as short lists: 500 of them stay small, and a person can
    // still read it. Texts and numbers are put in JSON form by the library.
    std::string text =
        fmt::format("{{\"format\": \"{}\", \"version\": {}, \"results\": [", FormatName, Version);
    // The line break comes before each result, so an empty list simply closes with "]" on the next
    // line.
    for (std::size_t index = 0; index < results.size(); ++index) {
        std::string stressors;
        for (const SavedRating& rating : results[index].ratings)
            stressors +=
                fmt::format("{}[{}, {}, {}, {}]", stressors.empty() ? "" : ", ", Json(rating.keyword).dump(),
                            Json(rating.category).dump(), Json(WrittenRating(rating.weight)).dump(),
                            Json(WrittenRating(rating.influence)).dump());
        text += fmt::format("{}{{\"keptAt\": \"{}\", \"stressors\": [{}]}}", index == 0 ? "\n" : ",\n",
                            FormatTime(results[index].keptAt), stressors);
    }
    return text + "\n]}\n";
}

ReadOutcome<std::vector<SavedResult>> ResultHistoryFormat::Parse(std::string_view text, Refusal* refusal) {
    // Sets the kind only when the caller asked for it; on success the caller's variable is left as
    // it was.
    const auto refuse = [&](Refusal kind, std::string why) {
        if (refusal)
            *refusal = kind;
        return ReadOutcome<std::vector<SavedResult>>::Failure(std::move(why));
    };
    // Checked before parsing, so that the size limits the parser's work and memory.
    if (text.size() > MaxBytes)
        return refuse(Refusal::Damaged, fmt::format("it is over {} bytes", MaxBytes));
    bool tooDeep = false;
    // Kept results nest five deep: the document, the list, a result, its stressors, one stressor.
    // Once the limit is passed the flag stays set and what follows is dropped while parsing.
    const Json::parser_callback_t depthGuard = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > MaxDepth;
        return !tooDeep;
    };
    const Json document = Json::parse(text.begin(), text.end(), depthGuard, /*allow_exceptions=*/false);
    // Asked before the other checks, because a dropped part would otherwise show up as some
    // different fault.
    if (tooDeep)
        return refuse(Refusal::Damaged, fmt::format("it nests deeper than {}", MaxDepth));
    // With exceptions off, a syntax error gives a discarded value.
    if (document.is_discarded() || !document.is_object())
        return refuse(Refusal::Damaged, "it is not a JSON object");
    const auto format = document.find("format");
    if (format == document.end() || !format->is_string() || *format != FormatName)
        return refuse(Refusal::Damaged, fmt::format("it is not in the \"{}\" format", FormatName));
    const auto version = document.find("version");
    // Only a whole number will do: 1.0 is refused although it equals 1.
    if (version == document.end() || !version->is_number_integer())
        return refuse(Refusal::Damaged, "it has no whole version number");
    // Version 2 is reported as FutureVersion, while 0 or a negative one falls through to Damaged.
    if (version->get<std::int64_t>() > Version)
        return refuse(Refusal::FutureVersion, fmt::format("it is of version {}, newer than {}",
                                                          version->get<std::int64_t>(), Version));
    if (version->get<std::int64_t>() != Version)
        return refuse(Refusal::Damaged,
                      fmt::format("it is of unknown version {}", version->get<std::int64_t>()));
    const auto results = document.find("results");
    if (results == document.end() || !results->is_array() || results->size() > MaxResults)
        return refuse(Refusal::Damaged, fmt::format("it has no list of at most {} results", MaxResults));
    Checker check;
    std::vector<SavedResult> read;
    for (std::size_t index = 0; index < results->size(); ++index) {
        SavedResult result;
        if (!ReadResult(check, (*results)[index], fmt::format("results[{}]", index), result))
            return refuse(Refusal::Damaged, check.fault);
        read.push_back(std::move(result));
    }
    // The text need not be in order, but callers are promised oldest first. Equal results are not
    // merged here.
    std::stable_sort(read.begin(), read.end(), OlderFirst);
    return ReadOutcome<std::vector<SavedResult>>::Success(std::move(read));
}

std::vector<SavedResult> ResultHistoryFormat::WithResult(std::vector<SavedResult> results,
                                                         const SavedResult& result) {
    if (std::find(results.begin(), results.end(), result) != results.end())
        return results;
    // A result with a time already in the list goes after its equals: adding 20 to 10, 20, 30
    // places it between 20 and 30.
    results.insert(std::upper_bound(results.begin(), results.end(), result, OlderFirst), result);
    // At 501 results the first one goes. That can be the new one, if it is the oldest.
    if (results.size() > MaxResults)
        results.erase(results.begin(),
                      results.begin() + static_cast<std::ptrdiff_t>(results.size() - MaxResults));
    return results;
}

std::vector<SavedResult> ResultHistoryFormat::WithoutResult(std::vector<SavedResult> results,
                                                            const SavedResult& result) {
    // Removes every equal result; with none the list comes back unchanged, which lets the caller
    // skip the write.
    std::erase(results, result);
    return results;
}

// Times outside the range are clamped, so the text has 20 characters and ParseTime accepts it: 0
// becomes 2000-01-01T00:00:00Z.
std::string ResultHistoryFormat::FormatTime(std::int64_t secondsSinceEpoch) {
    const std::time_t time =
        static_cast<std::time_t>(std::clamp(secondsSinceEpoch, EarliestTime, LatestTime));
    std::tm utc{};
    ::gmtime_r(&time, &utc);
    // A tm counts years from 1900 and months from 0, so November 2026 is held as 126 and 10.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// Leaves secondsSinceEpoch untouched when it answers false.
bool ResultHistoryFormat::ParseTime(std::string_view text, std::int64_t& secondsSinceEpoch) {
    constexpr std::string_view Shape = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != Shape.size())
        return false;
    // A 'd' in Shape stands for one digit; other characters must match exactly. After this, number
    // can read digits without checking them.
    for (std::size_t i = 0; i < Shape.size(); ++i)
        if (Shape[i] == 'd' ? !(text[i] >= '0' && text[i] <= '9') : text[i] != Shape[i])
            return false;
    const auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    std::tm utc{};
    utc.tm_year = number(0, 4) - 1900;
    utc.tm_mon = number(5, 2) - 1;
    utc.tm_mday = number(8, 2);
    utc.tm_hour = number(11, 2);
    utc.tm_min = number(14, 2);
    utc.tm_sec = number(17, 2);
    // timegm rewrites its argument, so the fields asked for are kept for comparison. 2026-02-30
    // comes back as 2 March and is refused, and so is a second of 60.
    const std::tm asked = utc;
    const std::int64_t seconds = ::timegm(&utc);
    // timegm carries an impossible day or hour over; such a text is no time.
    const bool exact = utc.tm_year == asked.tm_year && utc.tm_mon == asked.tm_mon &&
                       utc.tm_mday == asked.tm_mday && utc.tm_hour == asked.tm_hour &&
                       utc.tm_min == asked.tm_min && utc.tm_sec == asked.tm_sec;
    if (!exact || seconds < EarliestTime || seconds > LatestTime)
        return false;
    secondsSinceEpoch = seconds;
    return true;
}

} // namespace Engine
