#include "platform/web/BrowserAccessibilityBridge.h"

#include "platform/device/KeyName.h"
#include "platform/scene/World.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Accessibility.h"

#include <emscripten.h>
#include <iterator>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// clang-format off
EM_JS(void, quintara_reader_publish, (const char* nodes), {
    if (window.quintaraReader)
        window.quintaraReader.publish(JSON.parse(UTF8ToString(nodes)));
});

EM_JS(void, quintara_reader_announce, (const char* text), {
    if (window.quintaraReader)
        window.quintaraReader.announce(UTF8ToString(text));
});
// clang-format on

const char* AriaRole(AccessibleNode::Role role) {
    switch (role) {
    case AccessibleNode::Role::Button:
        return "button";
    case AccessibleNode::Role::Toggle:
        return "checkbox";
    case AccessibleNode::Role::Slider:
        return "slider";
    case AccessibleNode::Role::Image:
        return "img";
    case AccessibleNode::Role::Text:
        break;
    }
    return "text";
}

// Rects in the canvas's drawable pixels, y up, as the world's; the page scales them to its CSS box.
nlohmann::json Describe(const AccessibleNode& node) {
    nlohmann::json described = {
        {"role", AriaRole(node.role)},
        {"name", node.name},
        {"enabled", node.enabled},
        {"focused", node.focused},
        {"rect", {node.bounds.x, node.bounds.y, node.bounds.width, node.bounds.height}},
    };
    if (node.role == AccessibleNode::Role::Toggle)
        described["checked"] = node.checked;
    if (node.role == AccessibleNode::Role::Slider) {
        described["value"] = node.value;
        if (node.percent)
            described["percent"] = *node.percent;
    }
    return described;
}

} // namespace

BrowserAccessibilityBridge::BrowserAccessibilityBridge() = default;

void BrowserAccessibilityBridge::Publish(const std::vector<AccessibleNode>& nodes) {
    m_Objects.clear();
    nlohmann::json described = nlohmann::json::array();
    for (const AccessibleNode& node : nodes) {
        m_Objects.push_back(node.object);
        described.push_back(Describe(node));
    }
    // Names come from the content and the network (city names): replaced, never thrown on, when
    // not UTF-8.
    quintara_reader_publish(described.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

void BrowserAccessibilityBridge::Announce(const std::string& text) {
    quintara_reader_announce(text.c_str());
}

void BrowserAccessibilityBridge::Act(int index, const std::string& key) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_Objects.size())
        return;
    GameObject* object = m_Objects[static_cast<std::size_t>(index)].Get();
    World* world = World::Current();
    auto* events = world ? world->FindObjectOfType<EventSystem>() : nullptr;
    if (!object || !events || !object->ActiveInHierarchy())
        return;
    events->ActOn(*object, key.empty() ? std::nullopt : KeyName::Parse(key));
}

} // namespace Engine

// The page's way in (window.quintaraReader calls Module._quintara_reader_act, then wakes the
// frames: the act waits for the next one). `action` numbers what the reader did, in the
// page's order: 0 moved to the node, 1 pressed it, then a slider's Up, Down, Page Up, Page Down,
// Home and End.
extern "C" EMSCRIPTEN_KEEPALIVE void quintara_reader_act(int index, int action) {
    constexpr const char* Keys[] = {"", "Return", "Up", "Down", "PageUp", "PageDown", "Home", "End"};
    if (action < 0 || action >= static_cast<int>(std::size(Keys)) || !Engine::World::Current())
        return;
    if (auto* bridge =
            dynamic_cast<Engine::BrowserAccessibilityBridge*>(Engine::Accessibility::Current().Bridge()))
        bridge->Act(index, Keys[action]);
}
