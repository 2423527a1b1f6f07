#include "platform/core/Notification.h"
#include "support/TestWorld.h"

#include <memory>

namespace {

// A component that counts the raises it hears and, like a careless page, never unsubscribes.
class Listener : public Engine::Behaviour {
public:
    void Hear() { ++heard; }
    int heard = 0;
};

int s_FreeCalls = 0;
void CountFree() {
    ++s_FreeCalls;
}

class SubscriptionLifetime : public Testing::TestWorld {};

// A notification that outlives its subscribers, as a process-wide one does: raising it after the
// subscriber was destroyed must not call into freed memory (ASan reports it if it does).
TEST_F(SubscriptionLifetime, RaiseSkipsADestroyedComponent) {
    auto notification = std::make_unique<Engine::Notification<>>();
    Engine::GameObject& kept = scene().CreateGameObject("Kept");
    Engine::GameObject& gone = scene().CreateGameObject("Gone");
    Listener& keptListener = kept.AddComponent<Listener>();
    notification->Subscribe<&Listener::Hear>(gone.AddComponent<Listener>());
    notification->Subscribe<&Listener::Hear>(keptListener);
    notification->Subscribe(Engine::Action<>::Bind(&CountFree));

    world.Destroy(gone);
    Frames(1);
    s_FreeCalls = 0;
    notification->Raise();

    EXPECT_EQ(keptListener.heard, 1);
    EXPECT_EQ(s_FreeCalls, 1);
}

TEST_F(SubscriptionLifetime, ADestroyedSubscriberIsDroppedAtTheNextSubscription) {
    Engine::Notification<> notification;
    Engine::GameObject& gone = scene().CreateGameObject("Gone");
    notification.Subscribe<&Listener::Hear>(gone.AddComponent<Listener>());
    world.Destroy(gone);
    Frames(1);

    Listener& fresh = scene().CreateGameObject("Fresh").AddComponent<Listener>();
    notification.Subscribe<&Listener::Hear>(fresh);

    EXPECT_EQ(notification.Count(), 1u);
}

} // namespace
