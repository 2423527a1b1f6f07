#pragma once

#include "platform/data/DataLimits.h"
#include "platform/data/ReadOutcome.h"
#include "platform/data/XmlElement.h"

#include <string_view>

namespace Engine {

// Reads XML text to its root element. Text over the byte cap, nested deeper than the depth limit,
// not well-formed, or carrying a DOCTYPE is a failure (see XmlTree::Parse).
class XmlReader {
public:
    static ReadOutcome<XmlElement> ReadRoot(std::string_view text, DataLimits limits = {});
};

} // namespace Engine
