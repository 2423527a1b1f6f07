#pragma once

#include "extensions/TypeName.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/World.h"

namespace Corvane::Utils {

// Creates the shared instance of a singleton component type T: a copy of the authored template
// named after T's short name when there is one, else an empty object with a new T.
template <class T>
class SingletonFactory {
public:
    // The new instance, or none when the template's copy has no T. keepAcrossLoads moves the new
    // object to the persistent scene.
    static T* Create(bool keepAcrossLoads) {
        const std::string name = Extensions::TypeName<T>::ShortName();
        Engine::World& world = *Engine::World::Current();
        Engine::GameObject* object = nullptr;
        T* instance = nullptr;
        if (const Engine::ObjectTemplate* authored = Engine::Resources::Load(name)) {
            object = &authored->Instantiate();
            instance = object->GetComponent<T>();
        } else {
            object = &world.ActiveScene().CreateGameObject(name);
            instance = &object->AddComponent<T>();
        }
        object->SetName(name);
        if (!instance) {
            Engine::Log::Error("Singleton instance is null");
            return nullptr;
        }
        if (keepAcrossLoads)
            world.DontDestroyOnLoad(*object);
        return instance;
    }
};

} // namespace Corvane::Utils
