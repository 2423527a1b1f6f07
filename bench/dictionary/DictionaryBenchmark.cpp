// SerializableDictionary against std::unordered_map and absl::flat_hash_map: the same keys, the
// same hash, one run. Each benchmark is named operation/map/keys/size; run.sh turns the times into
// ratios.
#include "utils/DefaultKeyComparer.h"
#include "utils/SerializableDictionary.h"

#include <absl/container/flat_hash_map.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <malloc.h>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using Value = std::int32_t;

// The map's own default hash, sign bit cleared, handed to the other two maps as well.
template <class K>
struct SameHash {
    std::size_t operator()(const K& key) const {
        // The mask keeps the result within 31 bits, so a negative hash becomes a non-negative
        // number before it widens to size_t; a hash of -1 gives 2147483647.
        return static_cast<std::size_t>(Corvane::Utils::DefaultKeyComparer<K>{}.GetHashCode(key) &
                                        0x7FFFFFFF);
    }
};

// One face for the three maps.
template <class K>
struct Serializable {
    Corvane::Utils::SerializableDictionary<K, Value> map;
    void Insert(const K& key, Value value) { map.Add(key, value); }
    bool Find(const K& key, Value& value) const { return map.TryGetValue(key, value); }
    void Erase(const K& key) { map.Remove(key); }
    template <class F>
    void ForEach(F visit) const {
        for (const auto& [key, value] : map)
            visit(value);
    }
};

// std::unordered_map and absl::flat_hash_map share emplace, find and erase, so one adapter serves
// both. Its member names and signatures must match Serializable, since the benchmarks below are
// templates that call either one.
template <class K, class Map>
struct Standard {
    Map map;
    // emplace leaves the old value in place when the key already exists. MakeKeys hands out
    // distinct keys, so each insert here adds an entry.
    void Insert(const K& key, Value value) { map.emplace(key, value); }
    bool Find(const K& key, Value& value) const {
        const auto found = map.find(key);
        if (found == map.end())
            return false;
        value = found->second;
        return true;
    }
    void Erase(const K& key) { map.erase(key); }
    template <class F>
    void ForEach(F visit) const {
        for (const auto& [key, value] : map)
            visit(value);
    }
};

template <class K>
using StdMap = Standard<K, std::unordered_map<K, Value, SameHash<K>>>;
template <class K>
using AbslMap = Standard<K, absl::flat_hash_map<K, Value, SameHash<K>>>;

// Present keys and as many absent ones, in a shuffled order for lookups.
template <class K>
struct KeySet {
    // The two lists are halves of one list of distinct keys, so no key is in both. Miss and Churn
    // depend on that.
    std::vector<K> present;
    std::vector<K> absent;
    std::vector<K> shuffledPresent;
};

// Only Uint64Low and Uint64High change what MakeKeys does; for the other kinds the key type K
// alone decides how keys are made.
enum class Keys { Int32, Uint64, Uint64Low, Uint64High, String13 };

template <class K>
KeySet<K> MakeKeys(Keys kind, std::size_t count) {
    // The seed depends only on the count, so repeated runs of the same build measure the same
    // keys.
    std::mt19937_64 random(20240601 + count);
    std::vector<K> all;
    all.reserve(2 * count);
    // This has to be a compile-time branch: the casts from integers in the other branches would
    // not compile for std::string.
    if constexpr (std::is_same_v<K, std::string>) {
        static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        std::unordered_set<std::string> seen;
        while (all.size() < 2 * count) {
            std::string key(13, ' ');
            // Subtracting 1 leaves out the terminating null, so the index runs over the 36 letters
            // and digits.
            for (char& c : key)
                c = alphabet[random() % (sizeof(alphabet) - 1)];
            if (seen.insert(key).second)
                all.push_back(key);
        }
    } else if (kind == Keys::Uint64Low || kind == Keys::Uint64High) {
        // Consecutive numbers in the lower half, or the same numbers moved to the upper half.
        for (std::uint64_t i = 0; i < 2 * count; ++i)
            all.push_back(
                static_cast<K>(kind == Keys::Uint64Low ? (0xABCD00000000ull | i) : ((i << 32) | 0xABCDull)));
        // Keys were made in ascending order, so without this shuffle the split below would put the
        // smaller numbers in present and the larger in absent. With it both lists are spread over
        // the same range.
        std::shuffle(all.begin(), all.end(), random);
    } else {
        std::unordered_set<K> seen;
        while (all.size() < 2 * count) {
            // For 32-bit keys the cast keeps the low half of the draw, which can be negative and
            // can repeat: a million draws give on the order of a hundred repeats. The set drops
            // them and the loop draws again until 2 * count distinct keys exist.
            const auto key = static_cast<K>(random());
            if (seen.insert(key).second)
                all.push_back(key);
        }
    }
    KeySet<K> keys;
    keys.present.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
    keys.absent.assign(all.begin() + static_cast<std::ptrdiff_t>(count), all.end());
    // Lookups and erasures use this second order so that they do not follow the order of
    // insertion, which would favour a map that stores entries in sequence.
    keys.shuffledPresent = keys.present;
    std::shuffle(keys.shuffledPresent.begin(), keys.shuffledPresent.end(), random);
    return keys;
}

// Starts from an empty map and reserves nothing, so the cost of growing is part of what Insert
// measures. Each value is the key's position in the list.
template <class M, class K>
M Filled(const std::vector<K>& keys) {
    M map;
    for (std::size_t i = 0; i < keys.size(); ++i)
        map.Insert(keys[i], static_cast<Value>(i));
    return map;
}

template <class M, class K>
void Lookup(benchmark::State& state, const KeySet<K>& keys, const std::vector<K>& probes) {
    const M map = Filled<M>(keys.present);
    for (auto _ : state) {
        Value sum = 0;
        for (const K& key : probes) {
            Value value = 0;
            // A hit adds the stored value and a miss adds 1, so the result of Find is used either
            // way. With 200 keys a pass of hits sums to 19900 and a pass of misses to 200.
            sum += map.Find(key, value) ? value : 1;
        }
        benchmark::DoNotOptimize(sum);
    }
    // Counts single keys rather than passes, so rates can be compared between sizes.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(probes.size()));
}

template <class M, class K>
void Hit(benchmark::State& state, const KeySet<K>& keys) {
    Lookup<M>(state, keys, keys.shuffledPresent);
}

template <class M, class K>
void Miss(benchmark::State& state, const KeySet<K>& keys) {
    Lookup<M>(state, keys, keys.absent);
}

template <class M, class K>
void Insert(benchmark::State& state, const KeySet<K>& keys) {
    // The map is built and destroyed inside the loop body with the timer running, so the figure
    // covers insertion, growth and the release of memory.
    for (auto _ : state) {
        M map = Filled<M>(keys.present);
        benchmark::DoNotOptimize(map);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.present.size()));
}

template <class M, class K>
void Erase(benchmark::State& state, const KeySet<K>& keys) {
    const M full = Filled<M>(keys.present);
    for (auto _ : state) {
        // Erasing empties the map, so each iteration needs a fresh copy of the full one. The copy
        // is made with the timer stopped; the destruction of the emptied map at the end of the
        // body is timed.
        state.PauseTiming();
        M map = full;
        state.ResumeTiming();
        for (const K& key : keys.shuffledPresent)
            map.Erase(key);
        benchmark::DoNotOptimize(map);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.present.size()));
}

// Each step removes a present key and adds an absent one, so the size stays put.
template <class M, class K>
void Churn(benchmark::State& state, const KeySet<K>& keys) {
    // The map lives across iterations. At the start of each one, in holds exactly the keys in the
    // map and out the keys missing from it.
    M map = Filled<M>(keys.present);
    std::vector<K> in = keys.shuffledPresent;
    std::vector<K> out = keys.absent;
    for (auto _ : state) {
        for (std::size_t i = 0; i < in.size(); ++i) {
            map.Erase(in[i]);
            map.Insert(out[i], static_cast<Value>(i));
        }
        // After a pass the two lists have traded roles. Without the swap the next pass would erase
        // keys that are already gone and insert keys that are already there.
        std::swap(in, out);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.present.size()));
}

template <class M, class K>
void Iterate(benchmark::State& state, const KeySet<K>& keys) {
    const M map = Filled<M>(keys.present);
    for (auto _ : state) {
        Value sum = 0;
        map.ForEach([&](Value value) { sum += value; });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.present.size()));
}

// glibc counts ordinary heap blocks in uordblks and blocks mapped on their own in hblkhd. Large
// tables may be mapped, so both are needed.
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Heap bytes a filled map holds, per entry, allocator overhead included.
template <class M, class K>
void Memory(benchmark::State& state, const KeySet<K>& keys) {
    double perEntry = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        // Holding the map through a pointer puts the map object itself on the heap, so its own
        // size is counted along with its storage. The second reading must come while the map is
        // still alive.
        auto map = std::make_unique<M>(Filled<M>(keys.present));
        perEntry = static_cast<double>(HeapInUse() - before) / static_cast<double>(keys.present.size());
        benchmark::DoNotOptimize(map);
    }
    state.counters["bytes_per_entry"] = perEntry;
}

template <class K>
using Run = void (*)(benchmark::State&, const KeySet<K>&);

template <class K>
void Register(const std::string& name, std::shared_ptr<const KeySet<K>> keys, Run<K> run) {
    // The benchmark runs long after RegisterAll has returned, so the lambda holds its own
    // shared_ptr to keep the keys alive.
    auto* registered = benchmark::RegisterBenchmark(
        name.c_str(), [keys, run](benchmark::State& state) { run(state, *keys); });
    // The memory result is a counter, not a time, so repeating it gains nothing. The check goes by
    // the name's prefix and must follow any renaming in the operations table.
    if (name.starts_with("memory/"))
        registered->Iterations(1);
}

// Every operation on the three maps, one after another, so that each comparison is measured close
// together in time.
template <class K>
void RegisterAll(Keys kind, const char* keyName) {
    // One key set per size is shared by 21 benchmarks, seven operations on three maps, so the maps
    // meet identical keys in identical order.
    for (const std::size_t size : {200u, 2000u, 500000u}) {
        const auto keys = std::make_shared<const KeySet<K>>(MakeKeys<K>(kind, size));
        const struct {
            const char* name;
            Run<K> serializable;
            Run<K> standard;
            Run<K> absl;
        } operations[] = {
            {"hit", &Hit<Serializable<K>, K>, &Hit<StdMap<K>, K>, &Hit<AbslMap<K>, K>},
            {"miss", &Miss<Serializable<K>, K>, &Miss<StdMap<K>, K>, &Miss<AbslMap<K>, K>},
            {"insert", &Insert<Serializable<K>, K>, &Insert<StdMap<K>, K>, &Insert<AbslMap<K>, K>},
            {"erase", &Erase<Serializable<K>, K>, &Erase<StdMap<K>, K>, &Erase<AbslMap<K>, K>},
            {"churn", &Churn<Serializable<K>, K>, &Churn<StdMap<K>, K>, &Churn<AbslMap<K>, K>},
            {"iterate", &Iterate<Serializable<K>, K>, &Iterate<StdMap<K>, K>, &Iterate<AbslMap<K>, K>},
            {"memory", &Memory<Serializable<K>, K>, &Memory<StdMap<K>, K>, &Memory<AbslMap<K>, K>},
        };
        // Completes names such as hit/std/int32/200, the form run.sh relies on to pair up the
        // maps.
        const std::string suffix = std::string("/") + keyName + "/" + std::to_string(size);
        for (const auto& operation : operations) {
            Register<K>(std::string(operation.name) + "/serializable" + suffix, keys, operation.serializable);
            Register<K>(std::string(operation.name) + "/std" + suffix, keys, operation.standard);
            Register<K>(std::string(operation.name) + "/absl" + suffix, keys, operation.absl);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    RegisterAll<std::int32_t>(Keys::Int32, "int32");
    RegisterAll<std::uint64_t>(Keys::Uint64, "uint64");
    // In the low set only the lower 32 bits differ between keys, in the high set only the upper
    // 32. A hash that ignored one half would give a single value for one of these sets.
    RegisterAll<std::uint64_t>(Keys::Uint64Low, "uint64_low");
    RegisterAll<std::uint64_t>(Keys::Uint64High, "uint64_high");
    RegisterAll<std::string>(Keys::String13, "string13");
    // Registration comes first because RunSpecifiedBenchmarks picks from what is already
    // registered. The key sets are therefore built even for benchmarks that a command-line filter
    // leaves out.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
