#pragma once

#include "extensions/TextForm.h"
#include "utils/ArgumentException.h"
#include "utils/ArgumentNullException.h"
#include "utils/ArgumentOutOfRangeException.h"
#include "utils/DefaultKeyComparer.h"
#include "utils/InvalidOperationException.h"
#include "utils/KeyNotFoundException.h"
#include "utils/PrimeHelper.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <ranges>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Corvane::Utils {

// A hash map whose whole state, apart from its key comparer, lies in plain arrays and counters, so
// that it can be saved with its owner and restored slot for slot. Entries live in slots; each
// bucket starts a chain of slots through _Next, and freed slots form a chain of their own that is
// reused last-freed first before the map grows. Enumeration walks the slots in order.
//
// In memory a slot's hash, link, key and value sit together in one record, so that a lookup in a
// large map touches two cache lines (bucket, record) rather than one per field; Save and Restore
// split the records into the separate per-slot arrays and join them again. Beside the buckets, 16
// bits per bucket mark which hashes its chain may hold, so that most absent keys are turned away by
// the marks alone, half the buckets' size and so more often in cache.
//
// TComparer provides `std::int32_t GetHashCode(const TKey&)` and `bool Equals(const TKey&, const
// TKey&)`. Keys that can be missing (pointers, smart pointers, optionals) are refused when missing.
template <class TKey, class TValue, class TComparer = DefaultKeyComparer<TKey>>
class SerializableDictionary {
public:
    using key_type = TKey;
    using mapped_type = TValue;
    using KeyValuePair = std::pair<TKey, TValue>;
    using value_type = KeyValuePair;

    // Walks the live slots in order; any change to the map after it was made makes the next move
    // or reset fail.
    class Enumerator {
    public:
        Enumerator() = default;
        explicit Enumerator(const SerializableDictionary& dictionary)
            : _Dictionary(&dictionary), _Version(dictionary._Version) {}

        bool MoveNext() {
            CheckVersion();
            const SerializableDictionary& map = *_Dictionary;
            for (; _Index < map._Count; ++_Index) {
                const Slot& slot = map.SlotAt(_Index);
                if (slot.HashCode >= 0) {
                    // Assigned member by member, so a key or value reuses the current one's storage.
                    _Current.first = slot.Key;
                    _Current.second = slot.Value;
                    ++_Index;
                    return true;
                }
            }
            _Index = map._Count + 1;
            _Current = KeyValuePair();
            return false;
        }
        // The empty pair before the first move and after the end.
        const KeyValuePair& Current() const { return _Current; }
        void Reset() {
            CheckVersion();
            _Index = 0;
            _Current = KeyValuePair();
        }

    private:
        void CheckVersion() const {
            if (_Version != _Dictionary->_Version)
                throw InvalidOperationException(fmt::format("Enumerator version {} != Dictionary version {}",
                                                            _Version, _Dictionary->_Version));
        }

        const SerializableDictionary* _Dictionary = nullptr;
        std::int32_t _Version = 0;
        std::int32_t _Index = 0;
        KeyValuePair _Current;
    };

    // Range-for over an Enumerator: `for (const auto& [key, value] : map)`.
    class Iterator {
    public:
        using value_type = KeyValuePair;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const SerializableDictionary& dictionary) : m_Enumerator(dictionary) { ++*this; }

        const KeyValuePair& operator*() const { return m_Enumerator.Current(); }
        const KeyValuePair* operator->() const { return &m_Enumerator.Current(); }
        Iterator& operator++() {
            m_AtEnd = !m_Enumerator.MoveNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& iterator, std::default_sentinel_t) { return iterator.m_AtEnd; }

    private:
        Enumerator m_Enumerator;
        bool m_AtEnd = true;
    };

    SerializableDictionary() : SerializableDictionary(0) {}
    explicit SerializableDictionary(std::int32_t capacity) : SerializableDictionary(capacity, TComparer()) {}
    explicit SerializableDictionary(TComparer comparer) : SerializableDictionary(0, std::move(comparer)) {}
    SerializableDictionary(std::int32_t capacity, TComparer comparer) : _Comparer(std::move(comparer)) {
        if (capacity < 0)
            throw ArgumentOutOfRangeException("capacity");
        Initialize(capacity);
    }
    // Copies every pair of another dictionary (any range of key and value pairs); a missing one fails.
    template <std::ranges::sized_range TDictionary>
    explicit SerializableDictionary(const TDictionary* dictionary, TComparer comparer = TComparer())
        : SerializableDictionary(dictionary ? static_cast<std::int32_t>(std::ranges::size(*dictionary)) : 0,
                                 std::move(comparer)) {
        if (!dictionary)
            throw ArgumentNullException("dictionary");
        for (const auto& [key, value] : *dictionary)
            Add(key, value);
    }

    Enumerator GetEnumerator() const { return Enumerator(*this); }
    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    std::int32_t Count() const { return _Count - _FreeCount; }
    std::size_t size() const { return static_cast<std::size_t>(Count()); }
    bool IsReadOnly() const { return false; }

    void Add(const KeyValuePair& pair) { Add(pair.first, pair.second); }
    void Clear();
    // True when the key is present with an equal value.
    bool Contains(const KeyValuePair& pair) const {
        const std::int32_t slot = FindIndex(pair.first);
        return slot >= 0 && SlotAt(slot).Value == pair.second;
    }
    // Writes the pairs in slot order from array[index] on; array's length stays as it is.
    void CopyTo(std::vector<KeyValuePair>* array, std::int32_t index) const;
    // Removes the entry of the pair's key, whatever its value.
    bool Remove(const KeyValuePair& pair) { return Remove(pair.first); }

    const TValue& Item(const TKey& key) const {
        const std::int32_t slot = FindIndex(key);
        if (slot < 0)
            throw KeyNotFoundException(Extensions::TextForm::Of(key));
        return SlotAt(slot).Value;
    }
    TValue Item(const TKey& key, const TValue& defaultValue) const {
        const std::int32_t slot = FindIndex(key);
        return slot < 0 ? defaultValue : SlotAt(slot).Value;
    }
    // Adds or replaces.
    void SetItem(const TKey& key, TValue value) { Insert(key, std::move(value), false); }
    bool ContainsKey(const TKey& key) const { return FindIndex(key) >= 0; }
    void Add(const TKey& key, TValue value) { Insert(key, std::move(value), true); }
    bool Remove(const TKey& key);
    bool TryGetValue(const TKey& key, TValue& value) const {
        const std::int32_t slot = FindIndex(key);
        value = slot < 0 ? TValue() : SlotAt(slot).Value;
        return slot >= 0;
    }

    std::vector<TKey> Keys() const { return LiveSlots(&Slot::Key); }
    std::vector<TValue> Values() const { return LiveSlots(&Slot::Value); }
    std::unordered_map<TKey, TValue> AsDictionary() const {
        std::unordered_map<TKey, TValue> copy;
        ForEachLiveSlot([&](const Slot& slot) { copy.emplace(slot.Key, slot.Value); });
        return copy;
    }
    bool ContainsValue(const TValue& value) const;

    // The slot of key, or -1.
    std::int32_t FindIndex(const TKey& key) const {
        RefuseMissing(key);
        if (m_Buckets.empty())
            return -1;
        const std::int32_t hash = HashOf(key);
        return Find(hash, BucketOf(hash), key);
    }
    void Insert(const TKey& key, TValue value, bool add);
    void Initialize(std::int32_t capacity);
    void Resize() { Resize(PrimeHelper::ExpandPrime(_Count), false); }
    // Moves every slot to arrays of newSize entries and relinks the chains; with forceNewHashCodes
    // the hashes are first computed afresh from the keys, as after a change of comparer.
    void Resize(std::int32_t newSize, bool forceNewHashCodes);

    // The nine saved fields, and their restoration into this map, which keeps its own comparer.
    // Restoring checks that the fields describe a sound map and leaves this one as it was if not.
    nlohmann::json Save() const;
    void Restore(const nlohmann::json& saved);
    friend void to_json(nlohmann::json& json, const SerializableDictionary& dictionary) {
        json = dictionary.Save();
    }
    friend void from_json(const nlohmann::json& json, SerializableDictionary& dictionary) {
        dictionary.Restore(json);
    }

private:
    // A bucket: the first slot of its chain and the marks of the hashes in that chain, side by side
    // so that one read turns most absent keys away and starts the walk for present ones.
    struct Bucket {
        std::int32_t Head = -1;
        std::uint32_t Marks = 0;
    };
    // One slot's saved per-slot fields.
    struct Slot {
        std::int32_t HashCode = 0;
        std::int32_t Next = 0;
        TKey Key{};
        TValue Value{};
    };
    // The nine saved fields as the serializer sees them, each per-slot field an array of its own.
    struct SavedFields {
        std::vector<std::int32_t> _Buckets;
        std::vector<std::int32_t> _HashCodes;
        std::vector<std::int32_t> _Next;
        std::int32_t _Count = 0;
        std::int32_t _Version = 0;
        std::int32_t _FreeList = -1;
        std::int32_t _FreeCount = 0;
        std::vector<TKey> _Keys;
        std::vector<TValue> _Values;
        NLOHMANN_DEFINE_TYPE_INTRUSIVE(SavedFields, _Buckets, _HashCodes, _Next, _Count, _Version, _FreeList,
                                       _FreeCount, _Keys, _Values)
    };

    std::int32_t HashOf(const TKey& key) const { return _Comparer.GetHashCode(key) & 0x7FFFFFFF; }
    std::size_t BucketOf(std::int32_t hash) const {
        return PrimeHelper::FastMod(static_cast<std::uint32_t>(hash),
                                    static_cast<std::uint32_t>(m_Buckets.size()), m_FastModMultiplier);
    }
    static void RefuseMissing(const TKey& key) {
        if (Extensions::TextForm::IsMissing(key))
            throw ArgumentNullException("key");
    }
    const Slot& SlotAt(std::int32_t slot) const { return m_Slots[static_cast<std::size_t>(slot)]; }
    Slot& SlotAt(std::int32_t slot) { return m_Slots[static_cast<std::size_t>(slot)]; }
    // The bit a hash sets in its bucket's marks: one of 32, by the top five of its 31 bits, on which
    // the bucket, a remainder by a far smaller capacity, hardly depends.
    static std::uint32_t MarkOf(std::int32_t hash) { return 1u << (static_cast<std::uint32_t>(hash) >> 26); }
    // The slot in the bucket's chain that holds key, or -1.
    std::int32_t Find(std::int32_t hash, std::size_t bucket, const TKey& key) const {
        const Bucket& entry = m_Buckets[bucket];
        if ((entry.Marks & MarkOf(hash)) == 0)
            return -1;
        for (std::int32_t slot = entry.Head; slot >= 0; slot = SlotAt(slot).Next)
            if (const Slot& record = SlotAt(slot);
                record.HashCode == hash && _Comparer.Equals(record.Key, key))
                return slot;
        return -1;
    }
    void MarkBucket(std::size_t bucket) {
        Bucket& entry = m_Buckets[bucket];
        entry.Marks = 0;
        for (std::int32_t slot = entry.Head; slot >= 0; slot = SlotAt(slot).Next)
            entry.Marks |= MarkOf(SlotAt(slot).HashCode);
    }
    template <class TVisit>
    void ForEachLiveSlot(TVisit visit) const {
        for (std::int32_t slot = 0; slot < _Count; ++slot)
            if (const Slot& record = SlotAt(slot); record.HashCode >= 0)
                visit(record);
    }
    template <class T>
    std::vector<T> LiveSlots(T Slot::*field) const {
        std::vector<T> live;
        live.reserve(size());
        ForEachLiveSlot([&](const Slot& slot) { live.push_back(slot.*field); });
        return live;
    }
    // Wraps as 32-bit arithmetic does: a restored save may hold any version, INT_MAX included.
    void BumpVersion() { _Version = static_cast<std::int32_t>(static_cast<std::uint32_t>(_Version) + 1u); }
    void SetCapacityDerivedState() {
        m_FastModMultiplier =
            m_Buckets.empty() ? 0
                              : PrimeHelper::FastModMultiplier(static_cast<std::uint32_t>(m_Buckets.size()));
    }
    static bool IsSound(const SavedFields& map);
    template <class T>
    static bool FitsExactly(const nlohmann::json& value);
    template <class T>
    static bool AllFitExactly(const nlohmann::json& saved, const char* field);
    static bool NumbersFitExactly(const nlohmann::json& saved);

    // The saved _Buckets are the heads of these; the marks are not saved.
    std::vector<Bucket> m_Buckets;
    std::int32_t _Count = 0;
    std::int32_t _Version = 0;
    std::int32_t _FreeList = -1;
    std::int32_t _FreeCount = 0;
    TComparer _Comparer;
    // The per-slot fields, saved as one array each.
    std::vector<Slot> m_Slots;
    // Follows the capacity; not part of the saved state.
    std::uint64_t m_FastModMultiplier = 0;
};

template <class TKey, class TValue, class TComparer>
void SerializableDictionary<TKey, TValue, TComparer>::Clear() {
    if (_Count <= 0)
        return;
    std::ranges::fill(m_Buckets, Bucket{});
    std::fill_n(m_Slots.begin(), _Count, Slot());
    _FreeList = -1;
    _FreeCount = 0;
    _Count = 0;
    BumpVersion();
}

template <class TKey, class TValue, class TComparer>
void SerializableDictionary<TKey, TValue, TComparer>::CopyTo(std::vector<KeyValuePair>* array,
                                                             std::int32_t index) const {
    if (!array)
        throw ArgumentNullException("array");
    const auto length = static_cast<std::int32_t>(array->size());
    if (index < 0 || index > length)
        throw ArgumentOutOfRangeException(fmt::format("index = {} array.Length = {}", index, length));
    if (length - index < Count())
        throw ArgumentException(
            fmt::format("The number of elements in the dictionary ({}) is greater than the "
                        "available space from index to the end of the destination array {}.",
                        Count(), length));
    auto target = array->begin() + index;
    ForEachLiveSlot([&](const Slot& slot) { *target++ = KeyValuePair(slot.Key, slot.Value); });
}

template <class TKey, class TValue, class TComparer>
bool SerializableDictionary<TKey, TValue, TComparer>::Remove(const TKey& key) {
    RefuseMissing(key);
    if (m_Buckets.empty())
        return false;
    const std::int32_t hash = HashOf(key);
    const std::size_t bucket = BucketOf(hash);
    if ((m_Buckets[bucket].Marks & MarkOf(hash)) == 0)
        return false;
    // The link that leads to the slot under test: the bucket's, then each slot's _Next in turn.
    std::int32_t* link = &m_Buckets[bucket].Head;
    for (std::int32_t slot = *link; slot >= 0; slot = *link) {
        Slot& record = SlotAt(slot);
        if (record.HashCode == hash && _Comparer.Equals(record.Key, key)) {
            *link = record.Next;
            record.HashCode = -1;
            record.Next = _FreeList;
            record.Key = TKey();
            record.Value = TValue();
            _FreeList = slot;
            ++_FreeCount;
            BumpVersion();
            MarkBucket(bucket);
            return true;
        }
        link = &record.Next;
    }
    return false;
}

template <class TKey, class TValue, class TComparer>
bool SerializableDictionary<TKey, TValue, TComparer>::ContainsValue(const TValue& value) const {
    for (std::int32_t slot = 0; slot < _Count; ++slot)
        if (const Slot& record = SlotAt(slot); record.HashCode >= 0 && record.Value == value)
            return true;
    return false;
}

template <class TKey, class TValue, class TComparer>
void SerializableDictionary<TKey, TValue, TComparer>::Insert(const TKey& key, TValue value, bool add) {
    RefuseMissing(key);
    if (m_Buckets.empty())
        Initialize(0);
    const std::int32_t hash = HashOf(key);
    std::size_t bucket = BucketOf(hash);
    if (const std::int32_t found = Find(hash, bucket, key); found >= 0) {
        if (add)
            throw ArgumentException("Key already exists: " + Extensions::TextForm::Of(key));
        SlotAt(found).Value = std::move(value);
        BumpVersion();
        return;
    }

    std::int32_t slot = 0;
    if (_FreeCount > 0) {
        slot = _FreeList;
        _FreeList = SlotAt(slot).Next;
        --_FreeCount;
    } else {
        if (static_cast<std::size_t>(_Count) == m_Buckets.size()) {
            Resize();
            bucket = BucketOf(hash);
        }
        slot = _Count++;
    }
    Slot& record = SlotAt(slot);
    record.HashCode = hash;
    Bucket& entry = m_Buckets[bucket];
    record.Next = entry.Head;
    record.Key = key;
    record.Value = std::move(value);
    entry.Head = slot;
    entry.Marks |= MarkOf(hash);
    BumpVersion();
}

template <class TKey, class TValue, class TComparer>
void SerializableDictionary<TKey, TValue, TComparer>::Initialize(std::int32_t capacity) {
    const auto size = static_cast<std::size_t>(PrimeHelper::GetPrime(capacity));
    // Fresh arrays hold no entries: the counters go with them, or later adds would write past
    // arrays sized for `capacity`.
    if (_Count > 0)
        BumpVersion();
    m_Buckets.assign(size, Bucket{});
    m_Slots.assign(size, Slot());
    _Count = 0;
    _FreeCount = 0;
    _FreeList = -1;
    SetCapacityDerivedState();
}

template <class TKey, class TValue, class TComparer>
void SerializableDictionary<TKey, TValue, TComparer>::Resize(std::int32_t newSize, bool forceNewHashCodes) {
    if (newSize < _Count || newSize <= 0)
        throw ArgumentOutOfRangeException("newSize");
    const auto size = static_cast<std::size_t>(newSize);
    // New arrays first, so that a failed allocation leaves the map as it was.
    std::vector<Bucket> buckets(size);
    std::vector<Slot> slots(size);
    std::move(m_Slots.begin(), m_Slots.begin() + _Count, slots.begin());

    m_Buckets = std::move(buckets);
    m_Slots = std::move(slots);
    SetCapacityDerivedState();
    // Free slots keep their place in the free chain; only live ones join a bucket's chain.
    for (std::int32_t slot = 0; slot < _Count; ++slot) {
        Slot& record = SlotAt(slot);
        if (record.HashCode < 0)
            continue;
        if (forceNewHashCodes)
            record.HashCode = HashOf(record.Key);
        Bucket& entry = m_Buckets[BucketOf(record.HashCode)];
        record.Next = entry.Head;
        entry.Head = slot;
        entry.Marks |= MarkOf(record.HashCode);
    }
}

template <class TKey, class TValue, class TComparer>
nlohmann::json SerializableDictionary<TKey, TValue, TComparer>::Save() const {
    SavedFields saved;
    saved._Buckets.reserve(m_Buckets.size());
    for (const Bucket& bucket : m_Buckets)
        saved._Buckets.push_back(bucket.Head);
    saved._Count = _Count;
    saved._Version = _Version;
    saved._FreeList = _FreeList;
    saved._FreeCount = _FreeCount;
    const std::size_t capacity = m_Buckets.size();
    saved._HashCodes.reserve(capacity);
    saved._Next.reserve(capacity);
    saved._Keys.reserve(capacity);
    saved._Values.reserve(capacity);
    for (const Slot& slot : m_Slots) {
        saved._HashCodes.push_back(slot.HashCode);
        saved._Next.push_back(slot.Next);
        saved._Keys.push_back(slot.Key);
        saved._Values.push_back(slot.Value);
    }
    return saved;
}

template <class TKey, class TValue, class TComparer>
void SerializableDictionary<TKey, TValue, TComparer>::Restore(const nlohmann::json& saved) {
    if (!NumbersFitExactly(saved))
        throw ArgumentException("The saved dictionary fields hold numbers their types cannot hold", "saved");
    auto fields = saved.get<SavedFields>();
    if (!IsSound(fields))
        throw ArgumentException("The saved dictionary fields do not describe a sound map", "saved");
    std::vector<Slot> slots(fields._Buckets.size());
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        slots[slot] = Slot{fields._HashCodes[slot], fields._Next[slot], std::move(fields._Keys[slot]),
                           std::move(fields._Values[slot])};
    std::vector<Bucket> buckets(slots.size());
    for (std::size_t bucket = 0; bucket < buckets.size(); ++bucket)
        buckets[bucket].Head = fields._Buckets[bucket];
    for (std::size_t slot = 0; slot < static_cast<std::size_t>(fields._Count); ++slot)
        if (const std::int32_t hash = fields._HashCodes[slot]; hash >= 0)
            buckets[static_cast<std::size_t>(hash) % buckets.size()].Marks |= MarkOf(hash);
    // Nothing below can fail, so a failed restore leaves the map as it was.
    m_Buckets = std::move(buckets);
    m_Slots = std::move(slots);
    _Count = fields._Count;
    _Version = fields._Version;
    _FreeList = fields._FreeList;
    _FreeCount = fields._FreeCount;
    SetCapacityDerivedState();
}

// The serializer turns any JSON number into an integer with a plain cast: a fraction would be cut
// and a number out of range is undefined behaviour. An integer field takes only a whole number
// within its type's range; anything that is not a number is left to the serializer's type checks.
template <class TKey, class TValue, class TComparer>
template <class T>
bool SerializableDictionary<TKey, TValue, TComparer>::FitsExactly(const nlohmann::json& value) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (value.is_number_unsigned())
            return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        if (value.is_number_integer())
            return std::in_range<T>(value.get<std::int64_t>());
        return !value.is_number();
    } else {
        return true;
    }
}

template <class TKey, class TValue, class TComparer>
template <class T>
bool SerializableDictionary<TKey, TValue, TComparer>::AllFitExactly(const nlohmann::json& saved,
                                                                    const char* field) {
    if (!saved.is_object() || !saved.contains(field))
        return true;
    const nlohmann::json& value = saved[field];
    if (!value.is_array())
        return FitsExactly<T>(value);
    return std::ranges::all_of(value, [](const nlohmann::json& item) { return FitsExactly<T>(item); });
}

template <class TKey, class TValue, class TComparer>
bool SerializableDictionary<TKey, TValue, TComparer>::NumbersFitExactly(const nlohmann::json& saved) {
    for (const char* field :
         {"_Buckets", "_HashCodes", "_Next", "_Count", "_Version", "_FreeList", "_FreeCount"})
        if (!AllFitExactly<std::int32_t>(saved, field))
            return false;
    return AllFitExactly<TKey>(saved, "_Keys") && AllFitExactly<TValue>(saved, "_Values");
}

// Equal array lengths, counters and links within the used slots, chains that end, and a free chain
// of exactly _FreeCount slots: the map can then walk its arrays without ever leaving them.
template <class TKey, class TValue, class TComparer>
bool SerializableDictionary<TKey, TValue, TComparer>::IsSound(const SavedFields& map) {
    const std::size_t capacity = map._Buckets.size();
    if (map._HashCodes.size() != capacity || map._Next.size() != capacity || map._Keys.size() != capacity ||
        map._Values.size() != capacity)
        return false;
    if (map._Count < 0 || static_cast<std::size_t>(map._Count) > capacity || map._FreeCount < 0 ||
        map._FreeCount > map._Count || map._FreeList < -1 || map._FreeList >= map._Count)
        return false;
    const auto inUse = [&](std::int32_t link) {
        return link >= -1 && link < map._Count;
    };
    if (!std::ranges::all_of(map._Buckets, inUse) ||
        !std::all_of(map._Next.begin(), map._Next.begin() + map._Count, inUse))
        return false;

    // Every live slot is reached once from its own bucket, every free slot once from the free list.
    std::vector<bool> reached(static_cast<std::size_t>(map._Count), false);
    const auto walk = [&](std::int32_t slot, auto belongs) {
        for (; slot >= 0; slot = map._Next[static_cast<std::size_t>(slot)]) {
            const auto at = static_cast<std::size_t>(slot);
            if (reached[at] || !belongs(at))
                return false;
            reached[at] = true;
        }
        return true;
    };
    for (std::size_t bucket = 0; bucket < capacity; ++bucket)
        if (!walk(map._Buckets[bucket], [&](std::size_t at) {
                return map._HashCodes[at] >= 0 &&
                       static_cast<std::size_t>(map._HashCodes[at]) % capacity == bucket;
            }))
            return false;
    if (!walk(map._FreeList, [&](std::size_t at) { return map._HashCodes[at] == -1; }))
        return false;
    return std::ranges::count(reached, true) == map._Count &&
           std::count(map._HashCodes.begin(), map._HashCodes.begin() + map._Count, -1) == map._FreeCount;
}

} // namespace Corvane::Utils
