#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/scene/World.h"
#include "utils/SingletonFactory.h"

namespace Corvane::Utils {

// One instance of T per scene: found or created on first use, and gone with its scene.
template <class T>
class SceneSingleton : public Engine::Behaviour {
public:
    static T* Instance() {
        if (!_instance) {
            _instance = Engine::World::Current()->FindObjectOfType<T>();
            if (!_instance)
                _instance = SingletonFactory<T>::Create(false);
        }
        return _instance.Get();
    }

private:
    static inline Engine::Handle<T> _instance;
};

} // namespace Corvane::Utils
