/*
 * Checks how a coroutine waits for a web request, using a fake backend whose answers are set, held
 * and released by the test. A component awaits the request and notes the frame and the result,
 * which the tests read after stepping frames by hand.
 */
#include "platform/net/WebRequest.h"

#include "platform/net/FakeWebBackend.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Task.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using Engine::WebRequest;

// Waits for one request and notes the frame in which its task went on.
class Fetcher : public Engine::Behaviour {
public:
    void Fetch(std::string url) { StartCoroutine(Run(std::move(url))); }
    int frames = 0;
    // Stays -1 until a request completes, which tells "still waiting" from any real frame number.
    int resumedInFrame = -1;
    std::string text;
    std::string error;

private:
    // Takes the URL by value so that the coroutine owns it while suspended.
    Engine::Task Run(std::string url) {
        const WebRequest request = WebRequest::Get(std::move(url));
        co_await request;
        resumedInFrame = frames;
        text = request.text();
        error = request.error();
    }
};

class WebRequestTest : public Testing::TestWorld {
protected:
    void Frame() {
        // Counted before the step, so a task that goes on during the first frame notes 1, not 0.
        ++fetcher.frames;
        Frames(1);
    }
    Engine::FakeWebBackend& web = Engine::FakeWebBackend::Install(world);
    Fetcher& fetcher = scene().CreateGameObject("Fetcher").AddComponent<Fetcher>();
};

TEST_F(WebRequestTest, ATaskGoesOnInTheTaskPhaseOfTheFrameItsRequestCompletes) {
    Engine::FakeWebBackend::Answer answer;
    answer.body = "hello";
    web.Respond("http://a.test/", answer);
    web.Hold("http://a.test/");
    fetcher.Fetch("http://a.test/");
    Frame();
    Frame();
    EXPECT_EQ(fetcher.resumedInFrame, -1) << "still held";
    // Two frames have passed by now, so the next one is number 3.
    web.Release("http://a.test/");
    Frame();
    EXPECT_EQ(fetcher.resumedInFrame, 3);
    EXPECT_EQ(fetcher.text, "hello");
    EXPECT_EQ(fetcher.error, "");
}

TEST_F(WebRequestTest, AnErrorStatusKeepsItsBodyAndAnOversizedBodyIsDropped) {
    Engine::FakeWebBackend::Answer failed;
    failed.body = "<h1>down</h1>";
    failed.status = 503;
    web.Respond("http://a.test/", failed);
    fetcher.Fetch("http://a.test/");
    Frame();
    EXPECT_EQ(fetcher.error, "HTTP status 503");
    EXPECT_EQ(fetcher.text, "<h1>down</h1>");

    Engine::FakeWebBackend::Answer big;
    // One byte over the cap: 262145. The same fetcher is used again, so the empty text also shows
    // that the first body was replaced.
    big.body.assign(Engine::WebRequestOptions::TextBodyCap + 1, 'x');
    web.Respond("http://b.test/", big);
    fetcher.Fetch("http://b.test/");
    Frame();
    EXPECT_EQ(fetcher.error, "The body is over the cap of 262144 bytes");
    EXPECT_EQ(fetcher.text, "");
}

TEST(WebRequestWithoutBackend, FailsAtOnceWithAReadableError) {
    Engine::World world;
    // No backend is installed in this world, so the request is already done when Get returns, with
    // no frame stepped.
    const WebRequest request = WebRequest::Get("http://a.test/");
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.error(), "No web access in this run");
    EXPECT_TRUE(request.DecodePicture().isDone());
    EXPECT_EQ(request.DecodePicture().texture(), nullptr);
}

} // namespace
