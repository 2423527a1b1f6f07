/*
 * Exercises a hash map that keeps its entries in parallel slot arrays, chained per bucket, and
 * saves and restores those arrays as JSON. Many checks read the saved fields, because bucket
 * heads, chain links, the free list and the version show up there. A new entry takes a freed slot
 * first and otherwise the next unused one; a full map moves to a larger prime capacity. Changes
 * raise a version that enumerators compare with their own. Small helpers build maps and read their
 * state, and two simple comparers make the bucket of a key predictable.
 */
#include "utils/SerializableDictionary.h"

#include "extensions/ListExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

using Corvane::Utils::ArgumentException;
using Corvane::Utils::ArgumentNullException;
using Corvane::Utils::ArgumentOutOfRangeException;
using Corvane::Utils::InvalidOperationException;
using Corvane::Utils::KeyNotFoundException;
using Corvane::Utils::PrimeHelper;
using Corvane::Utils::SerializableDictionary;
using ::testing::ElementsAre;

// Hashes an integer key to itself, so a test can tell which bucket each key lands in.
struct IdentityComparer {
    std::int32_t GetHashCode(int key) const { return key; }
    bool Equals(int a, int b) const { return a == b; }
};

// Hashes by the last digit only: a stand-in for a comparer whose hashes differ from the saved ones.
struct LastDigitComparer {
    std::int32_t GetHashCode(int key) const { return key % 10; }
    bool Equals(int a, int b) const { return a == b; }
};

using Map = SerializableDictionary<std::string, int>;
using Pair = Map::KeyValuePair;

// Saves the whole map to read one size, so a long loop should call this sparingly.
std::size_t Capacity(const auto& map) {
    return map.Save()["_Buckets"].size();
}
// The map's type is a template parameter here, so the compiler needs the word template to parse
// get<int> as a template call.
int Version(const auto& map) {
    return map.Save()["_Version"].template get<int>();
}

// Goes through the map's own iterators, so the result holds live pairs in slot order, not in order
// of insertion once a freed slot has been reused.
template <class TMap>
std::vector<typename TMap::KeyValuePair> Enumerate(const TMap& map) {
    std::vector<typename TMap::KeyValuePair> pairs;
    for (const auto& pair : map)
        pairs.push_back(pair);
    return pairs;
}

// Pairs take slots 0, 1, 2 and so on in the order given, which later slot checks rely on. A
// repeated key would throw from Add.
Map MapOf(std::initializer_list<Pair> pairs) {
    Map map;
    for (const Pair& pair : pairs)
        map.Add(pair);
    return map;
}

TEST(SerializableDictionary, CapacityStartsAtThreeAndGrowsThroughTheExpandedPrimes) {
    // A requested capacity of 0 still gives 3 slots. The loop makes 36354 adds, one more than the
    // capacity 36353 can hold, so the last add forces the step to 75431.
    SerializableDictionary<int, int> map(0);
    std::vector<std::size_t> capacities{Capacity(map)};
    // A full map grows on the next add, so the capacity is read just after each of those adds.
    for (int key = 0; key < 36353 + 1; ++key) {
        map.Add(key, key);
        // With 3 as the last capacity, the fourth add makes the count 4 and the new size 7 is
        // recorded; the eighth add then records 17.
        if (static_cast<std::size_t>(map.Count()) == capacities.back() + 1)
            capacities.push_back(Capacity(map));
    }
    EXPECT_THAT(capacities,
                ElementsAre(3, 7, 17, 37, 89, 197, 431, 919, 1931, 4049, 8419, 17519, 36353, 75431));

    SerializableDictionary<int, int> small;
    for (int key = 0; key < 4; ++key)
        small.Add(key, key);
    EXPECT_EQ(Capacity(small), 7u);
    for (int key = 4; key < 8; ++key)
        small.Add(key, key);
    EXPECT_EQ(Capacity(small), 17u);
    // A capacity that is asked for is rounded up to a prime from the table, here 20 to 23.
    EXPECT_EQ(Capacity(SerializableDictionary<int, int>(20)), 23u);
}

TEST(SerializableDictionary, ConstructionRefusesANegativeCapacityAndAMissingDictionary) {
    try {
        SerializableDictionary<int, int> map(-1);
        FAIL() << "no error";
    } catch (const ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "capacity");
    }
    try {
        // The cast gives the null pointer a dictionary type, so that the constructor taking a
        // pointer to a map is the one chosen.
        SerializableDictionary<int, int> map(static_cast<const std::map<int, int>*>(nullptr));
        FAIL() << "no error";
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "dictionary");
    }
    // A std::map iterates in key order, so a, b and c fill slots 0 to 2. The copy is sized from
    // its source and three pairs fit in 3 slots without growing.
    const std::map<std::string, int> source{{"a", 1}, {"b", 2}, {"c", 3}};
    const Map copy(&source);
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.Item("b"), 2);
    EXPECT_EQ(Capacity(copy), 3u);
    const Map again(&copy);
    EXPECT_EQ(again.Keys(), copy.Keys());
}

TEST(SerializableDictionary, AddingAPresentKeyFailsWhileWritingThroughItemReplaces) {
    Map map = MapOf({{"k", 1}});
    // The version is read before the failing add, to show that a refused add leaves both the
    // stored value and the version alone.
    const int version = Version(map);
    try {
        map.Add("k", 2);
        FAIL() << "no error";
    } catch (const ArgumentException& error) {
        EXPECT_EQ(error.Message(), "Key already exists: k");
    }
    EXPECT_EQ(map.Item("k"), 1);
    EXPECT_EQ(Version(map), version);

    // Overwriting a value counts as a change just as adding a key does, so each SetItem raises the
    // version by one.
    map.SetItem("k", 5);
    EXPECT_EQ(map.Item("k"), 5);
    EXPECT_EQ(Version(map), version + 1);
    map.SetItem("new", 6);
    EXPECT_EQ(map.Count(), 2);
    EXPECT_EQ(Version(map), version + 2);
}

TEST(SerializableDictionary, FreedSlotsAreReusedLastFreedFirst) {
    // A, B and C take slots 0, 1 and 2 and fill the capacity of 3. Removing A frees slot 0, which
    // D then takes, so D is listed first.
    Map map = MapOf({{"A", 1}, {"B", 2}, {"C", 3}});
    ASSERT_TRUE(map.Remove("A"));
    EXPECT_EQ(map.Count(), 2);
    EXPECT_THAT(map.Keys(), ElementsAre("B", "C"));
    EXPECT_THAT(map.Values(), ElementsAre(2, 3));
    map.Add("D", 4);
    EXPECT_THAT(Enumerate(map), ElementsAre(Pair{"D", 4}, Pair{"B", 2}, Pair{"C", 3}));

    // Freeing slot 1 and then slot 0 leaves a free list of 0, then 1. Once E and F have used both,
    // the map is full again, so adding G also makes it grow to 7 and must keep the slot order.
    map.Remove("B");
    map.Remove("D");
    map.Add("E", 5); // takes D's slot, freed last
    map.Add("F", 6); // then B's
    map.Add("G", 7); // then the next unused slot
    EXPECT_THAT(map.Keys(), ElementsAre("E", "F", "C", "G"));
    EXPECT_FALSE(map.Remove("missing"));
}

TEST(SerializableDictionary, PairOperationsLookAtTheKeyOrAtKeyAndValue) {
    Map map = MapOf({{"a", 1}, {"b", 2}});
    EXPECT_TRUE(map.Contains({"a", 1}));
    EXPECT_FALSE(map.Contains({"a", 9}));
    EXPECT_FALSE(map.Contains({"z", 1}));
    // Removal by pair goes by the key alone: the stored value is 1, the pair says 9, and the entry
    // is removed all the same. Contains, by contrast, needs both to match.
    EXPECT_TRUE(map.Remove(Pair{"a", 9}));
    EXPECT_FALSE(map.Contains({"a", 9}));
    EXPECT_FALSE(map.ContainsKey("a"));
    EXPECT_FALSE(map.IsReadOnly());
}

TEST(SerializableDictionary, LookupsOfMissingKeys) {
    const Map map = MapOf({{"a", 1}});
    // The exception's text is the missing key itself, with no wording around it.
    try {
        (void)map.Item("nope");
        FAIL() << "no error";
    } catch (const KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "nope");
    }
    EXPECT_EQ(map.Item("nope", 42), 42);
    EXPECT_EQ(map.Item("a", 42), 1);
    // Starts at 7 to show that a failed lookup overwrites the output with the default value, 0,
    // and does not leave it as it was.
    int value = 7;
    EXPECT_FALSE(map.TryGetValue("nope", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(map.TryGetValue("a", value));
    EXPECT_EQ(value, 1);
    // The index is the entry's slot, so the first key added is at 0, and -1 means that the key is
    // absent.
    EXPECT_EQ(map.FindIndex("a"), 0);
    EXPECT_EQ(map.FindIndex("nope"), -1);
}

TEST(SerializableDictionary, EveryKeyedOperationRefusesAMissingKey) {
    SerializableDictionary<std::shared_ptr<int>, int> map;
    const std::shared_ptr<int> none;
    int value = 0;
    // Taken before the refused calls, so its MoveNext at the end would throw if one of them had
    // raised the version.
    auto unchanged = map.GetEnumerator();
    const std::function<void()> calls[] = {
        [&] { map.Add(none, 1); },
        [&] { map.SetItem(none, 1); },
        [&] { (void)map.Item(none); },
        [&] { (void)map.Item(none, 1); },
        [&] { (void)map.ContainsKey(none); },
        [&] { (void)map.Remove(none); },
        [&] { (void)map.TryGetValue(none, value); },
        [&] { (void)map.FindIndex(none); },
        [&] {
            (void)map.Contains({none, 1});
        },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), "key");
        }
    }
    EXPECT_FALSE(unchanged.MoveNext()); // no version change, so no error

    // An optional key is refused when it is empty, not when its content is zero: nullopt throws,
    // while an optional holding 0 is an ordinary key.
    SerializableDictionary<std::optional<int>, int> optionalKeys;
    EXPECT_THROW(optionalKeys.Add(std::nullopt, 1), ArgumentNullException);
    optionalKeys.Add(0, 1);
    EXPECT_TRUE(optionalKeys.ContainsKey(0));
}

TEST(SerializableDictionary, ContainsValueFindsLiveValuesIncludingAnEmptyOne) {
    // The value type has an empty state of its own, so a stored nullopt has to be told apart from
    // the default left behind in a freed slot.
    SerializableDictionary<int, std::optional<int>> map;
    map.Add(1, 10);
    map.Add(2, std::nullopt);
    map.Add(3, 30);
    EXPECT_TRUE(map.ContainsValue(10));
    EXPECT_TRUE(map.ContainsValue(std::nullopt));
    map.Remove(2);
    EXPECT_FALSE(map.ContainsValue(std::nullopt)); // the freed slot holds an empty value but is not live
    EXPECT_FALSE(map.ContainsValue(20));
}

TEST(SerializableDictionary, CopyToChecksTheArrayAndWritesPairsInSlotOrder) {
    const Map map = MapOf({{"a", 1}, {"b", 2}, {"c", 3}});
    struct Case {
        std::size_t length;
        int index;
        std::string error;
    };
    // The room left is the length minus the index: 5 - 3 = 2 is too little for three pairs, as is
    // 2 - 0. Index 6 lies beyond an array of 5, and -1 lies before it.
    const Case failures[] = {
        {5, 3,
         "The number of elements in the dictionary (3) is greater than the available space from index to the "
         "end "
         "of the destination array 5."},
        {5, 6, "index = 6 array.Length = 5"},
        {5, -1, "index = -1 array.Length = 5"},
        {2, 0,
         "The number of elements in the dictionary (3) is greater than the available space from index to the "
         "end "
         "of the destination array 2."},
    };
    // Two kinds of exception can arrive here, and the expected text is compared with ParamName for
    // the range error and with Message for the other.
    for (const Case& c : failures) {
        std::vector<Pair> array(c.length);
        try {
            map.CopyTo(&array, c.index);
            ADD_FAILURE() << "no error at " << c.index;
        } catch (const ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), c.error);
        } catch (const ArgumentException& error) {
            EXPECT_EQ(error.Message(), c.error);
        }
        // The array still holds default pairs, so the checks have to come before the first write.
        EXPECT_EQ(array, std::vector<Pair>(c.length));
    }
    try {
        map.CopyTo(nullptr, 0);
        ADD_FAILURE() << "no error";
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "array");
    }

    // Copying to index 1 fills positions 1 to 3; the x pairs at either end show that nothing
    // outside that range is written. An exact fit, three pairs into three places, is allowed.
    std::vector<Pair> array(5, Pair{"x", 0});
    map.CopyTo(&array, 1);
    EXPECT_THAT(array, ElementsAre(Pair{"x", 0}, Pair{"a", 1}, Pair{"b", 2}, Pair{"c", 3}, Pair{"x", 0}));
    std::vector<Pair> exact(3);
    map.CopyTo(&exact, 0);
    EXPECT_EQ(exact, Enumerate(map));
}

TEST(SerializableDictionary, EnumeratorFailsOnceTheMapHasChanged) {
    Map map(0);
    // Initializing a map that holds nothing leaves the version at 0, which the error text below
    // depends on.
    map.Initialize(0);
    auto enumerator = map.GetEnumerator();
    // Before the first MoveNext, and again after the last, Current gives a default pair.
    EXPECT_EQ(enumerator.Current(), Pair());
    map.Add("a", 1);
    try {
        enumerator.MoveNext();
        FAIL() << "no error";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Enumerator version 0 != Dictionary version 1");
    }
    // Rewinding checks the version too, so an outdated enumerator cannot be revived; a new one has
    // to be taken from the map.
    EXPECT_THROW(enumerator.Reset(), InvalidOperationException);

    auto fresh = map.GetEnumerator();
    ASSERT_TRUE(fresh.MoveNext());
    EXPECT_EQ(fresh.Current(), (Pair{"a", 1}));
    EXPECT_FALSE(fresh.MoveNext());
    EXPECT_EQ(fresh.Current(), Pair());
    // Moving on past the end keeps returning false, and Reset then starts again from the first
    // slot, as long as the map is unchanged.
    EXPECT_FALSE(fresh.MoveNext());
    fresh.Reset();
    ASSERT_TRUE(fresh.MoveNext());
    EXPECT_EQ(fresh.Current(), (Pair{"a", 1}));

    // A failed change is no change.
    EXPECT_THROW(map.Add("a", 2), ArgumentException);
    EXPECT_FALSE(fresh.MoveNext());
    // Clearing an empty map is no change either.
    Map empty;
    auto onEmpty = empty.GetEnumerator();
    empty.Clear();
    EXPECT_FALSE(onEmpty.MoveNext());
}

TEST(SerializableDictionary, RangeForStopsWithTheVersionErrorWhenTheMapChanges) {
    // The body changes a from 1 to 2, and the step to the next pair sees the new version and
    // throws. So b keeps its original 2, and the change already made to a is not undone.
    Map map = MapOf({{"a", 1}, {"b", 2}});
    EXPECT_THROW(
        {
            for (const auto& [key, value] : map)
                map.SetItem(key, value + 1);
        },
        InvalidOperationException);
    EXPECT_EQ(Corvane::Extensions::ListExtensions::ToCommaSeparateList(map), "{a: 2},{b: 2}");
}

TEST(SerializableDictionary, ClearEmptiesTheSlotsButKeepsTheCapacity) {
    // The fourth add grows the map to 7, and removing b leaves a free slot, so Clear has a free
    // list to reset as well as entries.
    Map map = MapOf({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
    map.Remove("b");
    const int version = Version(map);
    map.Clear();
    const auto saved = map.Save();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(saved["_Version"], version + 1);
    EXPECT_EQ(saved["_Count"], 0);
    EXPECT_EQ(saved["_FreeCount"], 0);
    EXPECT_EQ(saved["_FreeList"], -1);
    // Empty buckets hold -1, because 0 is a valid slot index. All 7 buckets remain, so clearing
    // does not shrink the map.
    EXPECT_EQ(saved["_Buckets"], std::vector<int>(7, -1));
    EXPECT_EQ(saved["_Keys"], std::vector<std::string>(7));
    // A second Clear finds nothing to remove and leaves the version as it is.
    map.Clear();
    EXPECT_EQ(Version(map), version + 1);
    map.Add("e", 5);
    EXPECT_THAT(map.Keys(), ElementsAre("e"));
}

// Initialize makes fresh, empty arrays; keeping the old counters would send later adds past
// arrays sized for the new capacity (an overflow the sanitizer build reports).
TEST(SerializableDictionary, InitializeOnAFilledMapStartsItEmpty) {
    Map map;
    // Twenty adds take the capacity to 37, and the removal leaves a free slot, so a used count and
    // a free list are both there to be dropped.
    for (int i = 0; i < 20; ++i)
        map.Add("k" + std::to_string(i), i);
    map.Remove("k3");
    const int version = Version(map);
    map.Initialize(0);
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(Version(map), version + 1);
    EXPECT_EQ(Capacity(map), 3u);
    // Thirty adds take the new map from 3 through 7 and 17 to 37, so the fresh arrays are filled,
    // grown and relinked.
    for (int i = 0; i < 30; ++i)
        map.Add("n" + std::to_string(i), i);
    EXPECT_EQ(map.Count(), 30);
    EXPECT_EQ(map.Item("n29"), 29);
    EXPECT_FALSE(map.ContainsKey("k0"));
}

// A restored save may carry any version; counting on from the largest one wraps round as 32-bit
// arithmetic does instead of overflowing.
TEST(SerializableDictionary, VersionWrapsRoundPastTheLargestValue) {
    Map map = MapOf({{"a", 1}});
    nlohmann::json saved = map.Save();
    // Restore takes over the saved version unchanged, so the very next change is the one that goes
    // past 2147483647, to -2147483648.
    saved["_Version"] = std::numeric_limits<std::int32_t>::max();
    map.Restore(saved);
    map.Add("b", 2);
    EXPECT_EQ(Version(map), std::numeric_limits<std::int32_t>::min());
    map.Remove("a");
    EXPECT_EQ(Version(map), std::numeric_limits<std::int32_t>::min() + 1);
}

TEST(SerializableDictionary, BucketIsHashModCapacityAndNewEntriesHeadTheirChain) {
    SerializableDictionary<int, int, IdentityComparer> map;
    map.Add(1, 10);
    map.Add(4, 40); // same bucket as 1 in a capacity of 3
    map.Add(2, 20);
    auto saved = map.Save();
    // 1 % 3 and 4 % 3 are both 1. Bucket 1 therefore points at slot 1, the newer key 4, whose next
    // link leads to slot 0, key 1. Key 2 sits alone in bucket 2.
    EXPECT_EQ(saved["_Buckets"], (std::vector<int>{-1, 1, 2}));
    EXPECT_EQ(saved["_Next"], (std::vector<int>{-1, 0, -1}));
    EXPECT_EQ(saved["_HashCodes"], (std::vector<int>{1, 4, 2}));

    map.Add(8, 80); // grows to 7 and relinks: 1 and 8 share bucket 1; 4 and 2 sit alone
    saved = map.Save();
    EXPECT_EQ(saved["_Buckets"], (std::vector<int>{-1, 3, 2, -1, 1, -1, -1}));
    EXPECT_EQ(saved["_Next"][3], 0);
    // Key 1 is the tail of the chain from slot 3, so removing it has to end that chain with -1 and
    // leave key 8 reachable.
    map.Remove(1);
    EXPECT_EQ(map.Save()["_Next"][3], -1);
    EXPECT_EQ(map.Item(8), 80);
    // The sign bit of a hash is cleared before the bucket is chosen.
    map.Add(-2147483647, 1);
    // -2147483647 is 0x80000001, so the stored hash is 1. The entry sits in slot 0, which key 1
    // had freed.
    EXPECT_EQ(map.Save()["_HashCodes"][0], 1);
    EXPECT_EQ(map.Item(-2147483647), 1);
}

TEST(SerializableDictionary, SavedFieldsRoundTripExactly) {
    // A request for 5 gives 7 slots, and the eighth add grows the map to 17. Removing key3 and
    // then key7 leaves a free list of slot 7, then slot 3.
    Map map(5);
    for (int i = 0; i < 12; ++i)
        map.Add("key" + std::to_string(i), i);
    map.Remove("key3");
    map.Remove("key7");
    map.SetItem("key1", 100);
    const nlohmann::json saved = map;

    Map restored;
    // The target is filled through the JSON library's own conversion, so the map also works inside
    // larger documents that are read with get_to.
    saved.get_to(restored);
    EXPECT_EQ(nlohmann::json(restored), saved);
    EXPECT_EQ(Enumerate(restored), Enumerate(map));
    // Both go on identically: the next key takes the last freed slot in each.
    map.Add("later", 1);
    restored.Add("later", 1);
    EXPECT_EQ(restored.Save(), map.Save());
    EXPECT_EQ(restored.Item("key1"), 100);
    EXPECT_FALSE(restored.ContainsKey("key7"));
}

TEST(SerializableDictionary, SlotsChainsAndTheFreeListRoundTripSlotForSlot) {
    using IdentityMap = SerializableDictionary<int, int, IdentityComparer>;
    // The fourth add grows the map from 3 to 7 and relinks the first three keys, which until then
    // had a bucket each. Slots follow the order of the list: 1 in slot 0, 8 in 1, 15 in 2, 2 in 3
    // and 9 in 4.
    IdentityMap map;
    for (int key : {1, 8, 15, 2, 9}) // in a capacity of 7: 1, 8 and 15 share bucket 1; 2 and 9 bucket 2
        map.Add(key, key * 10);
    map.Remove(8);    // the middle of a chain
    map.Remove(2);    // the end of one
    map.Add(22, 220); // bucket 1 again, in 2's slot, freed last
    const nlohmann::json saved = map.Save();
    // Bucket 1 starts at slot 3 and runs through slot 2 to slot 0, that is 22, 15, 1. Bucket 2
    // holds just slot 4, key 9.
    EXPECT_EQ(saved["_Buckets"], (std::vector<int>{-1, 3, 4, -1, -1, -1, -1}));
    // A freed slot is marked with a hash of -1, which a real hash cannot be once its sign bit is
    // cleared. Slots 5 and 6 have not been used yet and still hold 0.
    EXPECT_EQ(saved["_HashCodes"], (std::vector<int>{1, -1, 15, 22, 9, 0, 0}));
    EXPECT_EQ(saved["_Next"], (std::vector<int>{-1, -1, 0, 2, -1, 0, 0}));
    EXPECT_EQ(saved["_Keys"], (std::vector<int>{1, 0, 15, 22, 9, 0, 0}));
    EXPECT_EQ(saved["_Values"], (std::vector<int>{10, 0, 150, 220, 90, 0, 0}));
    // The saved count is the number of slots used so far, including the freed slot 1, so the live
    // entries are 5 - 1 = 4.
    EXPECT_EQ(saved["_Count"], 5);
    EXPECT_EQ(saved["_FreeList"], 1);
    EXPECT_EQ(saved["_FreeCount"], 1);
    // Six adds and two removals make 8; growing does not raise the version.
    EXPECT_EQ(saved["_Version"], 8);

    IdentityMap restored;
    restored.Restore(saved);
    EXPECT_EQ(restored.Save(), saved);
    EXPECT_THAT(Enumerate(restored),
                ElementsAre(std::pair{1, 10}, std::pair{15, 150}, std::pair{22, 220}, std::pair{9, 90}));
    EXPECT_EQ(Enumerate(restored), Enumerate(map));
    // Both go on alike: through chains, the free chain, a resize that keeps a free slot, and a clear.
    for (IdentityMap* each : {&map, &restored}) {
        // 29 takes the free slot 1 and joins bucket 1. Removing 15 frees slot 2, which the resize
        // must neither link into a bucket nor lose, since 3 is to take it afterwards.
        each->Add(29, 290);
        each->Remove(15);
        each->Resize(17, false);
        each->Add(3, 30);
    }
    EXPECT_EQ(restored.Save(), map.Save());
    EXPECT_EQ(Enumerate(restored), Enumerate(map));
    EXPECT_EQ(restored.Item(22), 220);
    map.Clear();
    // Clear returns hashes and links to 0, the state of unused slots; of the arrays, it is the
    // buckets that use -1 for empty.
    EXPECT_EQ(map.Save()["_HashCodes"], std::vector<int>(17, 0));
    EXPECT_EQ(map.Save()["_Next"], std::vector<int>(17, 0));

    // A saved map without any slots comes back as one, and grows on the first add.
    IdentityMap none;
    none.Restore(nlohmann::json{{"_Buckets", nlohmann::json::array()},
                                {"_HashCodes", nlohmann::json::array()},
                                {"_Next", nlohmann::json::array()},
                                {"_Count", 0},
                                {"_Version", 4},
                                {"_FreeList", -1},
                                {"_FreeCount", 0},
                                {"_Keys", nlohmann::json::array()},
                                {"_Values", nlohmann::json::array()}});
    // With no buckets there is no capacity to take a remainder by, so lookup and removal have to
    // answer false before choosing a bucket.
    EXPECT_FALSE(none.ContainsKey(1));
    EXPECT_FALSE(none.Remove(1));
    EXPECT_TRUE(Enumerate(none).empty());
    none.Add(1, 10);
    EXPECT_EQ(Capacity(none), 3u);
    EXPECT_EQ(none.Item(1), 10);
}

TEST(SerializableDictionary, LookupsFindEveryPresentKeyAndNoRemovedOneThroughChurnGrowthAndRestore) {
    SerializableDictionary<std::uint64_t, int> map;
    std::set<std::uint64_t> present;
    // Puts i in both halves of the key, so 3 becomes 0x300000003. A hash that merely XORed the
    // halves would be 0 for each of these keys and chain them all together.
    const auto keyOf = [](std::uint64_t i) {
        return i * 0x100000001ull;
    };
    // Compares the map with the reference set in both directions, present and absent. ASSERT_EQ
    // leaves just this lambda on failure, so the calling test carries on.
    const auto expectExactly = [&](const SerializableDictionary<std::uint64_t, int>& each,
                                   std::uint64_t keys) {
        for (std::uint64_t i = 0; i < keys; ++i)
            ASSERT_EQ(each.ContainsKey(keyOf(i)), present.contains(keyOf(i))) << i;
        EXPECT_EQ(each.size(), present.size());
    };
    for (std::uint64_t i = 0; i < 2000; ++i) {
        map.Add(keyOf(i), static_cast<int>(i));
        present.insert(keyOf(i));
    }
    // Removes 667 of the 2000 keys. The 3000 adds that follow reuse those slots and then need 2333
    // new ones, 4333 in all, which takes the map past 4049 to 8419.
    for (std::uint64_t i = 0; i < 2000; i += 3) {
        ASSERT_TRUE(map.Remove(keyOf(i)));
        present.erase(keyOf(i));
    }
    expectExactly(map, 2000);
    for (std::uint64_t i = 2000; i < 5000; ++i) { // first into the freed slots, then growing
        map.Add(keyOf(i), static_cast<int>(i));
        present.insert(keyOf(i));
    }
    // Multiples of 15 below 2000 are already gone, so Remove may return false here and the set is
    // changed only when it succeeds.
    for (std::uint64_t i = 0; i < 5000; i += 5)
        if (map.Remove(keyOf(i)))
            present.erase(keyOf(i));
    expectExactly(map, 5000);

    SerializableDictionary<std::uint64_t, int> restored;
    restored.Restore(map.Save());
    expectExactly(restored, 5000);
    // Recomputes the hashes while freed slots are still in the arrays; one that was hashed and
    // linked like a live entry could bring a removed key back.
    restored.Resize(PrimeHelper::ExpandPrime(static_cast<std::int32_t>(Capacity(restored))), true);
    expectExactly(restored, 5000);
    restored.Clear();
    present.clear();
    expectExactly(restored, 5000);
}

TEST(SerializableDictionary, RestoreRefusesFieldsThatDoNotDescribeASoundMap) {
    SerializableDictionary<int, int, IdentityComparer> map;
    map.Add(1, 10);
    map.Add(4, 40);
    map.Add(2, 20);
    map.Remove(2);
    // The sound save has 1 and 4 chained in bucket 1 as slot 1, then slot 0, and slot 2 as the
    // single free slot. Each corruption below changes one field of it.
    const nlohmann::json good = map.Save();
    const std::vector<std::pair<const char*, std::function<void(nlohmann::json&)>>> corruptions{
        {"short keys",
         [](auto& j) {
             j["_Keys"].erase(0);
         }},
        {"count beyond capacity",
         [](auto& j) {
             j["_Count"] = 4;
         }},
        {"negative free count",
         [](auto& j) {
             j["_FreeCount"] = -1;
         }},
        {"bucket out of range",
         [](auto& j) {
             // The map has 3 slots, so 9 would index past its arrays.
             j["_Buckets"][0] = 9;
         }},
        {"chain cycle",
         [](auto& j) {
             // Slot 1 already leads to slot 0, so this link sends a lookup round the two slots
             // without end.
             j["_Next"][0] = 1;
         }},
        {"slot in the wrong bucket",
         [](auto& j) {
             // Slot 0 is chained in bucket 1, but a hash of 2 belongs in 2 % 3 = 2.
             j["_HashCodes"][0] = 2;
         }},
        {"free list to a live slot",
         [](auto& j) {
             // Slot 0 still holds key 1, so the next add would overwrite a live entry.
             j["_FreeList"] = 0;
         }},
        {"free count off",
         [](auto& j) {
             // The free list still leads to slot 2, so a count of 0 contradicts it.
             j["_FreeCount"] = 0;
         }},
        // Numbers their fields cannot hold, which a plain cast would cut or wrap into something sound.
        {"version as a fraction",
         [](auto& j) {
             j["_Version"] = 1.5;
         }},
        {"bucket far below any int",
         [](auto& j) {
             j["_Buckets"][0] = -5.5e24;
         }},
        {"hash code wrapping to the right one",
         [](auto& j) {
             // Cut to 32 bits, 2^32 + 4 is 4 again, so the damage has to be caught before the
             // number is narrowed.
             j["_HashCodes"][1] = (std::uint64_t{1} << 32) + j["_HashCodes"][1].template get<std::uint64_t>();
         }},
        {"key wrapping to the right one",
         [](auto& j) {
             j["_Keys"][0] = (std::uint64_t{1} << 32) + j["_Keys"][0].template get<std::uint64_t>();
         }},
        {"value beyond any int",
         [](auto& j) {
             j["_Values"][0] = 1e85;
         }},
    };
    // The target already holds an entry, to show that a refused restore leaves the map exactly as
    // it was. The kind of exception is left open, since bad numbers and bad links may be reported
    // differently.
    for (const auto& [what, corrupt] : corruptions) {
        nlohmann::json bad = good;
        corrupt(bad);
        SerializableDictionary<int, int, IdentityComparer> target;
        target.Add(5, 50);
        const auto before = target.Save();
        EXPECT_THROW(target.Restore(bad), std::exception) << what;
        EXPECT_EQ(target.Save(), before) << what;
    }
    // Restoring the unchanged save succeeds, so the refusals above come from the corruptions and
    // not from the save they were applied to.
    SerializableDictionary<int, int, IdentityComparer> target;
    target.Restore(good);
    EXPECT_EQ(target.Save(), good);
}

TEST(SerializableDictionary, ARestoredMapKeepsItsOwnComparerAndResizeCanRehash) {
    SerializableDictionary<int, int, IdentityComparer> original;
    // Identity hashing puts 13 in bucket 1 of 3. By its last digit the same key hashes to 3, which
    // leads to bucket 0, and that one is empty.
    original.Add(13, 1);
    original.Add(25, 2);
    SerializableDictionary<int, int, LastDigitComparer> restored;
    restored.Restore(original.Save());
    // The saved hashes came from the other comparer, so this map cannot find 13 in its bucket...
    EXPECT_FALSE(restored.ContainsKey(13));
    // ...until the hashes are computed afresh with its own.
    restored.Resize(7, true);
    // With the fresh hashes, 13 is stored under 3 and 25 under 5, each in its own bucket of the 7.
    EXPECT_EQ(restored.Item(13), 1);
    EXPECT_EQ(restored.Item(25), 2);
    EXPECT_EQ(restored.Save()["_HashCodes"][0], 3);
    // Two slots are in use, so a capacity of 1 could not hold them and is refused.
    EXPECT_THROW(restored.Resize(1, false), ArgumentOutOfRangeException);
}

TEST(SerializableDictionary, CopiesOutKeysValuesAndAStandardMap) {
    Map map = MapOf({{"a", 1}, {"b", 2}, {"c", 3}});
    map.Remove("b");
    EXPECT_THAT(map.Keys(), ElementsAre("a", "c"));
    EXPECT_THAT(map.Values(), ElementsAre(1, 3));
    EXPECT_EQ(map.AsDictionary(), (std::unordered_map<std::string, int>{{"a", 1}, {"c", 3}}));
}

TEST(DefaultKeyComparer, SpreadsKeysThatDifferOnlyInTheirUpperBits) {
    const Corvane::Utils::DefaultKeyComparer<std::uint64_t> comparer;
    std::set<std::int32_t> upper;
    std::set<std::int32_t> lower;
    for (std::uint64_t i = 0; i < 4096; ++i) {
        // Masks the sign bit as the map does, so two hashes that differ only there count as the
        // same one.
        upper.insert(comparer.GetHashCode(i << 32) & 0x7FFFFFFF);
        lower.insert(comparer.GetHashCode(i) & 0x7FFFFFFF);
    }
    EXPECT_EQ(upper.size(), 4096u);
    EXPECT_EQ(lower.size(), 4096u);
    // And over the buckets of a map of that size: no bucket holds a crowd.
    std::map<std::uint32_t, int> perBucket;
    // Spreading 4096 hashes over 4049 buckets gives about one each; the limit of 8 allows for
    // ordinary unevenness but not for clustering.
    for (std::int32_t hash : upper)
        ++perBucket[static_cast<std::uint32_t>(hash) % 4049u];
    int crowd = 0;
    for (const auto& [bucket, count] : perBucket)
        crowd = std::max(crowd, count);
    EXPECT_LE(crowd, 8);
}

} // namespace
