/*
 * Checks the life of a texture's pixels: decoded on first use, released, decoded again, replaced
 * or kept. A texture is given its size and a decoder up front, and the decoders here count their
 * runs, so a test can tell when the work really happens. Later tests cover decoding ahead on a
 * worker thread, and images, which need the size for layout but the pixels only for an alpha hit
 * test. Releasing succeeds just when there are decoded pixels that can be made again and that no
 * reader has asked to keep.
 */
#include "platform/ui/drawing/Texture2D.h"

#include "UiTestScene.h"
#include "platform/ui/drawing/Sprite.h"
#include "platform/ui/widgets/Image.h"
#include "support/CountingDecoder.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using Engine::Color32;
using Engine::Texture2D;
using Engine::Vector2;
using Testing::CountingDecoder;

class Textures : public Testing::UiScene {};

TEST_F(Textures, ADecodedPictureKnowsItsSizeAndDecodesOnFirstUseOnly) {
    int runs = 0;
    const std::vector<Color32> pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 0}};
    const Texture2D texture(2, 2, CountingDecoder{pixels, &runs});
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_EQ(texture.Height(), 2);
    EXPECT_FALSE(texture.Decoded());
    EXPECT_EQ(runs, 0);

    // Pixels are stored row by row, so (1, 0) is the second entry, the green one.
    EXPECT_EQ(texture.GetPixel(1, 0), (Color32{0, 255, 0, 255}));
    EXPECT_TRUE(texture.Decoded());
    EXPECT_EQ(texture.Pixels(), pixels);
    // Exactly the fourth pixel's alpha: none of its neighbours' 255 is blended in at this corner.
    EXPECT_EQ(texture.GetAlphaBilinear({1.0f, 1.0f}), 0.0f);
    EXPECT_EQ(runs, 1);
    // Decoding does not count as a change of the picture, so the version stays where it started.
    EXPECT_EQ(texture.Version(), 1u);
}

TEST_F(Textures, EveryFirstUseDecodes) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing. Each returns a
        // value above zero once real pixels are there.
        float (*use)(const Texture2D&);
    };
    const Case cases[] = {
        {"pixels",
         [](const Texture2D& t) {
             return static_cast<float>(t.Pixels().size());
         }},
        {"one pixel",
         [](const Texture2D& t) {
             return static_cast<float>(t.GetPixel(0, 0).a);
         }},
        {"bilinear alpha",
         [](const Texture2D& t) {
             return t.GetAlphaBilinear({0.5f, 0.5f});
         }},
    };
    for (const auto& [name, use] : cases) {
        int runs = 0;
        // A new texture for each case, so that no case is served by pixels an earlier one decoded.
        const Texture2D texture(1, 1, CountingDecoder{{Color32{1, 2, 3, 255}}, &runs});
        EXPECT_GT(use(texture), 0.0f) << name;
        EXPECT_EQ(runs, 1) << name;
    }
}

// The header's size is only a claim until the pixels decode, so nothing is allocated from it.
TEST_F(Textures, APictureThatFailsToDecodeIsTransparentAndLoggedOnce) {
    struct Case {
        const char* name;
        std::vector<Color32> decoded;
    };
    // The header says 3 x 2, so 6 pixels are due; 0, 2 and 7 all miss that and must be treated
    // alike.
    const Case cases[] = {
        {"nothing decoded", {}},
        {"fewer pixels than the header said", {Color32{}, Color32{}}},
        {"more pixels than the header said", std::vector<Color32>(7, Color32{})},
    };
    for (const auto& [name, decoded] : cases) {
        // The log is shared by the cases, and each expects exactly one line of its own.
        log.Clear();
        int runs = 0;
        Texture2D texture(3, 2, CountingDecoder{decoded, &runs});
        EXPECT_TRUE(texture.Pixels().empty()) << name;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(texture.GetPixel(x, y), (Color32{0, 0, 0, 0})) << name;
        EXPECT_EQ(texture.GetAlphaBilinear({0.5f, 0.5f}), 0.0f) << name;
        // The declared size stays after the failure, so layout that relied on it does not shift.
        EXPECT_EQ(texture.Width(), 3) << name;
        EXPECT_EQ(runs, 1) << name;
        EXPECT_EQ(log.Lines().size(), 1u) << name;
        // Nothing to release, and no second try on a later use.
        EXPECT_FALSE(texture.ReleasePixels()) << name;
        EXPECT_TRUE(texture.Pixels().empty()) << name;
        // Decoded tells that the attempt was made, not that there are pixels. This is what stops a
        // retry on each use.
        EXPECT_TRUE(texture.Decoded()) << name;
        EXPECT_EQ(runs, 1) << name;
        EXPECT_EQ(log.Lines().size(), 1u) << name;
    }
}

TEST_F(Textures, ReleasedPixelsAreDecodedAgainOnTheirNextUse) {
    int runs = 0;
    const std::vector<Color32> pixels = {{1, 2, 3, 255}, {4, 5, 6, 128}, {7, 8, 9, 0}};
    Texture2D texture(3, 1, CountingDecoder{pixels, &runs});
    EXPECT_FALSE(texture.ReleasePixels()); // nothing decoded yet
    ASSERT_EQ(texture.Pixels(), pixels);
    EXPECT_TRUE(texture.ReleasePixels());
    EXPECT_FALSE(texture.Decoded());
    EXPECT_EQ(runs, 1);
    // This read decodes again; the Pixels() call after it uses the same result, which is why the
    // count is 2 and not 3.
    EXPECT_EQ(texture.GetPixel(1, 0), pixels[1]);
    EXPECT_EQ(texture.Pixels(), pixels);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(texture.Version(), 1u); // the same picture: no renderer uploads it again
}

// Three reasons to refuse: `given` has no decoder to run again, the decoder of `replaced` would
// bring back the old picture, and `kept` was asked to hold on to its pixels.
TEST_F(Textures, PixelsThatCannotBeMadeAgainOrThatAReaderKeepsAreNeverReleased) {
    int runs = 0;
    Texture2D given(2, 1, std::vector<Color32>{{1, 1, 1, 1}, {2, 2, 2, 2}});
    Texture2D replaced(1, 1, CountingDecoder{{Color32{3, 3, 3, 3}}, &runs});
    replaced.SetPixels({Color32{4, 4, 4, 4}});
    Texture2D kept(1, 1, CountingDecoder{{Color32{5, 5, 5, 5}}, &runs});
    kept.KeepPixels();
    EXPECT_EQ(kept.GetPixel(0, 0), (Color32{5, 5, 5, 5}));
    for (Texture2D* texture : {&given, &replaced, &kept}) {
        EXPECT_FALSE(texture->ReleasePixels());
        EXPECT_TRUE(texture->Decoded());
    }
    EXPECT_EQ(given.GetPixel(1, 0), (Color32{2, 2, 2, 2}));
    EXPECT_EQ(replaced.GetPixel(0, 0), (Color32{4, 4, 4, 4}));
    EXPECT_EQ(kept.GetPixel(0, 0), (Color32{5, 5, 5, 5}));
    // Both decoders share this counter. The one run belongs to `kept`, as `replaced` got its
    // pixels before it was ever read.
    EXPECT_EQ(runs, 1);
}

// Text keeps only its coverage: its pixels are white with that alpha, made again after a release.
TEST_F(Textures, APictureMadeFromCoverageIsWhiteWithThatAlpha) {
    const auto texture = Texture2D::WhiteWithCoverage(3, 2, {0, 10, 20, 30, 40, 255});
    ASSERT_EQ(texture->Pixels().size(), 6u);
    // The first pass ends by releasing, so the second reads pixels built anew from the coverage.
    // With a width of 3, entry 3 (30) is the first pixel of the second row.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(texture->GetPixel(0, 0), (Color32{255, 255, 255, 0})) << pass;
        EXPECT_EQ(texture->GetPixel(2, 0), (Color32{255, 255, 255, 20})) << pass;
        EXPECT_EQ(texture->GetPixel(0, 1), (Color32{255, 255, 255, 30})) << pass;
        EXPECT_EQ(texture->GetPixel(2, 1), (Color32{255, 255, 255, 255})) << pass;
        EXPECT_TRUE(texture->ReleasePixels()) << pass;
    }
}

TEST_F(Textures, SettingPixelsReplacesTheDecoder) {
    int runs = 0;
    Texture2D texture(1, 1, CountingDecoder{{Color32{1, 1, 1, 1}}, &runs});
    // Set before any use, so the decoder has no reason to run. Unlike decoding, this changes the
    // picture and raises the version to 2.
    texture.SetPixels({Color32{7, 7, 7, 7}});
    EXPECT_TRUE(texture.Decoded());
    EXPECT_EQ(texture.GetPixel(0, 0), (Color32{7, 7, 7, 7}));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(texture.Version(), 2u);
}

// A decoder that notes the thread it ran on and gives `pixels`.
struct ThreadNotingDecoder {
    std::vector<Color32> pixels;
    // The worker writes through both pointers without a lock, so a test should read them only
    // after a use such as Pixels() has taken the worker's result.
    std::thread::id* ranOn;
    int* runs;
    // Returns a copy, so the decoder still has its pixels if it must run again after a release.
    std::vector<Color32> operator()() const {
        *ranOn = std::this_thread::get_id();
        ++*runs;
        return pixels;
    }
};

TEST_F(Textures, OnlyADecoderMadeForAnyThreadRunsAheadOnAWorker) {
    const std::vector<Color32> pixels = {{1, 2, 3, 255}, {4, 5, 6, 255}};
    struct Case {
        const char* name;
        Texture2D::DecoderThreads threads;
        std::vector<Color32> decoded;
        bool onWorker;
        // A decoder that fails on the worker must be logged just as one that fails on the calling
        // thread: one line.
        std::size_t logLines;
    };
    const Case cases[] = {
        {"any thread", Texture2D::DecoderThreads::Any, pixels, true, 0},
        {"any thread, failing", Texture2D::DecoderThreads::Any, {}, true, 1},
        {"calling thread only", Texture2D::DecoderThreads::CallingOnly, pixels, false, 0},
    };
    for (const auto& [name, threads, decoded, onWorker, logLines] : cases) {
        log.Clear();
        int runs = 0;
        std::thread::id ranOn;
        Texture2D texture(2, 1, ThreadNotingDecoder{decoded, &ranOn, &runs}, threads);
        texture.DecodeAhead();
        texture.DecodeAhead(); // a second call starts nothing more
        // Holds even if the worker has already finished: the texture counts as decoded once a use
        // has picked up the result.
        EXPECT_FALSE(texture.Decoded()) << name;
        EXPECT_EQ(texture.Pixels(), decoded) << name;
        EXPECT_TRUE(texture.Decoded()) << name;
        EXPECT_EQ(runs, 1) << name;
        // Compares two truths: whether the decoder ran on another thread, and whether this case
        // expects it to.
        EXPECT_EQ(ranOn != std::this_thread::get_id(), onWorker) << name;
        EXPECT_EQ(log.Lines().size(), logLines) << name;
    }
}

// Ahead of the first use only: pixels a renderer let go are decoded again when it needs them, on
// its own thread, and not on every frame that asks for decoding ahead.
TEST_F(Textures, ReleasedPixelsAreNotDecodedAheadAgain) {
    int runs = 0;
    std::thread::id ranOn;
    Texture2D texture(1, 1, ThreadNotingDecoder{{Color32{1, 1, 1, 1}}, &ranOn, &runs},
                      Texture2D::DecoderThreads::Any);
    texture.DecodeAhead();
    // Takes the worker's result, so after this line its notes can be read.
    ASSERT_EQ(texture.GetPixel(0, 0), (Color32{1, 1, 1, 1}));
    EXPECT_NE(ranOn, std::this_thread::get_id());
    ASSERT_TRUE(texture.ReleasePixels());
    // This call must start nothing: the count stays at 1, and the read that follows decodes on the
    // calling thread.
    texture.DecodeAhead();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(texture.GetPixel(0, 0), (Color32{1, 1, 1, 1}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(runs, 2);
}

TEST_F(Textures, PixelsSetWhileADecoderRunsAheadStay) {
    int runs = 0;
    std::thread::id ranOn;
    Texture2D texture(1, 1, ThreadNotingDecoder{{Color32{1, 1, 1, 1}}, &ranOn, &runs},
                      Texture2D::DecoderThreads::Any);
    texture.DecodeAhead();
    // The worker may or may not be done at this point, so neither the run count nor the thread is
    // checked. What matters is that its late result cannot overwrite these pixels.
    texture.SetPixels({Color32{7, 7, 7, 7}});
    EXPECT_TRUE(texture.Decoded());
    EXPECT_EQ(texture.GetPixel(0, 0), (Color32{7, 7, 7, 7}));
    EXPECT_EQ(texture.Version(), 2u);
}

TEST_F(Textures, AnImageIsLaidOutMeshedAndCollectedWithoutDecodingItsPicture) {
    int runs = 0;
    auto texture =
        std::make_shared<Texture2D>(4, 2, CountingDecoder{std::vector<Color32>(8, Color32{}), &runs});
    auto& image = MakeRect(MakeCanvas(), "Image", {0, 0}, {0, 0}, {100, 50}).AddComponent<Engine::Image>();
    image.SetSprite(Engine::Sprite::Create(texture));
    // The picture is 4 x 2 and the rect 100 x 50, both twice as wide as high, so keeping the
    // aspect leaves the quad filling the rect. Only the declared size is needed for this.
    image.SetPreserveAspect(true);
    Frames(2);
    const auto commands = ui().CollectDrawCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].texture, texture);
    EXPECT_EQ(image.WorldVertices().at(2).position.XY(), (Vector2{100, 50}));
    EXPECT_EQ(runs, 0);

    // An alpha hit test needs the pixels: they are decoded then, once, and kept from then on.
    image.SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_TRUE(image.IsRaycastLocationValid({50, 25}));
    EXPECT_TRUE(image.IsRaycastLocationValid({10, 10}));
    EXPECT_EQ(runs, 1);
    // Refused although the pixels came from a decoder, because the hit test needs them again for
    // the next pointer event.
    EXPECT_FALSE(texture->ReleasePixels());
}

// The hit test asks for the pixels to stay whichever comes first, the sprite or the threshold; an
// image that is not hit-tested on its alpha leaves them free to go.
TEST_F(Textures, AnImageHitTestedOnAlphaKeepsItsPicturesPixels) {
    struct Case {
        const char* name;
        // A threshold of 0 stands for no alpha test, so that case must not hold the pixels in
        // memory.
        float threshold;
        bool thresholdFirst;
        bool kept;
    };
    const Case cases[] = {
        {"sprite, then threshold", 0.4f, false, true},
        {"threshold, then sprite", 0.4f, true, true},
        {"no alpha hit test", 0.0f, false, false},
    };
    for (const auto& [name, threshold, thresholdFirst, kept] : cases) {
        int runs = 0;
        auto texture = std::make_shared<Texture2D>(1, 1, CountingDecoder{{Color32{1, 1, 1, 255}}, &runs});
        auto& image = MakeRect(MakeCanvas(), name, {0, 0}, {0, 0}, {10, 10}).AddComponent<Engine::Image>();
        if (thresholdFirst)
            image.SetAlphaHitTestMinimumThreshold(threshold);
        image.SetSprite(Engine::Sprite::Create(texture));
        image.SetAlphaHitTestMinimumThreshold(threshold);
        EXPECT_EQ(texture->PixelsKept(), kept) << name;
        // Decodes first: a texture with nothing decoded also refuses to release, which would hide
        // the difference between the cases.
        texture->Pixels();
        EXPECT_EQ(texture->ReleasePixels(), !kept) << name;
    }
}

} // namespace
