#pragma once

#include "content/PageContext.h"
#include "content/WidgetFactory.h"
#include "platform/core/Notification.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Corvane::Quintara::Screen {
class MenuScreen;
}

namespace Corvane::Quintara::Content {

// One thing a control does when tapped: an operation of the screen controller or of the page
// the control sits on. `name` is how the operation reads in content/README.md.
struct ControlOperation {
    using Binder = void (*)(Engine::Notification<>& onClick, MenuController& controller,
                            Screen::MenuScreen& page);

    std::string_view name;
    Binder bind;
};

// A button in a page's footer: its object name, the key of its label under the page's
// "controls" in texts.json, where it sits (row 0 is the bottom one; a row's buttons share it
// evenly, in table order), its look, and the operations it calls, in order.
struct ControlRow {
    std::string_view name;
    std::string_view labelKey;
    int row;
    WidgetFactory::ButtonStyle style;
    std::vector<ControlOperation> operations;
};

// An object a page builds that scripts and tests address by path, for content/README.md.
// `path` is relative to the page ("List/Entry00"); `what` says what it is.
struct ObjectRow {
    std::string_view path;
    std::string_view what;
};

// One page of the flow: its screen name (the object under Canvas/Screens and the page key in
// texts.json), the builder that adds its MenuScreen component and its own widgets, its footer
// controls, its named objects, optionally a step that runs once the footer exists (to hand the
// page the controls it drives, such as a next button it locks), and the keys of the words its
// own widgets show (under the page's "labels" in texts.json, checked before anything is built).
struct PageRow {
    using Builder = Screen::MenuScreen& (*)(PageContext& context, Engine::GameObject& page,
                                            const PageRow& row);
    using Finisher = void (*)(Screen::MenuScreen& screen, Engine::GameObject& page);

    std::string_view name;
    Builder build;
    std::vector<ControlRow> controls;
    std::vector<ObjectRow> objects;
    Finisher finish = nullptr;
    std::vector<std::string_view> labels = {};

    // How many footer rows the controls take (at least one, so every page keeps its footer band).
    int FooterRows() const;
};

// The pages in flow order: row i is the controller's screen i.
class PageTable {
public:
    static const std::vector<PageRow>& Rows();

    // The tables of content/README.md that come from the page table, as they stand there.
    static std::string ControlsMarkdown();
    static std::string ObjectsMarkdown();
};

// An operation of the screen controller.
template <auto Method>
ControlOperation ControllerOperation(std::string_view name) {
    return {name, [](Engine::Notification<>& onClick, MenuController& controller, Screen::MenuScreen&) {
                onClick.Subscribe<Method>(controller);
            }};
}

namespace Detail {
template <class>
struct MemberClass;
template <class Class, class Result>
struct MemberClass<Result Class::*> {
    using Type = Class;
};
} // namespace Detail

// An operation of the page itself; the page's component must be of the method's class.
template <auto Method>
ControlOperation PageOperation(std::string_view name) {
    using Page = typename Detail::MemberClass<decltype(Method)>::Type;
    return {name, [](Engine::Notification<>& onClick, MenuController&, Screen::MenuScreen& page) {
                onClick.Subscribe<Method>(dynamic_cast<Page&>(page));
            }};
}

} // namespace Corvane::Quintara::Content
