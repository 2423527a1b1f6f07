#pragma once

#include "app/ads/CustomAds.h"
#include "app/geolocalization/GeolocalizationHelper.h"
#include "platform/net/FakeWebBackend.h"
#include "platform/sdl/SdlBackendServices.h"
#include "support/TestWorld.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Testing {

// The city ads over the fake web: the resolver learns "São Paulo" and "Campinas" from the IP
// service (the device position is off), the catalogue asks https://ads.test/ for their list, and
// the pictures are real PNGs of the stand-in's samples.
class CityAdsScene : public TestWorld {
public:
    struct Ad {
        std::string url;
        std::string link;
    };

protected:
    static constexpr const char* ListUrl = "https://ads.test/saopaulocampinas";

    CityAdsScene() {
        Forget();
        Engine::SdlBackendServices::Install(world);
        web.Respond("http://ip.test/json/", Body(R"({"city":"Campinas","regionName":"São Paulo"})"));
    }
    ~CityAdsScene() override { Forget(); }

    static Engine::FakeWebBackend::Answer Body(std::string text, long status = 200) {
        Engine::FakeWebBackend::Answer answer;
        answer.body = std::move(text);
        answer.status = status;
        return answer;
    }
    static std::string Sample(const std::string& name) {
        std::ifstream in(std::string(std::getenv("QUINTARA_SOURCE_DIR")) + "/content/standin/pictures/" +
                             name,
                         std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static std::string List(const std::vector<Ad>& ads) {
        std::string json = R"({"ads":[)";
        for (std::size_t i = 0; i < ads.size(); ++i)
            json += (i ? "," : "") + std::string(R"({"url":")") + ads[i].url + R"(","link":")" + ads[i].link +
                    "\"}";
        return json + "]}";
    }
    // The first bytes of a PNG that declares itself width x height: enough for its header, which
    // is all that is read of a picture refused by its size.
    static std::string DeclaredPng(std::uint32_t width, std::uint32_t height) {
        std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (const std::uint32_t side : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8)
                header += static_cast<char>((side >> shift) & 0xFF);
        return header + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    }
    // Serves the list and a real picture for each of its ads (the samples in turn).
    void ServeList(const std::vector<Ad>& ads) {
        web.Respond(ListUrl, Body(List(ads)));
        const char* samples[] = {"cafe.png", "livraria.png", "yoga.png", "farmacia_small.png",
                                 "pizzaria_small.png"};
        for (std::size_t i = 0; i < ads.size(); ++i)
            web.Respond(ads[i].url, Body(Sample(samples[i % 5])));
    }
    // Starts the resolver and the catalogue, and runs until the list has been read.
    Corvane::Quintara::Ads::CustomAds&
    StartCatalogue(const std::string& marker = "_small",
                   const Corvane::Quintara::Ads::AdPictureLimits& limits = {}) {
        auto& helper = scene()
                           .CreateGameObject("GeolocalizationHelper")
                           .AddComponent<Corvane::Quintara::Geolocalization::GeolocalizationHelper>();
        helper.SetIpServiceBase("http://ip.test");
        auto& catalogue =
            scene().CreateGameObject("CustomAds").AddComponent<Corvane::Quintara::Ads::CustomAds>();
        catalogue.SetUrl("https://ads.test/");
        catalogue.SetSmallAdSufix(marker);
        catalogue.SetPictureLimits(limits);
        for (int frame = 0; frame < 20 && !log.Contains("Searching city: https://ads.test/saopaulocampinas");
             ++frame)
            Frames(1);
        Frames(2);
        return catalogue;
    }
    static void Forget() {
        Corvane::Quintara::Ads::CustomAds::Forget();
        Corvane::Quintara::Geolocalization::GeolocalizationHelper::Forget();
    }

    Engine::FakeWebBackend& web = Engine::FakeWebBackend::Install(world);
};

} // namespace Testing
