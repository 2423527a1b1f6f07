/*
 * Checks the banner slots that show ads from the CustomAds rotation. A slot fills when it becomes
 * active: priority 0 takes an ad straight away, and a higher priority waits until the slot one
 * below it has filled. A slot shows either its picture or its default banner, and its link is kept
 * separately, so it can remain when no picture is shown. The page starts hidden so that slots can
 * be fully set up before showing it triggers the first fill. Opened links go to a recording opener
 * instead of the platform.
 */
#include "app/ads/FillAd.h"

#include "CityAdsScene.h"
#include "platform/device/RecordingUrlOpener.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/drawing/Sprite.h"
#include "platform/ui/drawing/Texture2D.h"
#include "platform/ui/widgets/Image.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Quintara::Ads::CustomAds;
using Corvane::Quintara::Ads::FillAd;

const Testing::CityAdsScene::Ad A{"https://img.test/a.png", "https://a.test"};
const Testing::CityAdsScene::Ad B{"https://img.test/b.png", "https://b.test"};

// Slots as the pages build them, on a page that starts hidden.
class FillAdTest : public Testing::CityAdsScene {
protected:
    FillAdTest() {
        // Slots built on a hidden page don't fill yet, which lets a test set banners, priority and
        // chain first.
        page.SetActive(false);
        // The world owns the opener; this is a borrowed pointer for reading back what was opened.
        // The cast is valid because the object was created as that type in the same statement.
        opener = static_cast<Engine::RecordingUrlOpener*>(
            &world.Provide<Engine::UrlOpener>(std::make_unique<Engine::RecordingUrlOpener>()));
    }

    FillAd& Slot(std::int32_t priority, Engine::GameObject& parent) {
        Engine::GameObject& slot =
            scene().CreateUiObject("AdSlot" + std::to_string(priority), &parent.GetTransform());
        auto& fill = slot.AddComponent<FillAd>();
        // Creation order matters: the default banner becomes child 0 and the custom one child 1,
        // and the Shows helpers look them up by index.
        Engine::GameObject& defaultAd = scene().CreateUiObject("Default", &slot.GetTransform());
        Engine::GameObject& customAd = scene().CreateUiObject("Custom", &slot.GetTransform());
        auto& image = scene().CreateUiObject("Image", &customAd.GetTransform()).AddComponent<Engine::Image>();
        customAd.SetActive(false);
        fill.SetBanners(defaultAd, customAd, image);
        fill.SetPriority(priority);
        return fill;
    }
    static void Chain(FillAd& first, FillAd& second) {
        // Each slot gets the whole chain, itself included, and finds its neighbours in it by
        // priority.
        for (FillAd* slot : {&first, &second})
            slot->SetFilledAds({&first, &second});
    }
    static bool ShowsPicture(const FillAd& slot) {
        const Engine::GameObject& object = slot.GetGameObject();
        // Reads each banner's own flag, not its visibility on the page, and requires exactly one
        // of the two to be on.
        return object.GetTransform().GetChild(1)->GetGameObject().ActiveSelf() &&
               !object.GetTransform().GetChild(0)->GetGameObject().ActiveSelf();
    }
    static bool ShowsDefault(const FillAd& slot) {
        const Engine::GameObject& object = slot.GetGameObject();
        return object.GetTransform().GetChild(0)->GetGameObject().ActiveSelf() &&
               !object.GetTransform().GetChild(1)->GetGameObject().ActiveSelf();
    }
    void Reopen() {
        // The page has to go through hidden, since it is the change to active that makes a slot
        // take the next ad.
        page.SetActive(false);
        page.SetActive(true);
    }

    Engine::GameObject& page = scene().CreateUiObject("Page");
    Engine::RecordingUrlOpener* opener = nullptr;
};

TEST_F(FillAdTest, ChainedSlotsShowTwoDifferentPicturesWhicheverWakesFirst) {
    ServeList({A, B});
    StartCatalogue();
    Frames(4);
    FillAd& second = Slot(1, page); // woken first: it waits for its predecessor
    FillAd& first = Slot(0, page);
    Chain(first, second);
    page.SetActive(true);
    // Although the second slot wakes first, it takes nothing until the first has filled, so A goes
    // to priority 0 and B to priority 1.
    EXPECT_EQ(first.AdLink(), A.link);
    EXPECT_EQ(second.AdLink(), B.link);
    ASSERT_TRUE(first.FilledTexture() && second.FilledTexture());
    EXPECT_NE(first.FilledTexture(), second.FilledTexture());
    EXPECT_TRUE(ShowsPicture(first) && ShowsPicture(second));
    const auto& sprite = first.GetGameObject()
                             .GetTransform()
                             .GetChild(1)
                             ->GetChild(0)
                             ->GetGameObject()
                             .GetComponent<Engine::Image>()
                             ->GetSprite();
    ASSERT_TRUE(sprite);
    // The sprite must cover the texture's full width, not a part of it.
    EXPECT_EQ(sprite->GetRect().width, static_cast<float>(first.FilledTexture()->Width()));
    page.SetActive(false);
    EXPECT_FALSE(first.FilledTexture()) << "a hidden slot forgets its picture";
    // Hiding drops the texture but not the link, so a link alone doesn't mean that a picture is
    // loaded.
    EXPECT_EQ(first.AdLink(), A.link);
}

TEST_F(FillAdTest, ARepeatedPictureGivesWayToTheDefaultBannerButKeepsItsLink) {
    ServeList({A});
    StartCatalogue();
    Frames(4);
    FillAd& first = Slot(0, page);
    FillAd& second = Slot(1, page);
    Chain(first, second);
    page.SetActive(true);
    EXPECT_TRUE(ShowsPicture(first));
    // With one ad in rotation both hand-outs return A. The second slot finds that picture already
    // shown by its predecessor and falls back to the default banner.
    EXPECT_TRUE(ShowsDefault(second));
    EXPECT_EQ(second.AdLink(), A.link);
    EXPECT_FALSE(second.FilledTexture());
}

TEST_F(FillAdTest, WithoutAnAdTheDefaultShowsAndTheLinkStaysAndALaterFillCatchesUp) {
    ServeList({A, B});
    // Downloads of one size run one at a time, so holding A keeps B from loading too and the
    // rotation has nothing to give.
    web.Hold(A.url);
    StartCatalogue();
    FillAd& first = Slot(0, page);
    FillAd& second = Slot(1, page);
    Chain(first, second);
    page.SetActive(true);
    EXPECT_TRUE(ShowsDefault(first));
    EXPECT_TRUE(ShowsDefault(second)) << "it waits on its predecessor's next fill";
    EXPECT_EQ(first.AdLink(), "");
    web.Release(A.url);
    Frames(4);
    // Only the first slot is toggled. Its successful fill is what sets off the second, which has
    // been waiting since the page was shown.
    first.GetGameObject().SetActive(false);
    first.GetGameObject().SetActive(true);
    EXPECT_EQ(first.AdLink(), A.link);
    EXPECT_EQ(second.AdLink(), B.link);
    EXPECT_TRUE(ShowsPicture(first) && ShowsPicture(second));
}

TEST_F(FillAdTest, AFailedPictureShowsTheDefaultWithTheAdsLink) {
    ServeList({A});
    web.Respond(A.url, Body("no picture"));
    StartCatalogue();
    Frames(4);
    FillAd& slot = Slot(0, page);
    page.SetActive(true);
    EXPECT_TRUE(ShowsDefault(slot));
    EXPECT_EQ(slot.AdLink(), A.link);
    // The default banner is showing, yet the click still leads to the ad's own link.
    slot.OpenLink();
    EXPECT_EQ(opener->Opened(), (std::vector<std::string>{A.link}));
}

TEST_F(FillAdTest, ASlotWithoutAPredecessorNeverFills) {
    ServeList({A, B});
    StartCatalogue();
    Frames(4);
    FillAd& first = Slot(0, page);
    FillAd& third = Slot(2, page);
    // Priority 1 is absent, so the slot with priority 2 has no predecessor to wait for and never
    // asks for an ad.
    Chain(first, third);
    page.SetActive(true);
    EXPECT_EQ(third.AdLink(), "");
    EXPECT_TRUE(ShowsDefault(third));
    EXPECT_EQ(CustomAds::GetBigAd()->Link(), B.link) << "only one hand-out was used";
}

TEST_F(FillAdTest, NumbersOpenAsTelephoneLinksAndNothingOpensWithoutALink) {
    const struct {
        const char* link;
        const char* opened;
    } cases[] = {
        {"1234567", "tel://1234567"},
        {" +1934567 ", "tel:// +1934567 "},
        {"-42", "tel://-42"},
        {"2147483647", "tel://2147483647"},
        {"19987654321", "19987654321"}, // beyond 32 bits: opened unchanged, and refused as no scheme
        {"https://livraria.test/?a=1", "https://livraria.test/?a=1"},
    };
    std::vector<Ad> ads;
    for (const auto& c : cases)
        ads.push_back({"https://img.test/" + std::to_string(ads.size()) + ".png", c.link});
    ServeList(ads);
    StartCatalogue();
    // Six pictures load one after another, so this needs more frames than the tests with two or
    // three ads.
    Frames(8);
    FillAd& slot = Slot(0, page);
    // No fill has happened yet, so the link is empty and the opener must not be called.
    slot.OpenLink();
    EXPECT_TRUE(opener->Opened().empty());
    std::vector<std::string> links;
    // Each reopening takes the next ad in rotation, so the links arrive in the order of `cases`.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Reopen();
        links.push_back(slot.AdLink());
        slot.OpenLink();
    }
    EXPECT_EQ(links,
              (std::vector<std::string>{"tel://1234567", "tel:// +1934567 ", "tel://-42", "tel://2147483647",
                                        "19987654321", "https://livraria.test/?a=1"}));
    // Five of the six links are opened. The bare long number is still the slot's link, but it is
    // refused and leaves the log line checked below.
    EXPECT_EQ(opener->Opened(), (std::vector<std::string>{"tel://1234567", "tel:// +1934567 ", "tel://-42",
                                                          "tel://2147483647", "https://livraria.test/?a=1"}));
    EXPECT_TRUE(log.Contains("Refused to open a link that is not http, https or tel"));
}

TEST(FillAdLinks, WholeNumbersWithinThirtyTwoBits) {
    // Both ends of the signed 32-bit range are accepted, and the list below holds the values just
    // past them. Whitespace around the number and one leading sign are allowed; inner spaces, a
    // second sign, a fraction or a hex prefix are not.
    for (const char* yes : {"0", "1234567", " 12 ", "+5", "-2147483648", "\t7\n"})
        EXPECT_TRUE(FillAd::ReadsAsWholeNumber(yes)) << yes;
    for (const char* no :
         {"", " ", "+", "-", "2147483648", "-2147483649", "12a", "1 2", "1.5", "++1", "0x10", "+-1"})
        EXPECT_FALSE(FillAd::ReadsAsWholeNumber(no)) << no;
}

} // namespace
