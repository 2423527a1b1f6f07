/*
 * Builds images of known size and texture, then checks the quads they generate, the rectangle they
 * draw into, the sizes they report and the points they accept as hits. Vertices are read after a
 * frame has run, since that is when the mesh is brought up to date, while the drawing rectangle
 * and the hit test answer at once after a setting changes. The hit test runs the drawing
 * backwards: from a point to a place in the sprite, then to the alpha blended there, which is held
 * against a threshold.
 */
#include "platform/ui/widgets/Image.h"

#include "UiTestScene.h"
#include "platform/ui/widgets/RawImage.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color32;
using Engine::Image;
using Engine::Rect;
using Engine::Sprite;
using Engine::Texture2D;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

// The edge test below sets a threshold of 0.4 on such a texture, so it relies on a default Color32
// having enough alpha to pass.
std::shared_ptr<Texture2D> Opaque(int width, int height) {
    return std::make_shared<Texture2D>(width, height,
                                       std::vector<Color32>(std::size_t(width * height), Color32{}));
}

// Makes a single row with one white pixel per alpha, left to right, so that hits depend on x
// alone.
std::shared_ptr<Texture2D> WithAlphas(std::vector<std::uint8_t> alphas) {
    std::vector<Color32> pixels;
    for (auto a : alphas)
        pixels.push_back({255, 255, 255, a});
    return std::make_shared<Texture2D>(static_cast<int>(alphas.size()), 1, std::move(pixels));
}

class Images : public Testing::UiScene {
protected:
    // Each image gets a canvas of its own and, with the default pivot, starts at the canvas
    // origin, so its local and world coordinates agree at scale 1.
    Image& MakeImage(Vector2 size, Vector2 pivot = {0, 0}) {
        return MakeRect(MakeCanvas(), "Image", {0, 0}, pivot, size).AddComponent<Image>();
    }
    // Within a quad the vertices run bottom left, top left, top right, bottom right, so 0 and 2
    // are opposite corners. at() throws when the mesh has fewer vertices than the test expects.
    static Vector2 Position(const Image& image, int vertex) {
        return image.WorldVertices().at(std::size_t(vertex)).position.XY();
    }
    static Vector2 Uv(const Image& image, int vertex) {
        return image.WorldVertices().at(std::size_t(vertex)).uv0;
    }
};

TEST_F(Images, SimpleStretchesTheSpriteRect) {
    Image& image = MakeImage({100, 50});
    image.SetSprite(Sprite::Create(Opaque(40, 20), Rect{10, 5, 20, 10}));
    Frames(1);
    ASSERT_EQ(image.WorldVertices().size(), 4u);
    EXPECT_EQ(Position(image, 0), (Vector2{0, 0}));
    EXPECT_EQ(Position(image, 2), (Vector2{100, 50}));
    // The sprite rectangle starts at 10 of 40 and 5 of 20 pixels, both 0.25, and ends at 30 of 40
    // and 15 of 20, both 0.75.
    EXPECT_EQ(Uv(image, 0), (Vector2{0.25f, 0.25f}));
    EXPECT_EQ(Uv(image, 2), (Vector2{0.75f, 0.75f}));
    EXPECT_EQ(image.MainTexture(), image.GetSprite()->Texture());
}

TEST_F(Images, WithoutASpriteItIsAPlainQuadOfItsColour) {
    Image& image = MakeImage({10, 10});
    image.SetColor({0, 1, 0, 1});
    Frames(1);
    ASSERT_EQ(image.WorldVertices().size(), 4u);
    EXPECT_EQ(image.WorldVertices()[0].color, (Color32{0, 255, 0, 255}));
    // The plain white texture lets the vertex colour through unchanged, so one way of drawing
    // serves with and without a sprite.
    EXPECT_EQ(image.MainTexture(), Texture2D::White());
}

TEST_F(Images, SlicedKeepsTheBordersAndStretchesTheRest) {
    Image& image = MakeImage({100, 50});
    image.SetSprite(Sprite::Create(Opaque(30, 30), Vector4{10, 10, 10, 10}));
    image.SetType(Image::Type::Sliced);
    Frames(1);
    // Nine quads of 4 vertices and 6 indices each; no vertices are shared between neighbours.
    ASSERT_EQ(image.WorldVertices().size(), 36u);
    ASSERT_EQ(image.WorldIndices().size(), 54u);
    // The borders keep their 10 units at each end and the middle takes the rest: 80 units across
    // and 30 up. In the texture each part is a third of the 30 pixels, whatever the size drawn.
    const float xs[4] = {0, 10, 90, 100};
    const float ys[4] = {0, 10, 40, 50};
    const float uvs[4] = {0, 1 / 3.0f, 2 / 3.0f, 1};
    int quad = 0;
    // Quads come column by column, each from the bottom up, so quad 3 is the bottom of the middle
    // column. The tests below count on this order when they pick a vertex.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y, ++quad) {
            const int v = quad * 4;
            EXPECT_EQ(Position(image, v), (Vector2{xs[x], ys[y]})) << quad;
            EXPECT_EQ(Position(image, v + 1), (Vector2{xs[x], ys[y + 1]})) << quad;
            EXPECT_EQ(Position(image, v + 2), (Vector2{xs[x + 1], ys[y + 1]})) << quad;
            EXPECT_EQ(Position(image, v + 3), (Vector2{xs[x + 1], ys[y]})) << quad;
            EXPECT_NEAR(Uv(image, v).x, uvs[x], 1e-6f);
            EXPECT_NEAR(Uv(image, v).y, uvs[y], 1e-6f);
            EXPECT_NEAR(Uv(image, v + 2).x, uvs[x + 1], 1e-6f);
            EXPECT_NEAR(Uv(image, v + 2).y, uvs[y + 1], 1e-6f);
            // Two triangles share the diagonal from bottom left to top right: v, v+1, v+2 and v+2,
            // v+3, v.
            const auto* indices = &image.WorldIndices()[std::size_t(quad * 6)];
            EXPECT_EQ(indices[0], std::uint32_t(v));
            EXPECT_EQ(indices[1], std::uint32_t(v + 1));
            EXPECT_EQ(indices[2], std::uint32_t(v + 2));
            EXPECT_EQ(indices[3], std::uint32_t(v + 2));
            EXPECT_EQ(indices[4], std::uint32_t(v + 3));
            EXPECT_EQ(indices[5], std::uint32_t(v));
        }

    image.SetFillCenter(false);
    Frames(1);
    // Only the middle quad goes: 8 x 4 = 32.
    EXPECT_EQ(image.WorldVertices().size(), 32u);
}

TEST_F(Images, SlicedBordersShrinkToFitAndFollowTheMultiplier) {
    Image& image = MakeImage({10, 50});
    image.SetSprite(Sprite::Create(Opaque(30, 30), Vector4{10, 10, 10, 10}));
    image.SetType(Image::Type::Sliced);
    Frames(1);
    // Two borders of 10 need 20 units but the rect is 10 wide, so each shrinks to 5. The middle
    // column is left with no width, from 5 to 5, yet its quads stay in the mesh and the numbering
    // holds. The height of 50 has room, so the vertical borders keep their 10.
    EXPECT_EQ(Position(image, 4 * 3).x, 5); // the middle column starts at the shrunk left border
    EXPECT_EQ(Position(image, 4 * 3 + 3).x, 5);
    EXPECT_EQ(Position(image, 1).y, 10);

    // A multiplier of 2 halves the borders to 5 units each. The preferred height of a sliced image
    // is the sum of its two borders, 5 + 5 = 10, and not the height of the sprite.
    image.SetPixelsPerUnitMultiplier(2);
    Frames(1);
    EXPECT_EQ(Position(image, 1).y, 5);
    EXPECT_EQ(image.PreferredHeight(), 10);
}

TEST_F(Images, SlicedWithoutBorderDrawsSimple) {
    Image& image = MakeImage({10, 50});
    image.SetSprite(Sprite::Create(Opaque(30, 30)));
    image.SetType(Image::Type::Sliced);
    Frames(1);
    EXPECT_EQ(image.WorldVertices().size(), 4u);
}

TEST_F(Images, PreserveAspectFitsTheSpriteInsideTheRectAtThePivot) {
    Image& wide = MakeImage({100, 100}, {0.5f, 0.5f});
    wide.SetSprite(Sprite::Create(Opaque(200, 100)));
    wide.SetPreserveAspect(true);
    // A 2:1 sprite in a 100 x 100 rect is limited by width, so it is 50 high. The 50 units left
    // over are shared out by the pivot: half below at 0.5, none below at 0, where the picture
    // rests on the bottom edge.
    EXPECT_EQ(wide.DrawingRect(), (Rect{-50, -25, 100, 50}));
    wide.GetRectTransform().SetPivot({0.5f, 0});
    EXPECT_EQ(wide.DrawingRect(), (Rect{-50, 0, 100, 50}));

    Image& tall = MakeImage({100, 100}, {0.5f, 0.5f});
    tall.SetSprite(Sprite::Create(Opaque(100, 200)));
    tall.SetPreserveAspect(true);
    EXPECT_EQ(tall.DrawingRect(), (Rect{-25, -50, 50, 100}));
    Frames(1);
    // The mesh must use the same fitted rectangle that DrawingRect reports, not the full rect.
    EXPECT_EQ(Position(tall, 0), (Vector2{-25, -50}));
    EXPECT_EQ(Position(tall, 2), (Vector2{25, 50}));

    tall.SetPreserveAspect(false);
    EXPECT_EQ(tall.DrawingRect(), (Rect{-50, -50, 100, 100}));
}

TEST_F(Images, AlphaHitTestReadsTheBilinearAlphaAgainstTheThreshold) {
    Image& image = MakeImage({200, 100});
    image.SetSprite(Sprite::Create(WithAlphas({0, 255})));
    Frames(1);
    // Threshold 0: every point counts.
    EXPECT_TRUE(image.IsRaycastLocationValid({10, 50}));

    // The pixel centres are at x = 50 and x = 150, and alpha rises evenly between them: x = 75
    // gives 0.25 and x = 100 gives 0.5. An alpha equal to the threshold counts as a hit, which the
    // steps from 0.25 to 0.26 pin down.
    image.SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_TRUE(image.IsRaycastLocationValid({100, 50})); // between the pixel centres: 0.5
    EXPECT_TRUE(image.IsRaycastLocationValid({150, 50})); // centre of the opaque pixel
    EXPECT_FALSE(image.IsRaycastLocationValid({20, 50})); // transparent half
    image.SetAlphaHitTestMinimumThreshold(0.25f);
    EXPECT_TRUE(image.IsRaycastLocationValid({75, 50})); // a quarter of the way: 0.25
    image.SetAlphaHitTestMinimumThreshold(0.26f);
    EXPECT_FALSE(image.IsRaycastLocationValid({75, 50}));
    EXPECT_FALSE(image.IsRaycastLocationValid({300, 50})); // outside the rect
    // The full raycast has to agree with the location check, since a point refused there may not
    // come back as a hit.
    EXPECT_FALSE(image.Raycast({75, 50}));
    EXPECT_TRUE(image.Raycast({180, 50}));

    // The threshold of 0.26 is still set, but without a sprite there is no alpha to read.
    image.SetSprite(nullptr); // no sprite: a hit
    EXPECT_TRUE(image.IsRaycastLocationValid({20, 50}));
}

TEST_F(Images, AlphaHitTestMapsThroughTheSpriteRectAndTheSlices) {
    // 4 x 1: transparent, transparent, opaque, opaque; the sprite is the right half.
    Image& image = MakeImage({100, 100});
    image.SetSprite(Sprite::Create(WithAlphas({0, 0, 255, 255}), Rect{2, 0, 2, 1}));
    image.SetAlphaHitTestMinimumThreshold(0.9f);

    // Sliced 3 x 1 sprite (opaque, transparent, opaque) with one-pixel side borders over 100 units:
    // the borders stay 1 unit wide, the stretched middle is transparent.
    Image& sliced = MakeImage({100, 10});
    sliced.SetSprite(Sprite::Create(WithAlphas({255, 0, 255}), Vector4{1, 0, 1, 0}));
    sliced.SetType(Image::Type::Sliced);
    sliced.SetAlphaHitTestMinimumThreshold(0.9f);
    Frames(1); // fits the canvases to the screen
    // The middle of the image falls at pixel 3 of the texture, between the two opaque ones. Mapped
    // over the whole texture it would fall at 2, where the alpha is 0.5 and the 0.9 threshold
    // would refuse it.
    EXPECT_TRUE(image.IsRaycastLocationValid({50, 50}));
    EXPECT_TRUE(sliced.IsRaycastLocationValid({0.2f, 5}));
    EXPECT_FALSE(sliced.IsRaycastLocationValid({50, 5}));
    EXPECT_TRUE(sliced.IsRaycastLocationValid({99.8f, 5}));
}

// As a page slides in, a picture stands at every fraction of a pixel; a point on its edge must hit
// or miss alike at each, not by how the inverse transform rounds (a pin held at a pyramid's apex).
TEST_F(Images, AlphaHitTestCountsAPointOnTheEdgeWhereverThePictureStands) {
    Image& image = MakeImage({640, 560}, {0.5f, 0.5f});
    image.SetSprite(Sprite::Create(Opaque(4, 4)));
    image.SetAlphaHitTestMinimumThreshold(0.4f);
    Frames(1);
    std::string missed;
    for (int step = 0; step < 1000; ++step) {
        // A step of 0.0917 puts the picture at many different fractions of a pixel, from 180 up to
        // about 271.6.
        const float y = 180.0f + 0.0917f * static_cast<float>(step);
        image.GetRectTransform().SetPosition({520.0f, y, 0.0f});
        const Rect area = image.GetRectTransform().WorldRect();
        // The middle of the top edge, worked out from the world rectangle so that it carries the
        // same rounding as the picture's place.
        const Vector2 apex{area.x + area.width * 0.5f, area.y + area.height};
        if (!image.IsRaycastLocationValid(apex))
            missed += " " + std::to_string(y);
        // Bounds the tolerance from the other side: the edge may be forgiving, but by less than
        // 0.01.
        EXPECT_FALSE(image.IsRaycastLocationValid({apex.x, apex.y + 0.01f})) << "above the edge, at " << y;
    }
    // The misses are gathered into one string so that a failure lists all the heights at once.
    EXPECT_EQ(missed, "") << "the top edge missed with the picture at these heights";
}

TEST_F(Images, NativeSizeAndPreferredSize) {
    Image& image = MakeImage({1, 1});
    image.SetSprite(Sprite::Create(Opaque(64, 32)));
    // Sets one unit per sprite pixel, replacing the 1 x 1 size given above.
    image.SetNativeSize();
    EXPECT_EQ(image.GetRectTransform().Size(), (Vector2{64, 32}));
    EXPECT_EQ(image.PreferredWidth(), 64);
    EXPECT_EQ(image.PreferredHeight(), 32);
}

TEST_F(Images, RawImageDrawsItsTextureOverTheRect) {
    auto& raw = MakeRect(MakeCanvas(), "Raw", {0, 0}, {0, 0}, {10, 20}).AddComponent<Engine::RawImage>();
    auto texture = Opaque(3, 3);
    raw.SetTexture(texture);
    // Shows the left half of the texture over the full rect: the top right corner stands at (10,
    // 20) but samples at u = 0.5.
    raw.SetUvRect({0, 0, 0.5f, 1});
    Frames(1);
    EXPECT_EQ(raw.MainTexture(), texture);
    ASSERT_EQ(raw.WorldVertices().size(), 4u);
    EXPECT_EQ(raw.WorldVertices()[2].uv0, (Vector2{0.5f, 1}));
    EXPECT_EQ(raw.WorldVertices()[2].position, (Vector3{10, 20, 0}));
}

} // namespace
