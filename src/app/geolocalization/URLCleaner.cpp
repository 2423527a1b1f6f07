/*
 * Lower-cases a text, then applies the replacement table entry by entry.
 */
#include "app/geolocalization/URLCleaner.h"

#include "platform/core/TextCase.h"

namespace Corvane::Quintara::Geolocalization {

std::string URLCleaner::Clean(std::string_view str) {
    std::string text = Engine::TextCase::ToLower(str);
    // The search resumes behind the inserted text, so a replacement containing its own key cannot
    // loop forever.
    for (const auto& [key, replacement] : m_ReplaceSpecialCharacters)
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + replacement.size()))
            text.replace(at, key.size(), replacement);
    return text;
}

} // namespace Corvane::Quintara::Geolocalization
