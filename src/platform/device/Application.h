#pragma once

#include <string_view>

namespace Engine {

class Application {
public:
    // Hands the address to the system and returns at once. Only http, https and tel addresses
    // are opened; anything else is refused with a log line. Without an opener service nothing opens.
    static void OpenURL(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);
};

} // namespace Engine
