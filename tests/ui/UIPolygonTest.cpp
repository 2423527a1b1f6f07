/*
 * Pins down the mesh, the clamping and the dirty marking of a polygon graphic. The fixture makes a
 * polygon on a rectangle and runs one frame step, which takes over the rectangle's size; the tests
 * then change fields and build the mesh directly, or let the engine do both through Frames. A mesh
 * has one quad more than the polygon has sides, since the last corner repeats the first. In each
 * quad, vertex 1 is the outer corner and vertex 2 the inner point, so corner i is found at vertex
 * i * 4 + 1.
 */
#include "ui/UIPolygon.h"

#include "platform/ui/UiTestScene.h"
#include "platform/ui/drawing/VertexHelper.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Corvane::UI::UIPolygon;
using Engine::Color32;
using Engine::UIVertex;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

// The polygon with its frame step and mesh build callable from the test.
class ProbePolygon : public UIPolygon {
public:
    using UIPolygon::OnPopulateMesh;
    using UIPolygon::Update;

    // The vertex put in beforehand would shift each index and count if the build did not clear. It
    // also makes the count of 0 for refused side counts a real check.
    Engine::VertexHelper Mesh() {
        Engine::VertexHelper mesh;
        mesh.AddVert(UIVertex::Default()); // the build starts by clearing
        OnPopulateMesh(mesh);
        return mesh;
    }
};

class Polygon : public Testing::UiScene {
protected:
    // A polygon on a rect of this size, with the rect's pivot at `pivot`, after one frame step.
    ProbePolygon& Make(Vector2 rectSize, Vector2 pivot = {0.5f, 0.5f}) {
        Engine::GameObject& object = MakeRect(canvas, "Polygon", {0.5f, 0.5f}, pivot, rectSize);
        ProbePolygon& polygon = object.AddComponent<ProbePolygon>();
        // The step sets size() from the rectangle, and the corner radius depends on it. A test
        // that resizes the rectangle must call Update again before it looks at the size or the
        // mesh.
        polygon.Update();
        return polygon;
    }

    static Vector2 Position(const Engine::VertexHelper& mesh, int vertex) {
        const Vector3 position = mesh.Vertices().at(static_cast<std::size_t>(vertex)).position;
        return {position.x, position.y};
    }
    // Mesh positions are relative to the pivot, so this is the distance of a point from the pivot.
    static float Distance(Vector2 point) { return point.Magnitude(); }

    Engine::GameObject& canvas = MakeCanvas();
};

// For points that pass through sine, cosine or a square root, where the last float digits may
// differ; other tests compare exactly on purpose.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST_F(Polygon, DefaultFieldsDrawAFullTriangleWithCornerZeroLeftOfThePivot) {
    ProbePolygon& polygon = Make({100, 100});
    EXPECT_TRUE(polygon.fill());
    EXPECT_EQ(polygon.thickness(), 5.0f);
    EXPECT_EQ(polygon.rotation(), 0.0f);
    ASSERT_EQ(polygon.sides(), 3);
    EXPECT_EQ(*polygon.VerticesDistances(), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(polygon.size(), 100.0f);

    const Engine::VertexHelper mesh = polygon.Mesh();
    // Three sides need four distances, one for each corner and one for the closing corner. The
    // replacement shows after the build; until then the three zeros were still there. Four quads
    // then give 16 vertices and 24 indices.
    EXPECT_EQ(*polygon.VerticesDistances(), (std::vector<float>{1, 1, 1, 1}))
        << "three entries are the wrong length for three sides: replaced by factors of 1";
    EXPECT_EQ(mesh.CurrentVertCount(), 16);
    EXPECT_EQ(mesh.CurrentIndexCount(), 24);
    // Corner 0 is B of quad 0: half the side to the left, because of the minus sign.
    EXPECT_EQ(Position(mesh, 1), (Vector2{-50.0f, 0.0f}));
    // The corners follow each other counter-clockwise: corner 1 at 120 + 180 degrees.
    ExpectNear(Position(mesh, 5), {50.0f * 0.5f, -50.0f * std::sqrt(3.0f) / 2.0f}, "corner 1");
    // 240 + 180 degrees is 60 degrees after a full turn, so this corner lies up and to the right.
    ExpectNear(Position(mesh, 9), {50.0f * 0.5f, 50.0f * std::sqrt(3.0f) / 2.0f}, "corner 2");
    ExpectNear(Position(mesh, 13), Position(mesh, 1), "corner 3 closes on corner 0, a full turn on");
}

TEST_F(Polygon, FilledQuadsJoinThePreviousCornerToTheNextOverTheOrigin) {
    ProbePolygon& polygon = Make({200, 200});
    // Six entries fit five sides, so the array is kept. The closing 0 is overwritten by the first
    // entry; otherwise the last corner would fall on the origin and leave the outline open.
    polygon.DrawPolygon(5, std::make_shared<std::vector<float>>(std::vector<float>{1, 1, 1, 1, 1, 0}), 0.0f);
    // 0.5 * 255 is 127.5 and becomes 127, where rounding would give 128; this channel tells the
    // two apart.
    polygon.SetColor({0.5f, 1.0f, 0.2f, 0.6f});
    const Engine::VertexHelper mesh = polygon.Mesh();

    EXPECT_EQ(*polygon.VerticesDistances(), (std::vector<float>{1, 1, 1, 1, 1, 1}))
        << "the last entry is copied from the first";
    ASSERT_EQ(mesh.CurrentVertCount(), 24);
    ASSERT_EQ(mesh.CurrentIndexCount(), 36);
    EXPECT_EQ(Position(mesh, 0), (Vector2{0, 0})) << "quad 0 starts at the origin";
    const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int quad = 0; quad < 6; ++quad) {
        const int first = quad * 4;
        for (int k = 0; k < 4; ++k) {
            const UIVertex& vertex = mesh.Vertices()[static_cast<std::size_t>(first + k)];
            EXPECT_EQ(vertex.uv0, uvs[k]) << "quad " << quad << " vertex " << k;
            EXPECT_EQ(vertex.color, (Color32{127, 255, 51, 153})) << "channels truncated, not rounded";
            EXPECT_EQ(vertex.normal, (Vector3{0, 0, -1}));
            EXPECT_EQ(vertex.tangent, (Vector4{1, 0, 0, -1}));
            EXPECT_EQ(vertex.uv1, (Vector2{}));
        }
        if (quad > 0) {
            // first - 3 is vertex 1 of the quad before: for quad 2, first is 8 and the vertex is
            // 5.
            EXPECT_EQ(Position(mesh, first), Position(mesh, first - 3))
                << "A of quad " << quad << " is B of the one before";
        }
        EXPECT_NEAR(Distance(Position(mesh, first + 1)), 100.0f, 1e-3f)
            << "B of quad " << quad << " is its corner";
        EXPECT_EQ(Position(mesh, first + 2), (Vector2{0, 0}));
        EXPECT_EQ(Position(mesh, first + 3), (Vector2{0, 0}));
        const std::uint32_t at = static_cast<std::uint32_t>(first);
        const std::vector<std::uint32_t> triangles(mesh.Indices().begin() + quad * 6,
                                                   mesh.Indices().begin() + quad * 6 + 6);
        // Two triangles, A B C and C D A. When filled, C and D are both the origin, so the second
        // one has no area.
        EXPECT_EQ(triangles, (std::vector<std::uint32_t>{at, at + 1, at + 2, at + 2, at + 3, at}));
    }
}

// The radius is the pivot's x times the shorter side: 0.25 * 180 = 45, so corner 0 with its factor
// 0.9 lies 40.5 out. The comparison is exact, so the expected values must keep the same order of
// float operations; regrouping them could change the last digit.
TEST_F(Polygon, CornersUseTheExactFloatStepsOfTheAngleAndRadius) {
    ProbePolygon& polygon = Make({300, 180}, {0.25f, 0.5f});
    polygon.DrawPolygon(
        5, std::make_shared<std::vector<float>>(std::vector<float>{0.9f, 0.2f, 0.5f, 0.0f, 0.7f, 0.0f}),
        342.0f);
    const Engine::VertexHelper mesh = polygon.Mesh();
    const float step = 360.0f / 5.0f;
    // The last value is 0.9, not the 0 that was passed in, because the closing entry is taken from
    // the first.
    const float distances[] = {0.9f, 0.2f, 0.5f, 0.0f, 0.7f, 0.9f};
    for (int i = 0; i <= 5; ++i) {
        const float outer = -(0.25f * 180.0f * distances[i]);
        const float angle = (step * static_cast<float>(i) + 342.0f) * 0.017453292f;
        const Vector2 corner = Position(mesh, i * 4 + 1);
        EXPECT_EQ(corner.x, outer * std::cos(angle)) << "corner " << i;
        EXPECT_EQ(corner.y, outer * std::sin(angle)) << "corner " << i;
    }
    // The product here is a negative zero, which still compares equal to 0.
    EXPECT_EQ(Position(mesh, 3 * 4 + 1), (Vector2{0, 0})) << "a factor of 0 puts its corner on the origin";
}

// The inner point lies on the same ray as its corner, one thickness nearer the origin: a radius of
// 50 and a thickness of 10 leave 40.
TEST_F(Polygon, OutlineBandsRunBetweenTheOuterEdgeAndOneThicknessInside) {
    ProbePolygon& polygon = Make({100, 100});
    polygon.SetFill(false);
    polygon.SetThickness(10.0f);
    polygon.DrawPolygon(4);
    const Engine::VertexHelper mesh = polygon.Mesh();
    ASSERT_EQ(mesh.CurrentVertCount(), 20);
    EXPECT_EQ(Position(mesh, 1), (Vector2{-50, 0})) << "outer corner 0";
    EXPECT_EQ(Position(mesh, 2), (Vector2{10 - 50, 0})) << "inner corner 0, on the same line";
    EXPECT_EQ(Position(mesh, 3), (Vector2{0, 0})) << "quad 0 has no inner point before it";
    for (int quad = 1; quad <= 4; ++quad) {
        const int first = quad * 4;
        // first - 2 is vertex 2 of the quad before, so neighbouring bands share their inner edge
        // without a gap.
        EXPECT_EQ(Position(mesh, first + 3), Position(mesh, first - 2)) << "D is the previous inner point";
        EXPECT_NEAR(Distance(Position(mesh, first + 2)), 40.0f, 1e-4f);
    }

    polygon.SetThickness(0.0f);
    const Engine::VertexHelper flat = polygon.Mesh();
    for (int quad = 1; quad <= 4; ++quad)
        EXPECT_EQ(Position(flat, quad * 4 + 2), Position(flat, quad * 4 + 1)) << "a band of no width";

    // The build uses the thickness as it is: 70 - 50 = 20, on the far side of the origin. Only the
    // frame step limits it.
    polygon.SetThickness(70.0f); // thicker than the radius (no frame step clamps it here)
    EXPECT_EQ(Position(polygon.Mesh(), 2), (Vector2{20, 0})) << "the inner point crosses the origin";
}

// Each step holds the thickness between 0 and half of size() and writes the result back to the
// field. Here 50 becomes 30 for a shorter side of 60, then 10 for a side of 20. At 400 the limit
// is 200, but the field already holds 10.
TEST_F(Polygon, FrameStepClampsTheThicknessForGoodToHalfTheShorterSide) {
    ProbePolygon& polygon = Make({100, 60});
    EXPECT_EQ(polygon.size(), 60.0f);
    EXPECT_EQ(polygon.thickness(), 5.0f);
    polygon.SetThickness(50.0f);
    polygon.Update();
    EXPECT_EQ(polygon.thickness(), 30.0f);
    EXPECT_EQ(Distance(Position(polygon.Mesh(), 1)), 30.0f)
        << "a factor-1 corner lies half the shorter side out";

    Engine::RectTransform& rect = polygon.GetRectTransform();
    rect.SetSizeDelta({100, 20});
    polygon.Update();
    EXPECT_EQ(polygon.thickness(), 10.0f);
    rect.SetSizeDelta({400, 400});
    polygon.Update();
    EXPECT_EQ(polygon.size(), 400.0f);
    EXPECT_EQ(polygon.thickness(), 10.0f) << "growing the rect again does not give the old value back";

    polygon.SetThickness(-3.0f);
    polygon.Update();
    EXPECT_EQ(polygon.thickness(), 0.0f);
}

// DrawPolygon marks nothing dirty, so SetAllDirty is needed for the frame to rebuild the mesh.
// Four sides give five quads, hence 20 vertices.
TEST_F(Polygon, RunsItsFrameStepAndRebuildsInTheEngineAroundItsPivot) {
    ProbePolygon& polygon = Make({100, 60});
    polygon.SetThickness(50.0f);
    polygon.DrawPolygon(4);
    polygon.SetAllDirty();
    Frames(1);
    EXPECT_EQ(polygon.thickness(), 30.0f);
    ASSERT_EQ(polygon.WorldVertices().size(), 20u);
    const Vector3 pivot = polygon.GetRectTransform().Position();
    const Vector3 corner = polygon.WorldVertices()[1].position;
    // Taking the pivot's world position away leaves the offset within the polygon: half of the
    // shorter side 60, to the left.
    EXPECT_EQ(corner.x - pivot.x, -30.0f);
    EXPECT_EQ(corner.y - pivot.y, 0.0f);
}

// The caller and the polygon hold the same vector, so a later write changes the next build without
// another DrawPolygon call. Entry 2 at 0.5 brings its corner from 50 to 25.
TEST_F(Polygon, TheDistancesArrayIsSharedUntilAWrongLengthReplacesIt) {
    ProbePolygon& polygon = Make({100, 100});
    auto mine = std::make_shared<std::vector<float>>(std::vector<float>{1, 1, 1, 1, 1, 0});
    polygon.DrawPolygon(5, mine);
    EXPECT_EQ(polygon.VerticesDistances(), mine) << "the array itself, not a copy";
    (*mine)[2] = 0.5f;
    EXPECT_NEAR(Distance(Position(polygon.Mesh(), 2 * 4 + 1)), 25.0f, 1e-4f);

    // Six sides need seven entries, so the build makes a new vector of 1s and the polygon lets go
    // of the caller's. Corner 2 is then back at 50, whatever the old array holds.
    polygon.SetSides(6);
    polygon.Mesh();
    ASSERT_NE(polygon.VerticesDistances(), mine) << "six entries do not fit six sides";
    EXPECT_EQ(*polygon.VerticesDistances(), (std::vector<float>{1, 1, 1, 1, 1, 1, 1}));
    (*mine)[2] = 0.0f;
    EXPECT_NEAR(Distance(Position(polygon.Mesh(), 2 * 4 + 1)), 50.0f, 1e-4f)
        << "writes through the old array no longer reach the drawing";
}

TEST_F(Polygon, DrawPolygonFormsSetTheShapeWithoutMarkingAnythingDirty) {
    ProbePolygon& polygon = Make({100, 100});
    Frames(1); // settles the first build
    ASSERT_FALSE(polygon.VerticesDirty());

    // A rotation other than 0 is set first, so the check below proves that the form without an
    // angle resets it.
    polygon.SetRotation(40.0f);
    polygon.DrawPolygon(6);
    EXPECT_EQ(polygon.sides(), 6);
    // The one-argument form makes sides + 1 entries and leaves the closing one at 0; the next
    // build fills it in.
    EXPECT_EQ(*polygon.VerticesDistances(), (std::vector<float>{1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(polygon.rotation(), 0.0f);

    polygon.SetRotation(40.0f);
    auto distances = std::make_shared<std::vector<float>>(4, 0.5f);
    polygon.DrawPolygon(3, distances);
    EXPECT_EQ(polygon.rotation(), 0.0f);
    EXPECT_EQ(polygon.VerticesDistances(), distances);

    polygon.DrawPolygon(5, distances, 72.0f);
    EXPECT_EQ(polygon.sides(), 5);
    EXPECT_EQ(polygon.rotation(), 72.0f);
    // Neither the setters nor the three forms ask for a rebuild, so a caller who wants the new
    // shape on screen must mark the polygon dirty.
    EXPECT_FALSE(polygon.VerticesDirty());
    EXPECT_FALSE(polygon.MaterialDirty());
}

TEST_F(Polygon, TextureWritesMarkDirtyOnlyWhenTheTextureChanges) {
    ProbePolygon& polygon = Make({100, 100});
    // The frame works off the flags left from creation; without it the checks after SetTexture
    // could pass for the wrong reason.
    Frames(1);
    EXPECT_EQ(polygon.texture(), nullptr);
    EXPECT_EQ(polygon.MainTexture(), Engine::Texture2D::White()) << "untextured: the engine's white texture";

    auto texture = std::make_shared<Engine::Texture2D>(2, 2, std::vector<Color32>(4, Color32{}));
    polygon.SetTexture(texture);
    EXPECT_TRUE(polygon.VerticesDirty());
    EXPECT_TRUE(polygon.MaterialDirty());
    EXPECT_EQ(polygon.MainTexture(), texture);
    // Clears the flags again, so that the second write of the same texture starts from a clean
    // state.
    Frames(1);
    ASSERT_FALSE(polygon.VerticesDirty());

    polygon.SetTexture(texture);
    EXPECT_FALSE(polygon.VerticesDirty()) << "the same texture again marks nothing";
    EXPECT_FALSE(polygon.MaterialDirty());
}

// The count is stored as given and checked at build time, so the same polygon draws again once it
// is back in range. 360 is still accepted and gives 361 quads.
TEST_F(Polygon, SideCountsOutsideTheAuthoredRangeDrawNothing) {
    ProbePolygon& polygon = Make({100, 100});
    for (const int sides : {-4, 0, 2, 361}) {
        polygon.SetSides(sides);
        EXPECT_EQ(polygon.Mesh().CurrentVertCount(), 0) << sides << " sides";
    }
    polygon.SetSides(360);
    EXPECT_EQ(polygon.Mesh().CurrentVertCount(), 361 * 4);
}

// Two points fill slots 0 and 1 with position, uv and the polygon's colour, white here. A later
// slot does not get the default normal or colour.
TEST_F(Polygon, SetVboFillsAsManySlotsAsItHasPoints) {
    ProbePolygon& polygon = Make({100, 100});
    const Vector2 points[] = {{1, 2}, {3, 4}};
    const Vector2 uvs[] = {{0, 1}, {1, 1}};
    const auto quad = polygon.SetVbo(points, uvs);
    EXPECT_EQ(quad[1].position, (Vector3{3, 4, 0}));
    EXPECT_EQ(quad[1].uv0, (Vector2{1, 1}));
    EXPECT_EQ(quad[1].color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(quad[2].color, (Color32{0, 0, 0, 0})) << "slots beyond the points stay all-zero";
    EXPECT_EQ(quad[2].normal, (Vector3{}));
}

} // namespace
