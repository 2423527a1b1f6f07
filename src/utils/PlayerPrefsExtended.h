#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include <concepts>
#include <string>
#include <type_traits>

namespace Corvane::Utils {

// Typed access to the engine's preference store. Each call goes straight to the store; truth
// values are kept as the integers 1 and 0, vectors and colours as one float per channel under
// the key plus ".x", ".y", ".z" or ".r", ".g", ".b", ".a".
class PlayerPrefsExtended {
public:
    static bool Save();
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetString(const std::string& key, const std::string& value);

    // True exactly when the stored integer is 1.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);

    // The defaulting forms test only the first channel's key.
    static Engine::Vector2 GetVector2(const std::string& key);
    static Engine::Vector2 GetVector2(const std::string& key, Engine::Vector2 defaultValue);
    static void SetVector2(const std::string& key, Engine::Vector2 value);
    static Engine::Vector3 GetVector3(const std::string& key);
    static Engine::Vector3 GetVector3(const std::string& key, Engine::Vector3 defaultValue);
    static void SetVector3(const std::string& key, Engine::Vector3 value);
    static Engine::Color GetColor(const std::string& key);
    static Engine::Color GetColor(const std::string& key, Engine::Color defaultValue);
    static void SetColor(const std::string& key, Engine::Color value);

    // Enumerations and small whole numbers, kept as their integer value.
    template <class T>
    requires(std::is_enum_v<T> || std::integral<T>) && (sizeof(T) <= sizeof(int)) static T
        GetEnum(const std::string& key, T defaultValue = T()) {
        return static_cast<T>(GetInt(key, static_cast<int>(defaultValue)));
    }
    template <class T>
    requires(std::is_enum_v<T> || std::integral<T>) &&
        (sizeof(T) <= sizeof(int)) static void SetEnum(const std::string& key, T value) {
        SetInt(key, static_cast<int>(value));
    }

private:
    static bool HasKey(const std::string& key);
};

} // namespace Corvane::Utils
