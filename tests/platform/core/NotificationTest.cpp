/*
 * Subscribes handlers to a notification, raises it and compares the recorded calls, so both the
 * order and the number of calls are checked. Recorders share one list through a pointer, which
 * makes the list a single timeline across handlers. Two of the handlers change the subscriptions
 * while a raise is under way, to pin down when such changes take effect.
 */
#include "platform/core/Notification.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A subscriber that adds its name to a shared list. The source pointer is needed by the two
// handlers that change subscriptions, and may stay null when just Record is used.
struct Recorder {
    std::vector<std::string>* calls;
    std::string name;
    Engine::Notification<>* source = nullptr;

    void Record() { calls->push_back(name); }
    void RecordAndLeave() {
        calls->push_back(name);
        source->Unsubscribe<&Recorder::RecordAndLeave>(*this);
    }
    void RecordAndInvite() {
        calls->push_back(name);
        source->Subscribe<&Recorder::Record>(*this);
    }
};

TEST(Notification, RaisesInSubscriptionOrderAndNothingWithoutSubscribers) {
    std::vector<std::string> calls;
    Recorder a{&calls, "a"}, b{&calls, "b"};
    Engine::Notification<> notification;
    notification.Raise();
    EXPECT_TRUE(calls.empty());

    // Subscribed in the opposite order to the declarations, so the result can come from nothing
    // but subscription order.
    notification.Subscribe<&Recorder::Record>(b);
    notification.Subscribe<&Recorder::Record>(a);
    notification.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
}

TEST(Notification, UnsubscribeRemovesTheLatestEqualSubscriptionAndIgnoresMissingOnes) {
    std::vector<std::string> calls;
    Recorder a{&calls, "a"}, b{&calls, "b"};
    Engine::Notification<> notification;
    notification.Subscribe<&Recorder::Record>(a);
    notification.Subscribe<&Recorder::Record>(b);
    notification.Subscribe<&Recorder::Record>(a);
    // The list is a, b, a here. Dropping the last a leaves a, b; dropping the first would leave b,
    // a and fail below.
    notification.Unsubscribe<&Recorder::Record>(a);
    // The object matches but the method does not, so b keeps its Record subscription.
    notification.Unsubscribe<&Recorder::RecordAndLeave>(b); // never subscribed: ignored
    notification.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST(Notification, ChangesDuringARaiseApplyFromTheNextRaise) {
    std::vector<std::string> calls;
    Engine::Notification<> notification;
    Recorder leaver{&calls, "leaver", &notification}, inviter{&calls, "inviter", &notification},
        after{&calls, "after", &notification};
    notification.Subscribe<&Recorder::RecordAndLeave>(leaver);
    notification.Subscribe<&Recorder::RecordAndInvite>(inviter);
    notification.Subscribe<&Recorder::Record>(after);

    notification.Raise();
    // The new subscriber is not called in this raise, and removing the leaver midway does not make
    // the loop skip the inviter.
    EXPECT_EQ(calls, (std::vector<std::string>{"leaver", "inviter", "after"}));
    calls.clear();
    notification.Raise();
    // The list was inviter, after and the added Record. The inviter adds yet another Record here,
    // which again has to wait for a later raise.
    EXPECT_EQ(calls, (std::vector<std::string>{"inviter", "after", "inviter"}));
}

void FreeHandler(int value, std::vector<int>* sink) {
    sink->push_back(value);
}

TEST(Notification, CarriesArgumentsToMemberAndFreeHandlers) {
    std::vector<int> received;
    Engine::Notification<int, std::vector<int>*> notification;
    notification.Subscribe(Engine::Action<int, std::vector<int>*>::Bind(&FreeHandler));
    notification.Raise(7, &received);
    // A second, freshly bound action removes the first, so actions compare by what they are bound
    // to.
    notification.Unsubscribe(Engine::Action<int, std::vector<int>*>::Bind(&FreeHandler));
    notification.Raise(8, &received);
    EXPECT_EQ(received, std::vector<int>{7});
}

} // namespace
