/*
 * Keeps the world's object templates in a list searched by name, and creates that list through the
 * world's services when first asked for.
 */
#include "platform/scene/Resources.h"

#include "platform/scene/World.h"

#include <algorithm>

namespace Engine {

Resources& Resources::Current() {
    return World::Current()->ServiceOrDefault<Resources>();
}

void Resources::Add(ObjectTemplate objectTemplate) {
    const auto same = std::find_if(m_Templates.begin(), m_Templates.end(), [&](const ObjectTemplate& t) {
        return t.Name() == objectTemplate.Name();
    });
    // Replacing in place keeps names unique, so Find has at most one match.
    if (same != m_Templates.end())
        *same = std::move(objectTemplate);
    else
        m_Templates.push_back(std::move(objectTemplate));
}

const ObjectTemplate* Resources::Find(std::string_view name) const {
    const auto found = std::find_if(m_Templates.begin(), m_Templates.end(),
                                    [&](const ObjectTemplate& t) { return t.Name() == name; });
    return found == m_Templates.end() ? nullptr : &*found;
}

} // namespace Engine
