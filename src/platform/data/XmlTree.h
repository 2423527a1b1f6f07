#pragma once

#include "platform/data/DataLimits.h"
#include "platform/data/ReadOutcome.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The elements of one XML text, read by expat: each element's name, its own character data
// (every text and CDATA chunk directly inside it, joined, whatever comments or child elements
// stand between them), and its child elements in document order. Node 0 is the root.
struct XmlTree {
    struct Node {
        std::string name;
        std::string text;
        std::vector<std::size_t> children;
    };

    std::vector<Node> nodes;

    // Text that is not well-formed XML (junk around or after the root, a second root, an
    // undefined entity, bytes that are not of its encoding), that carries a DOCTYPE, or that nests
    // deeper than the depth limit is a failure. With no DOCTYPE no entity can be declared, so
    // nothing but the five predefined entities and character references is ever expanded.
    static ReadOutcome<XmlTree> Parse(std::string_view text, DataLimits limits);
};

} // namespace Engine
