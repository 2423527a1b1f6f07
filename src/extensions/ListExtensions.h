#pragma once

#include "extensions/TextForm.h"
#include "platform/core/Random.h"
#include "platform/scene/World.h"

#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

namespace Corvane::Extensions {

namespace Detail {

// A dictionary names its key and value types; any other range counts as a list.
template <class T>
concept Dictionary = std::ranges::input_range<T> && requires {
    typename T::key_type;
    typename T::mapped_type;
};

} // namespace Detail

class ListExtensions {
public:
    // One element, drawn with equal chance by the engine's shared random source. The list must not
    // be empty.
    template <std::ranges::random_access_range TList>
    static decltype(auto) Random(TList& list) {
        const auto count = static_cast<int>(std::ranges::size(list));
        if (count == 0)
            throw std::out_of_range("Random needs a non-empty list");
        return std::ranges::begin(list)[Engine::World::Current()->SharedRandom().Range(0, count)];
    }

    // Reorders the list in place (Fisher-Yates, backward) with a generator of its own, freshly
    // seeded from the clock, so a shuffle never replays the shared sequence. When the engine's
    // shared source has a fixed seed, the new generator's seed is drawn from it instead, so the
    // order is the same in every run.
    template <std::ranges::random_access_range TList>
    static void Shuffle(TList& list) {
        Engine::World* world = Engine::World::Current();
        Engine::Random generator(world ? world->SharedRandom().NextSeed() : Engine::Random::ClockSeed());
        const auto first = std::ranges::begin(list);
        for (auto i = static_cast<int>(std::ranges::size(list)) - 1; i >= 1; --i) {
            const int k = generator.Range(0, i + 1);
            std::ranges::iter_swap(first + k, first + i);
        }
    }

    // The elements' text forms joined by ",": 1,2,3.
    template <std::ranges::input_range TList>
    requires(!Detail::Dictionary<TList>) static std::string ToCommaSeparateList(const TList& list) {
        std::string text;
        bool first = true;
        for (const auto& element : list) {
            if (!first)
                text += ',';
            text += TextForm::Of(element);
            first = false;
        }
        return text;
    }

    // The pairs in the dictionary's own order as {key: value} joined by ",": {a: 1},{b: 2}.
    template <Detail::Dictionary TDictionary>
    static std::string ToCommaSeparateList(const TDictionary& dictionary) {
        std::string text;
        for (const auto& [key, value] : dictionary) {
            text += text.empty() ? "{" : ",{";
            text += TextForm::Of(key);
            text += ": ";
            text += TextForm::Of(value);
            text += '}';
        }
        return text;
    }
};

} // namespace Corvane::Extensions
