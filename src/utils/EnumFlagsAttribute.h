#pragma once

namespace Corvane::Utils {

// Marks an enumeration field as a set of flags for the property inspector; no run-time behaviour.
struct EnumFlagsAttribute {};

} // namespace Corvane::Utils
