#pragma once

#include <cstddef>

namespace Engine {

// What one GET may receive and where it may go. The caps are per use: an answer or a list is
// small, a picture larger; a body beyond its cap is a failure, never a longer wait.
struct WebRequestOptions {
    static constexpr std::size_t TextBodyCap = 256 * 1024;
    static constexpr std::size_t PictureBodyCap = 4 * 1024 * 1024;
    static constexpr int MaxPictureSide = 4096;
    // The most an answer's status line and header fields may take, for every request.
    static constexpr std::size_t HeaderCap = 64 * 1024;

    std::size_t bodyCap = TextBodyCap;
    // Only https, redirects included: for requests that carry a credential.
    bool httpsOnly = false;
};

} // namespace Engine
