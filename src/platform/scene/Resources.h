#pragma once

#include "platform/scene/ObjectTemplate.h"

#include <string_view>
#include <vector>

namespace Engine {

// The app's authored object templates, found by name. The world holds one set; content registers
// its templates at start.
class Resources {
public:
    // The running world's resources; a world gets an empty set on first use.
    static Resources& Current();
    // The template of that name in the running world, or none; valid until the next Add.
    static const ObjectTemplate* Load(std::string_view name) { return Current().Find(name); }

    // A later template of the same name replaces the earlier one.
    void Add(ObjectTemplate objectTemplate);
    const ObjectTemplate* Find(std::string_view name) const;

private:
    std::vector<ObjectTemplate> m_Templates;
};

} // namespace Engine
