#pragma once

#include "app/Player.h"
#include "app/stressors/Stressor.h"
#include "content/StressorCatalogue.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>

namespace Testing {

// A stressor of the authored catalogue, by its keyword, with the two ratings it is given.
struct Rating {
    const char* keyword;
    float influent;
    float myInfluence;
};

// Makes these the person's chosen stressors, in this order, rated as given, as the pyramid pages
// would leave them.
inline void ChooseRated(Engine::World& world, std::initializer_list<Rating> ratings) {
    using Corvane::Quintara::Player;
    Player::ClearStressorsSelected();
    const auto entries = world.Service<Corvane::Quintara::Content::StressorCatalogue>()->Entries();
    for (const Rating& rating : ratings) {
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto* entry) {
            return entry->Keyword() == rating.keyword;
        });
        ASSERT_NE(found, entries.end()) << rating.keyword;
        (*found)->SetInfluent(rating.influent);
        (*found)->SetMyInfluence(rating.myInfluence);
        Player::SelectStressor(**found);
    }
}

} // namespace Testing
