#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Engine {

// What a record reader gives: the value, or the reason the text could not be read. Readers hand
// back failures as values; nothing they are given makes them throw.
template <class T>
class ReadOutcome {
public:
    static ReadOutcome Success(T value) { return ReadOutcome(std::move(value), {}); }
    static ReadOutcome Failure(std::string reason) { return ReadOutcome(std::nullopt, std::move(reason)); }

    bool Ok() const { return m_Value.has_value(); }
    const T& Value() const& { return *m_Value; }
    T&& Value() && { return std::move(*m_Value); }
    const std::string& Error() const { return m_Error; }

private:
    ReadOutcome(std::optional<T> value, std::string error)
        : m_Value(std::move(value)), m_Error(std::move(error)) {}

    std::optional<T> m_Value;
    std::string m_Error;
};

} // namespace Engine
