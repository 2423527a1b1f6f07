// Fuzz target: JSON text as the saved fields of a string-to-int dictionary. Fields that restore
// are then used as a loaded save would be: walked, looked up, changed, saved and restored again.
#include "utils/ArgumentException.h"
#include "utils/SerializableDictionary.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using Map = Corvane::Utils::SerializableDictionary<std::string, int>;

// The restored map must walk as many entries as it counts and keep working through changes. Its
// lookups may miss: saved hashes need not be those of this map's comparer.
void Use(Map& map) {
    int walked = 0;
    for (const auto& pair : map) {
        static_cast<void>(map.ContainsKey(pair.first));
        ++walked;
    }
    if (walked != map.Count())
        std::abort();
    const auto keys = map.Keys();
    if (!keys.empty())
        map.Remove(keys.front());
    for (int added = 0; added < 40; ++added)
        map.SetItem("added" + std::to_string(added), added);
    Map copy;
    copy.Restore(map.Save());
    if (copy.Count() != map.Count())
        std::abort();
    map.Clear();
    map.SetItem("after clear", 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto saved = nlohmann::json::parse(data, data + size, nullptr, false);
    if (saved.is_discarded())
        return 0;
    Map map;
    try {
        map.Restore(saved);
    } catch (const nlohmann::json::exception&) {
        return 0; // fields of the wrong shape
    } catch (const Corvane::Utils::ArgumentException&) {
        return 0; // fields that do not describe a sound map
    }
    Use(map);
    return 0;
}
