#pragma once

namespace Corvane::Utils {

// Marks a field that the property inspector shows but does not let anyone edit; no run-time behaviour.
struct ReadOnlyAttribute {};

} // namespace Corvane::Utils
