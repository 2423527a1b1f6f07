/*
 * Gives pointer tests a ready canvas, ways to feed in input events, and components that write down
 * the calls they get. Push only queues an event; it is handled when a frame runs, which Send and
 * Tap do themselves. A recorder attached to an object turns a handler call into a log entry, so a
 * test can compare the order of calls, the frames they came in and their event data. The recorders
 * hold the log by reference, so it must outlive any call made to them.
 */
#pragma once

#include "platform/core/Time.h"
#include "platform/device/Input.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/IBeginDragHandler.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IEndDragHandler.h"
#include "platform/ui/events/IPointerClickHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "platform/ui/events/IScrollHandler.h"
#include "platform/ui/widgets/Image.h"
#include "support/TestWorld.h"

#include <string>
#include <vector>

namespace Testing {

// Every pointer call the recorders below receive, as "object.Call", with the frame and the event.
struct PointerLog {
    struct Entry {
        std::string call;
        std::int64_t frame;
        // Held by value, so an entry keeps the event as it was at the time of the call, whatever
        // happens to the sender's data later.
        Engine::PointerEventData data;
    };
    std::vector<Entry> entries;

    // The receiver's name is read at the time of the call, so objects need distinct names if their
    // entries are to be told apart.
    void Add(const Engine::Component& receiver, const char* call, const Engine::PointerEventData& data) {
        entries.push_back({receiver.Name() + "." + call, Engine::Time::frameCount(), data});
    }
    // Drops frames and event data and keeps the order of arrival, which lets a test compare a
    // whole sequence with a list of strings.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const Entry& entry : entries)
            calls.push_back(entry.call);
        return calls;
    }
};

// Press, click, drag and scroll have separate recorders, so a test can choose which handler
// interfaces an object offers and see where the other events go.
class PressRecorder : public Engine::Behaviour,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler {
public:
    explicit PressRecorder(PointerLog& log) : m_Log(log) {}
    void OnPointerDown(const Engine::PointerEventData& data) override { m_Log.Add(*this, "Down", data); }
    void OnPointerUp(const Engine::PointerEventData& data) override { m_Log.Add(*this, "Up", data); }

private:
    PointerLog& m_Log;
};

class ClickRecorder : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    explicit ClickRecorder(PointerLog& log) : m_Log(log) {}
    void OnPointerClick(const Engine::PointerEventData& data) override { m_Log.Add(*this, "Click", data); }

private:
    PointerLog& m_Log;
};

class DragRecorder : public Engine::Behaviour,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
public:
    explicit DragRecorder(PointerLog& log) : m_Log(log) {}
    void OnBeginDrag(const Engine::PointerEventData& data) override { m_Log.Add(*this, "BeginDrag", data); }
    void OnDrag(const Engine::PointerEventData& data) override { m_Log.Add(*this, "Drag", data); }
    void OnEndDrag(const Engine::PointerEventData& data) override { m_Log.Add(*this, "EndDrag", data); }

private:
    PointerLog& m_Log;
};

class ScrollRecorder : public Engine::Behaviour, public Engine::IScrollHandler {
public:
    explicit ScrollRecorder(PointerLog& log) : m_Log(log) {}
    void OnScroll(const Engine::PointerEventData& data) override { m_Log.Add(*this, "Scroll", data); }

private:
    PointerLog& m_Log;
};

// A screen canvas (1080 x 1920 at scale 1) with a raycaster and an event system, already laid out.
// Boxes are images placed by their bottom-left corner in screen pixels.
class PointerScene : public TestWorld {
protected:
    using Type = Engine::PointerEvent::Type;

    PointerScene() {
        canvasObject = &scene().CreateUiObject("Canvas");
        canvas = &canvasObject->AddComponent<Engine::Canvas>();
        raycaster = &canvasObject->AddComponent<Engine::GraphicRaycaster>();
        eventSystem = &scene().CreateGameObject("EventSystem").AddComponent<Engine::EventSystem>();
        // One frame runs before the test body, so boxes and events meet a canvas that already has
        // its size and scale.
        Frames(1);
    }

    // Without a parent the box goes on the canvas. With one, rect still means screen pixels, since
    // the position is set in world space after the object has its parent.
    Engine::GameObject& Box(const std::string& name, Engine::Rect rect,
                            Engine::GameObject* parent = nullptr) {
        Engine::GameObject& object =
            scene().CreateUiObject(name, &(parent ? parent : canvasObject)->GetTransform());
        Engine::RectTransform& rectTransform = *object.GetRectTransform();
        const float scale = canvas->ScaleFactor();
        // Sizes are in canvas units while rect is in pixels, hence the division: at scale 0.5, 100
        // pixels become 200 units. The position below stays in pixels.
        rectTransform.Place({0.0f, 0.0f}, {0.0f, 0.0f}, rect.Size() / scale);
        rectTransform.SetPosition({rect.x, rect.y, 0.0f});
        // The image gives the raycaster something to hit; a bare rect would let the pointer
        // through.
        object.AddComponent<Engine::Image>();
        return object;
    }

    // Runs no frame, so several calls in a row put their events into the same frame.
    void Push(Type type, Engine::Vector2 position, Engine::Vector2 wheel = {}) {
        Engine::Input::Current().Push({type, position, wheel, 0});
    }
    // One event, one frame.
    void Send(Type type, Engine::Vector2 position, Engine::Vector2 wheel = {}) {
        Push(type, position, wheel);
        Frames(1);
    }
    // Press and release are queued together, so the event system has to handle both within one
    // frame and still see a click.
    void Tap(Engine::Vector2 position) {
        Push(Type::Down, position);
        Push(Type::Up, position);
        Frames(1);
    }

    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::GraphicRaycaster* raycaster = nullptr;
    Engine::EventSystem* eventSystem = nullptr;
    PointerLog pointerLog;
};

} // namespace Testing
