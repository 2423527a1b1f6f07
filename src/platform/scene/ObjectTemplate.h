#pragma once

#include <functional>
#include <string>

namespace Engine {

class GameObject;
class Scene;

// An authored object tree kept as a builder: instantiating it creates a root object named after
// the template plus "(Clone)" and lets the builder give it components and children. The copy wakes
// as a whole, once built, like an object of a loaded scene.
class ObjectTemplate {
public:
    using Builder = std::function<void(GameObject& root)>;

    ObjectTemplate(std::string name, Builder builder)
        : m_Name(std::move(name)), m_Builder(std::move(builder)) {}

    const std::string& Name() const { return m_Name; }

    GameObject& Instantiate(Scene& scene) const;
    // Into the running world's active scene.
    GameObject& Instantiate() const;

private:
    std::string m_Name;
    Builder m_Builder;
};

} // namespace Engine
