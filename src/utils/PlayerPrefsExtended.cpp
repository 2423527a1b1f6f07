/*
 * Builds truth values, vectors and colours out of the preference store's integer and float
 * entries. The integer, float and string calls forward to the store unchanged, and the composite
 * calls go through them, so no value is cached here. A composite getter and its setter must use
 * the same channel suffixes, as nothing else ties the entries together.
 */
#include "utils/PlayerPrefsExtended.h"

#include "platform/device/PlayerPrefs.h"

namespace Corvane::Utils {

using Engine::PlayerPrefs;

bool PlayerPrefsExtended::Save() {
    return PlayerPrefs::Save();
}
void PlayerPrefsExtended::DeleteKey(const std::string& key) {
    PlayerPrefs::DeleteKey(key);
}
void PlayerPrefsExtended::DeleteAll() {
    PlayerPrefs::DeleteAll();
}
bool PlayerPrefsExtended::HasKey(const std::string& key) {
    return PlayerPrefs::HasKey(key);
}

int PlayerPrefsExtended::GetInt(const std::string& key, int defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}
void PlayerPrefsExtended::SetInt(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
}
float PlayerPrefsExtended::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}
void PlayerPrefsExtended::SetFloat(const std::string& key, float value) {
    PlayerPrefs::SetFloat(key, value);
}
std::string PlayerPrefsExtended::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}
void PlayerPrefsExtended::SetString(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
}

bool PlayerPrefsExtended::GetBool(const std::string& key, bool defaultValue) {
    // The default becomes 1 or 0 so that it passes the same test as a stored value; a stored 2
    // reads as false.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}
void PlayerPrefsExtended::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

Engine::Vector2 PlayerPrefsExtended::GetVector2(const std::string& key) {
    return {GetFloat(key + ".x"), GetFloat(key + ".y")};
}
Engine::Vector2 PlayerPrefsExtended::GetVector2(const std::string& key, Engine::Vector2 defaultValue) {
    // The default is taken whole or not at all: once "pos.x" exists, a missing "pos.y" reads as 0,
    // not as defaultValue.y.
    return HasKey(key + ".x") ? GetVector2(key) : defaultValue;
}
void PlayerPrefsExtended::SetVector2(const std::string& key, Engine::Vector2 value) {
    // This entry is also what the defaulting getter looks for, so it is written even when x is 0.
    SetFloat(key + ".x", value.x);
    SetFloat(key + ".y", value.y);
}

Engine::Vector3 PlayerPrefsExtended::GetVector3(const std::string& key) {
    // Shares its first two entries with Vector2: (1, 2) saved as one reads here as (1, 2, 0).
    return {GetFloat(key + ".x"), GetFloat(key + ".y"), GetFloat(key + ".z")};
}
Engine::Vector3 PlayerPrefsExtended::GetVector3(const std::string& key, Engine::Vector3 defaultValue) {
    return HasKey(key + ".x") ? GetVector3(key) : defaultValue;
}
void PlayerPrefsExtended::SetVector3(const std::string& key, Engine::Vector3 value) {
    SetFloat(key + ".x", value.x);
    SetFloat(key + ".y", value.y);
    SetFloat(key + ".z", value.z);
}

Engine::Color PlayerPrefsExtended::GetColor(const std::string& key) {
    // Without stored entries all four channels are 0, alpha included.
    return {GetFloat(key + ".r"), GetFloat(key + ".g"), GetFloat(key + ".b"), GetFloat(key + ".a")};
}
Engine::Color PlayerPrefsExtended::GetColor(const std::string& key, Engine::Color defaultValue) {
    return HasKey(key + ".r") ? GetColor(key) : defaultValue;
}
void PlayerPrefsExtended::SetColor(const std::string& key, Engine::Color value) {
    SetFloat(key + ".r", value.r);
    SetFloat(key + ".g", value.g);
    SetFloat(key + ".b", value.b);
    SetFloat(key + ".a", value.a);
}

} // namespace Corvane::Utils
