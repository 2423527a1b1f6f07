#include "app/ads/CustomAds.h"

#include "CityAdsScene.h"
#include "platform/ui/drawing/Texture2D.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Corvane::Quintara::Ads::CustomAds;
using ::testing::ElementsAre;

const Testing::CityAdsScene::Ad A{"https://img.test/a.png", "https://a.test"};
const Testing::CityAdsScene::Ad B{"https://img.test/b.png", "https://b.test"};
const Testing::CityAdsScene::Ad C{"https://img.test/c.png", "https://c.test"};
const Testing::CityAdsScene::Ad SmallInHost{"https://x_small.img.test/d.png", "https://d.test"};

// The links of `count` successive hand-outs; "none" where no ad came back.
std::vector<std::string> BigHandOuts(int count) {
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
    Frames(3);
    EXPECT_THAT(web.Requests(), ElementsAre("http://ip.test/json/", ListUrl, SmallInHost.url, A.url))
        << "the small download starts first; the marker counts in the host too";
}

TEST_F(CustomAdsTest, TheKeyIsEncodedOnlyWhereAnAddressCannotCarryIt) {
    web.Respond("http://ip.test/json/",
                Body(R"({"regionName":"(Rio), D+&=:@!*\u00e4~;$","city":"A/B?C#D%E\u001b"})"));
    StartCatalogue();
    const std::string key = "(rio),d+&=:@!*%C3%A4~;$a%2Fb%3Fc%23d%25e%1B";
    EXPECT_TRUE(log.Contains("Searching city: https://ads.test/" + key));
    EXPECT_THAT(web.Requests(), ElementsAre("http://ip.test/json/", "https://ads.test/" + key));
}

TEST_F(CustomAdsTest, LoadedAdsRotateInListOrder) {
    ServeList({A, B, C});
    StartCatalogue();
    Frames(6);
    EXPECT_EQ(BigHandOuts(6), (std::vector<std::string>{A.link, B.link, C.link, A.link, B.link, C.link}));
    ASSERT_TRUE(CustomAds::GetBigAd()->Texture());
    EXPECT_FALSE(CustomAds::GetSmallAd());
}

TEST_F(CustomAdsTest, AnUnfinishedAdIsSkippedButStaysInItsCycle) {
    ServeList({A, B, C});
    web.Hold(B.url);
    StartCatalogue();
    Frames(4);
    EXPECT_EQ(BigHandOuts(2), (std::vector<std::string>{A.link, "none"}));
    EXPECT_THAT(web.Requests().back(), B.url) << "one download per size at a time";
    web.Release(B.url);
    Frames(1);
    EXPECT_EQ(BigHandOuts(2), (std::vector<std::string>{B.link, "none"}));
    Frames(2);
    EXPECT_EQ(BigHandOuts(3), (std::vector<std::string>{C.link, A.link, B.link}));
}

TEST_F(CustomAdsTest, AFailedDownloadIsHandedOutInItsTurnWithoutAPicture) {
    ServeList({A, B, C});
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
        const bool listed = std::string(c.name) == "an error status with a list";
        EXPECT_EQ(caseWeb.Requests().size(), listed ? 3u : 2u) << "the address is the setting itself";
        EXPECT_EQ(caseWeb.Requests()[1], "http://ads.test/");
        EXPECT_EQ(static_cast<bool>(CustomAds::GetBigAd()), listed) << "an error status's body is still read";
        EXPECT_FALSE(CustomAds::GetSmallAd());
    }
}

} // namespace
