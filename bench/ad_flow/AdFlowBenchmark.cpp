// Frames while the city ads load. The resolver, the catalogue and a page with one big banner slot
// run over the real curl backend against a local server that waits DELAY ms before each answer
// (the IP answer, the list, three pictures), with frames paced at 60 per second as in the window.
// The page is opened again every frame until its slot shows a picture. Measured: the longest
// frame's work while requests run, against the longest frame of the same flow over the in-memory
// web (the baseline, same run: the same lists and pictures read and decoded, with no socket at
// all); and the time from the start to the first ad shown, against the server's own delays on
// that path (IP answer, list, first picture).
#include "app/ads/CustomAds.h"
#include "app/ads/FillAd.h"
#include "app/geolocalization/GeolocalizationHelper.h"
#include "platform/net/CurlWebBackend.h"
#include "platform/net/FakeWebBackend.h"
#include "platform/scene/World.h"
#include "platform/sdl/SdlBackendServices.h"
#include "platform/ui/widgets/Image.h"
#include "support/LocalWebServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Corvane::Quintara::Ads::CustomAds;
using Corvane::Quintara::Ads::FillAd;
using Corvane::Quintara::Geolocalization::GeolocalizationHelper;
using Testing::LocalWebServer;

constexpr double FrameSeconds = 1.0 / 60.0;

std::string Sample(const std::string& name) {
    std::ifstream in(std::string(QUINTARA_SOURCE_DIR) + "/content/standin/pictures/" + name,
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

struct Outcome {
    double longestFrameMs = 0.0;
    double firstAdMs = -1.0;
    int frames = 0;
};

// The server's answers, by address, for the in-memory web.
using Answers = std::vector<std::pair<std::string, std::string>>;

// One run of `frameCount` paced frames in which the city ads load from `server`, or from the
// in-memory web holding `answers` when there is no server.
Outcome Run(int frameCount, const LocalWebServer& server, const Answers* answers) {
    CustomAds::Forget();
    GeolocalizationHelper::Forget();
    Engine::World world;
    Engine::SdlBackendServices::Install(world);
    if (answers) {
        Engine::FakeWebBackend& web = Engine::FakeWebBackend::Install(world);
        for (const auto& [url, body] : *answers) {
            Engine::FakeWebBackend::Answer answer;
            answer.body = body;
            web.Respond(url, answer);
        }
    } else {
        Engine::CurlWebBackend::Install(world);
    }
    Engine::Scene& scene = world.ActiveScene();
    Engine::GameObject& page = scene.CreateUiObject("Page");
    page.SetActive(false);
    Engine::GameObject& slotObject = scene.CreateUiObject("AdSlot0", &page.GetTransform());
    FillAd& slot = slotObject.AddComponent<FillAd>();
    Engine::GameObject& defaultAd = scene.CreateUiObject("Default", &slotObject.GetTransform());
    Engine::GameObject& customAd = scene.CreateUiObject("Custom", &slotObject.GetTransform());
    slot.SetBanners(defaultAd, customAd,
                    scene.CreateUiObject("Image", &customAd.GetTransform()).AddComponent<Engine::Image>());
    auto& helper = scene.CreateGameObject("GeolocalizationHelper").AddComponent<GeolocalizationHelper>();
    helper.SetIpServiceBase(server.Base());
    auto& catalogue = scene.CreateGameObject("CustomAds").AddComponent<CustomAds>();
    catalogue.SetUrl(server.Url("/ads/"));
    catalogue.SetSmallAdSufix("_small");
    Outcome outcome;
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < frameCount; ++frame) {
        const Clock::time_point frameStart = Clock::now();
        if (outcome.firstAdMs < 0.0)
            page.SetActive(false), page.SetActive(true);
        world.Step(static_cast<float>(FrameSeconds));
        const Clock::time_point frameEnd = Clock::now();
        outcome.longestFrameMs = std::max(outcome.longestFrameMs, Milliseconds(frameEnd - frameStart));
        if (outcome.firstAdMs < 0.0 && slot.FilledTexture())
            outcome.firstAdMs = Milliseconds(frameEnd - start);
        ++outcome.frames;
        std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                       std::chrono::duration<double>(FrameSeconds)));
    }
    CustomAds::Forget();
    GeolocalizationHelper::Forget();
    return outcome;
}

} // namespace

int main(int argc, char** argv) {
    const int delay = argc > 1 ? std::atoi(argv[1]) : 300;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    LocalWebServer server;
    const auto delayed = [delay](LocalWebServer::Reply reply) {
        reply.delayMilliseconds = delay;
        return reply;
    };
    Answers answers;
    const auto serve = [&](const std::string& path, const std::string& body, const char* type) {
        server.Answer(path, delayed(LocalWebServer::Ok(body, type)));
        answers.emplace_back(server.Url(path), body);
    };
    const char* pictures[] = {"cafe.png", "yoga.png", "livraria.png"};
    std::string list = R"({"ads":[)";
    for (const char* picture : pictures) {
        serve(std::string("/") + picture, Sample(picture), "image/png");
        list += std::string(list.back() == '[' ? "" : ",") + R"({"url":")" +
                server.Url(std::string("/") + picture) + R"(","link":"https://example.com.br/"})";
    }
    serve("/json/", R"({"city":"Campinas","regionName":"São Paulo"})", "application/json");
    serve("/ads/saopaulocampinas", list + "]}", "application/json");

    // Long enough for the whole flow: three answers before the first ad, two more pictures after.
    const int frames = static_cast<int>((6.0 * delay / 1000.0 + 1.0) / FrameSeconds);
    double worstFlow = 0.0, worstInMemory = 0.0, slowestFirstAd = 0.0;
    for (int run = 0; run < runs; ++run) {
        const Outcome inMemory = Run(frames, server, &answers);
        const Outcome flow = Run(frames, server, nullptr);
        if (flow.firstAdMs < 0.0) {
            std::printf("ad flow: no ad was shown within %d frames\n", frames);
            return 1;
        }
        worstInMemory = std::max(worstInMemory, inMemory.longestFrameMs);
        worstFlow = std::max(worstFlow, flow.longestFrameMs);
        slowestFirstAd = std::max(slowestFirstAd, flow.firstAdMs);
    }
    const double serverPath = 3.0 * delay;
    const double frameRatio = worstFlow / worstInMemory;
    std::printf("ad flow, server delay %d ms per answer, %d runs of %d frames at 60 fps:\n", delay, runs,
                frames);
    std::printf("  longest frame over HTTP %.2f ms; over the in-memory web %.2f ms; ratio %.2fx "
                "(target: the frame budget of %.1f ms is kept: %s)\n",
                worstFlow, worstInMemory, frameRatio, FrameSeconds * 1000.0,
                worstFlow <= FrameSeconds * 1000.0 ? "met" : "NOT MET");
    std::printf(
        "  time to the first ad shown %.0f ms; the server's own delays on that path %.0f ms; ratio %.2fx\n",
        slowestFirstAd, serverPath, slowestFirstAd / serverPath);
    return 0;
}
