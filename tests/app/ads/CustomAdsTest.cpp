/*
 * Follows the city ads from the place lookup through the list request to picture downloads,
 * decoding and the hand-out of loaded ads. CustomAds sorts the listed ads into big and small by a
 * marker in the picture's address, loads them one at a time per size and hands them out in
 * rotation through static calls. That static state outlives a world, so tests that build several
 * worlds call Forget() before each one. Frames have to be stepped between the stages, because
 * requests and decoding progress with the world.
 */
#include "app/ads/CustomAds.h"

#include "CityAdsScene.h"
#include "platform/ui/drawing/PictureDecodeQueue.h"
#include "platform/ui/drawing/Texture2D.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Corvane::Quintara::Ads::CustomAds;
using ::testing::ElementsAre;

const Testing::CityAdsScene::Ad A{"https://img.test/a.png", "https://a.test"};
const Testing::CityAdsScene::Ad B{"https://img.test/b.png", "https://b.test"};
const Testing::CityAdsScene::Ad C{"https://img.test/c.png", "https://c.test"};
// The marker stands in the host and not in the file name, which shows that the whole address is
// searched.
const Testing::CityAdsScene::Ad SmallInHost{"https://x_small.img.test/d.png", "https://d.test"};

// The links of `count` successive hand-outs; "none" where no ad came back.
std::vector<std::string> BigHandOuts(int count) {
    // Every call moves the shared rotation on, so the result depends on the hand-outs made before
    // it in the same test.
    std::vector<std::string> links;
    for (int i = 0; i < count; ++i) {
        const auto ad = CustomAds::GetBigAd();
        links.push_back(ad ? ad->Link() : "none");
    }
    return links;
}

class CustomAdsTest : public Testing::CityAdsScene {};

TEST_F(CustomAdsTest, RequestsTheCleanedPlaceAndLogsTheLists) {
    ServeList({A, SmallInHost});
    StartCatalogue();
    EXPECT_TRUE(log.Contains("Retrieving from Web"));
    EXPECT_TRUE(log.Contains("Searching city: https://ads.test/saopaulocampinas"));
    EXPECT_TRUE(log.Contains(List({A, SmallInHost})));
    EXPECT_TRUE(log.Contains("Corvane.Quintara.Ads.CityAds"));
    EXPECT_TRUE(log.Contains("Corvane.Quintara.Ads.CityImageLink")) << "the small list of one ad";
    // StartCatalogue returns once the list has been read; these frames let the picture requests go
    // out.
    Frames(3);
    EXPECT_THAT(web.Requests(), ElementsAre("http://ip.test/json/", ListUrl, SmallInHost.url, A.url))
        << "the small download starts first; the marker counts in the host too";
}

TEST_F(CustomAdsTest, TheKeyIsEncodedOnlyWhereAnAddressCannotCarryIt) {
    web.Respond("http://ip.test/json/",
                Body(R"({"regionName":"(Rio), D+&=:@!*\u00e4~;$","city":"A/B?C#D%E\u001b"})"));
    StartCatalogue();
    // Region comes before city, lower-cased and without the space. Characters such as + & = : @
    // stay as they are, while / ? # % and the control character are escaped, and ä, which the
    // cleaner keeps, becomes its two UTF-8 bytes %C3%A4.
    const std::string key = "(rio),d+&=:@!*%C3%A4~;$a%2Fb%3Fc%23d%25e%1B";
    EXPECT_TRUE(log.Contains("Searching city: https://ads.test/" + key));
    EXPECT_THAT(web.Requests(), ElementsAre("http://ip.test/json/", "https://ads.test/" + key));
}

TEST_F(CustomAdsTest, LoadedAdsRotateInListOrder) {
    ServeList({A, B, C});
    StartCatalogue();
    // The pictures load one after another, so three ads need more frames than one would.
    Frames(6);
    EXPECT_EQ(BigHandOuts(6), (std::vector<std::string>{A.link, B.link, C.link, A.link, B.link, C.link}));
    ASSERT_TRUE(CustomAds::GetBigAd()->Texture());
    EXPECT_FALSE(CustomAds::GetSmallAd());
}

TEST_F(CustomAdsTest, AnUnfinishedAdIsSkippedButStaysInItsCycle) {
    ServeList({A, B, C});
    // Holding B also keeps C from starting, so A is the one ad ready at first.
    web.Hold(B.url);
    StartCatalogue();
    Frames(4);
    EXPECT_EQ(BigHandOuts(2), (std::vector<std::string>{A.link, "none"}));
    EXPECT_THAT(web.Requests().back(), B.url) << "one download per size at a time";
    web.Release(B.url);
    Frames(1);
    // After B the answer is "none" although A is loaded: A has had its turn in this cycle and C
    // has not. Once C is ready it goes first, and then the rotation begins again with A.
    EXPECT_EQ(BigHandOuts(2), (std::vector<std::string>{B.link, "none"}));
    Frames(2);
    EXPECT_EQ(BigHandOuts(3), (std::vector<std::string>{C.link, A.link, B.link}));
}

TEST_F(CustomAdsTest, AFailedDownloadIsHandedOutInItsTurnWithoutAPicture) {
    ServeList({A, B, C});
    // The download succeeds but its body cannot be decoded. The ad then counts as finished, so it
    // does not block the rotation as an unfinished one does; it keeps its turn and comes without a
    // texture.
    web.Respond(B.url, Body("<html>not a picture</html>"));
    StartCatalogue();
    Frames(6);
    std::vector<std::string> links;
    std::vector<bool> pictures;
    for (int i = 0; i < 4; ++i) {
        const auto ad = CustomAds::GetBigAd();
        ASSERT_TRUE(ad);
        links.push_back(ad->Link());
        pictures.push_back(static_cast<bool>(ad->Texture()));
    }
    EXPECT_EQ(links, (std::vector<std::string>{A.link, B.link, C.link, A.link}));
    EXPECT_EQ(pictures, (std::vector<bool>{true, false, true, true}));
}

TEST_F(CustomAdsTest, AnEmptyMarkerMakesEveryAdSmall) {
    ServeList({A, B});
    StartCatalogue("");
    Frames(4);
    EXPECT_FALSE(CustomAds::GetBigAd());
    EXPECT_EQ(CustomAds::GetSmallAd()->Link(), A.link);
}

TEST_F(CustomAdsTest, NoListMeansNoAdsAndNoDownloads) {
    const struct {
        const char* name;
        Engine::FakeWebBackend::Answer answer;
    } cases[] = {
        {"empty body", Body("")},
        {"garbage", Body("<html>")},
        {"an error status with a list", Body(List({A}), 500)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Forget();
        // A world per case keeps requests and components apart; the static ad state is dropped
        // just before it is built.
        Engine::World caseWorld;
        Engine::SdlBackendServices::Install(caseWorld);
        auto& caseWeb = Engine::FakeWebBackend::Install(caseWorld);
        caseWeb.Respond("http://ads.test/", c.answer);
        caseWeb.Respond(A.url, Body(Sample("cafe.png")));
        caseWorld.ActiveScene()
            .CreateGameObject("Helper")
            .AddComponent<Corvane::Quintara::Geolocalization::GeolocalizationHelper>();
        auto& catalogue = caseWorld.ActiveScene().CreateGameObject("Ads").AddComponent<CustomAds>();
        catalogue.SetUrl("http://ads.test/");
        catalogue.SetSmallAdSufix("_small");
        for (int frame = 0; frame < 10; ++frame)
            caseWorld.Step(1.0f / 60.0f);
        // The error answer still carries a readable list, so its ad is downloaded: a third request
        // and a big ad, where the unreadable bodies stop at two requests.
        const bool listed = std::string(c.name) == "an error status with a list";
        EXPECT_EQ(caseWeb.Requests().size(), listed ? 3u : 2u) << "the address is the setting itself";
        EXPECT_EQ(caseWeb.Requests()[1], "http://ads.test/");
        EXPECT_EQ(static_cast<bool>(CustomAds::GetBigAd()), listed) << "an error status's body is still read";
        EXPECT_FALSE(CustomAds::GetSmallAd());
    }
}

// A list of a few kilobytes may name pictures that take gigabytes once decoded: only the first ads
// of a size are loaded, a picture larger than a banner can use is refused from its header, and the
// kept pictures together stay under their decoded cap. Each ad left out has one log line and
// leaves the rotation, which goes on with the others.
TEST_F(CustomAdsTest, AdsOverThePictureLimitsLeaveTheRotation) {
    const Testing::CityAdsScene::Ad Huge{"https://img.test/huge.png", "https://huge.test"};
    Corvane::Quintara::Ads::AdPictureLimits twoAds;
    twoAds.adsPerSize = 2;
    Corvane::Quintara::Ads::AdPictureLimits roomForTwo; // the samples are 912 x 360
    // One sample decodes to 912 * 360 * 4 = 1,313,280 bytes. The cap is one byte short of three of
    // them, so two fit and the third is refused; 3,939,839 bytes appear in the log line as 3 MiB.
    roomForTwo.decodedBytes = 3 * 912 * 360 * 4 - 1;
    // The braces are filled in per case with the size the header declares. As the pattern is a
    // run-time string, fmt needs it wrapped in fmt::runtime.
    const std::string tooLarge =
        "Ad https://img.test/huge.png skipped: its {} picture is larger than the 1824 x "
        "720 a banner can use";
    const struct {
        const char* name;
        std::vector<Ad> list;
        std::string huge; // the bytes served for Huge
        Corvane::Quintara::Ads::AdPictureLimits limits;
        // Holds one hand-out more than there are ads left, so the wrap back to the first is
        // covered too.
        std::vector<std::string> handOuts;
        std::string line;
        // Refused pictures count here, since their size is known only after the download. Ads
        // beyond the first of a size are never requested, which is why that case has 2 and not 3.
        std::size_t pictureRequests;
    } cases[] = {
        {"too large for a banner",
         {A, Huge, B},
         DeclaredPng(4096, 4096),
         {},
         {A.link, B.link, A.link},
         fmt::format(fmt::runtime(tooLarge), "4096 x 4096"),
         3},
        {"one side too large",
         {Huge, A},
         DeclaredPng(912, 721),
         {},
         {A.link, A.link},
         fmt::format(fmt::runtime(tooLarge), "912 x 721"),
         2},
        {"over the decoded total",
         {A, B, C},
         "",
         roomForTwo,
         {A.link, B.link, A.link},
         "Ad https://img.test/c.png skipped: its 912 x 360 picture would take the decoded ad pictures over 3 "
         "MiB",
         3},
        {"beyond the first of a size",
         {A, B, C},
         "",
         twoAds,
         {A.link, B.link, A.link},
         "The ad list names 3 big ads; only the first 2 are loaded, 1 skipped",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Forget();
        log.Clear();
        Engine::World caseWorld;
        // The case's world has its own logs, so the fixture's log is attached by hand. It is
        // cleared at the start of each pass, or lines of an earlier case would be counted, and
        // detached before the world goes.
        caseWorld.Logs().AddSink(log);
        Engine::SdlBackendServices::Install(caseWorld);
        auto& caseWeb = Engine::FakeWebBackend::Install(caseWorld);
        caseWeb.Respond("http://ip.test/json/", Body(R"({"city":"Campinas","regionName":"São Paulo"})"));
        caseWeb.Respond(ListUrl, Body(List(c.list)));
        for (const Ad& ad : {A, B, C})
            caseWeb.Respond(ad.url, Body(Sample("cafe.png")));
        caseWeb.Respond(Huge.url, Body(c.huge));
        caseWorld.ActiveScene()
            .CreateGameObject("Helper")
            .AddComponent<Corvane::Quintara::Geolocalization::GeolocalizationHelper>()
            .SetIpServiceBase("http://ip.test");
        auto& catalogue = caseWorld.ActiveScene().CreateGameObject("Ads").AddComponent<CustomAds>();
        catalogue.SetUrl("https://ads.test/");
        catalogue.SetSmallAdSufix("_small");
        catalogue.SetPictureLimits(c.limits);
        for (int frame = 0; frame < 20; ++frame)
            caseWorld.Step(1.0f / 60.0f);
        EXPECT_EQ(caseWeb.Requests().size(), 2 + c.pictureRequests) << "the IP answer and the list first";
        EXPECT_EQ(BigHandOuts(static_cast<int>(c.handOuts.size())), c.handOuts);
        const std::vector<std::string> lines = log.Messages();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.line), 1) << c.line;
        caseWorld.Logs().RemoveSink(log);
    }
}

// A decode queue that keeps what it is given until the test finishes it.
class HeldDecodeQueue final : public Engine::PictureDecodeQueue {
public:
    // Only stores the job. The test holds the same shared object as the loader, so filling in the
    // texture and the done flag is all it takes to finish a decode.
    void Start(std::shared_ptr<Engine::PictureDecodeJob> job) override { jobs.push_back(std::move(job)); }
    std::vector<std::shared_ptr<Engine::PictureDecodeJob>> jobs;
};

TEST_F(CustomAdsTest, PicturesAreDecodedOnTheQueueAndTheAdIsReadyOnceTheyAre) {
    // Provided before the catalogue starts, so that its first picture already goes to this queue.
    // The cast is valid because the object behind the reference was created in this very call.
    auto& queue = world.Provide<Engine::PictureDecodeQueue>(std::make_unique<HeldDecodeQueue>());
    auto& held = static_cast<HeldDecodeQueue&>(queue);
    ServeList({A, B});
    StartCatalogue();
    Frames(4);
    ASSERT_EQ(held.jobs.size(), 1u) << "the next download waits for the decode";
    // The size is known while the decode is still pending, which is what lets the limits refuse a
    // picture beforehand.
    EXPECT_EQ(held.jobs[0]->header.width, 912);
    EXPECT_FALSE(CustomAds::GetBigAd()) << "a download that is not decoded yet is not loaded";
    // A single pixel is enough: the ad must hand out this very texture, whatever size the header
    // gave.
    held.jobs[0]->texture = std::make_shared<Engine::Texture2D>(1, 1, std::vector<Engine::Color32>(1));
    held.jobs[0]->done = true;
    Frames(1);
    const auto ad = CustomAds::GetBigAd();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->Texture(), held.jobs[0]->texture);
    // Finishing A does not queue B in the same frame; B has to be downloaded first, which the next
    // two frames allow.
    EXPECT_EQ(held.jobs.size(), 1u);
    Frames(2);
    EXPECT_EQ(held.jobs.size(), 2u);
}

} // namespace
