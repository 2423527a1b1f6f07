/*
 * Checks when a Graphic rebuilds its mesh and what the mesh then holds, together with the
 * VertexHelper that collects vertices and indices. A typical test changes a component, steps the
 * UI with Frames and then reads the dirty flags, the rebuild counters or the world-space vertices.
 * The frame step matters, because setters only leave work behind and the mesh is brought up to
 * date during the frame. Triangle stands for a custom graphic: it overrides the per-frame update,
 * the mesh building and the texture.
 */
#include "platform/ui/drawing/Graphic.h"

#include "UiTestScene.h"
#include "platform/ui/drawing/VertexHelper.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Graphic;
using Engine::UIVertex;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

class Graphics : public Testing::UiScene {};

// A later task's polygon: builds its own mesh and texture, reads its rect size every frame.
class Triangle : public Graphic {
public:
    // Created once per instance and handed out by MainTexture, so a draw command can be compared
    // with it by pointer. The pixel vector holds 2 x 2 = 4 entries to match the dimensions.
    std::shared_ptr<Engine::Texture2D> texture =
        std::make_shared<Engine::Texture2D>(2, 2, std::vector<Color32>(4, Color32{}));
    // Shorter side of the rect as of the last Update. It is 0 until then, which would collapse all
    // three corners into one point.
    float size = 0.0f;
    // Goes up once per mesh build, which lets a test tell an idle frame from a rebuild.
    int populateCalls = 0;

    std::shared_ptr<Engine::Texture2D> MainTexture() const override { return texture; }

protected:
    // Only stores the size and marks nothing dirty, so running every frame does not cause a
    // rebuild by itself. It has to run before the mesh is built in the same frame, or the triangle
    // would lag one frame behind its rect.
    void Update() override {
        const Vector2 rect = GetRectTransform().GetRect().Size();
        size = rect.x > rect.y ? rect.y : rect.x;
    }
    void OnPopulateMesh(Engine::VertexHelper& vh) override {
        ++populateCalls;
        // Drops whatever the helper already holds, so that indices 0, 1 and 2 mean the three
        // vertices added below.
        vh.Clear();
        UIVertex vertex = UIVertex::Default();
        vertex.color = GetColor().ToColor32();
        // Positions are relative to the pivot; the world placement is applied afterwards.
        vertex.position = {-size / 2, -size / 2, 0};
        vh.AddVert(vertex);
        vertex.position = {0, size / 2, 0};
        vh.AddVert(vertex);
        vertex.position = {size / 2, -size / 2, 0};
        vh.AddVert(vertex);
        vh.AddTriangle(0, 1, 2);
    }
};

TEST(VertexHelper, QuadAddsFourVerticesAndTwoTrianglesInOrder) {
    Engine::VertexHelper vh;
    // The helper accepts indices for vertices that do not exist yet.
    vh.AddTriangle(7, 8, 9); // indices before the quad are kept
    vh.AddVert(UIVertex::Default());
    UIVertex quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i].position = {static_cast<float>(i), 0, 0};
    vh.AddUIVertexQuad(quad);
    ASSERT_EQ(vh.CurrentVertCount(), 5);
    ASSERT_EQ(vh.CurrentIndexCount(), 9);
    // One vertex was there before the quad, so the quad's indices start at 1: triangles 1, 2, 3
    // and 3, 4, 1. For the same reason Vertices()[3] is quad[2], with x = 2.
    EXPECT_EQ(vh.Indices(), (std::vector<std::uint32_t>{7, 8, 9, 1, 2, 3, 3, 4, 1}));
    EXPECT_EQ(vh.Vertices()[3].position, (Vector3{2, 0, 0}));
    vh.Clear();
    EXPECT_EQ(vh.CurrentVertCount(), 0);
    EXPECT_EQ(vh.CurrentIndexCount(), 0);
}

TEST(VertexHelper, DefaultVertex) {
    const UIVertex vertex = UIVertex::Default();
    EXPECT_EQ(vertex.position, (Vector3{0, 0, 0}));
    EXPECT_EQ(vertex.normal, (Vector3{0, 0, -1}));
    EXPECT_EQ(vertex.tangent, (Vector4{1, 0, 0, -1}));
    EXPECT_EQ(vertex.color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(vertex.uv0, (Vector2{0, 0}));
    EXPECT_EQ(vertex.uv1, (Vector2{0, 0}));
    EXPECT_EQ(vertex.uv2, (Vector2{0, 0}));
    EXPECT_EQ(vertex.uv3, (Vector2{0, 0}));

    Engine::VertexHelper vh;
    // The short form takes only position, colour and uv0, and fills normal and tangent with the
    // same defaults as UIVertex::Default().
    vh.AddVert({1, 2, 3}, Color32{1, 2, 3, 4}, {0.5f, 0.25f});
    EXPECT_EQ(vh.Vertices()[0].normal, (Vector3{0, 0, -1}));
    EXPECT_EQ(vh.Vertices()[0].tangent, (Vector4{1, 0, 0, -1}));
    EXPECT_EQ(vh.Vertices()[0].uv0, (Vector2{0.5f, 0.25f}));
}

TEST_F(Graphics, DirtyMarksAreANoOpWhileInactiveAndEnablingMarksAllDirty) {
    auto& canvas = MakeCanvas();
    auto& object = MakeRect(canvas, "G", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    // Deactivated before the component is added, so the graphic has not been active when the
    // setters run.
    object.SetActive(false);
    auto& graphic = object.AddComponent<Graphic>();
    graphic.SetVerticesDirty();
    graphic.SetMaterialDirty();
    graphic.SetAllDirty();
    EXPECT_FALSE(graphic.VerticesDirty());
    EXPECT_FALSE(graphic.MaterialDirty());

    // The marks ignored above are not lost in effect: activation marks vertices and material
    // itself, and the next frame clears both.
    object.SetActive(true);
    EXPECT_TRUE(graphic.VerticesDirty());
    EXPECT_TRUE(graphic.MaterialDirty());
    EXPECT_TRUE(ui().NeedsFrame());
    Frames(1);
    EXPECT_FALSE(graphic.VerticesDirty());
    EXPECT_FALSE(graphic.MaterialDirty());
    EXPECT_FALSE(ui().NeedsFrame());

    // Disabling just the component behaves like deactivating its object, and enabling it marks
    // everything again.
    graphic.SetEnabled(false);
    graphic.SetVerticesDirty();
    EXPECT_FALSE(graphic.VerticesDirty());
    graphic.SetEnabled(true);
    EXPECT_TRUE(graphic.VerticesDirty());
    EXPECT_TRUE(graphic.MaterialDirty());
}

TEST_F(Graphics, DefaultMeshIsTheRectAsOneQuadInWorldCoordinates) {
    Engine::Screen::Current().SetSize(540, 960); // scale 0.5
    auto& canvas = MakeCanvas();
    auto& object = MakeRect(canvas, "G", {0, 0}, {0.25f, 0.5f}, {200, 100}, {400, 300});
    auto& graphic = object.AddComponent<Graphic>();
    graphic.SetColor({1, 0, 0, 1});
    Frames(1);

    // The corners run bottom-left, top-left, top-right, bottom-right. At scale 0.5 the left edge
    // is 200 - 50 * 0.5 = 175 px and the right edge 175 + 200 * 0.5 = 275 px.
    const auto& v = graphic.WorldVertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(graphic.WorldIndices(), (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
    // Pivot at (400, 300) canvas units = (200, 150) px; rect (-50, -50, 200, 100) units.
    EXPECT_EQ(v[0].position, (Vector3{175, 125, 0}));
    EXPECT_EQ(v[1].position, (Vector3{175, 175, 0}));
    EXPECT_EQ(v[2].position, (Vector3{275, 175, 0}));
    EXPECT_EQ(v[3].position, (Vector3{275, 125, 0}));
    EXPECT_EQ(v[0].uv0, (Vector2{0, 0}));
    EXPECT_EQ(v[1].uv0, (Vector2{0, 1}));
    EXPECT_EQ(v[2].uv0, (Vector2{1, 1}));
    EXPECT_EQ(v[3].uv0, (Vector2{1, 0}));
    EXPECT_EQ(v[0].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(v[0].normal, (Vector3{0, 0, -1}));
    // The walk's placement agrees with RectTransform's own.
    const Engine::Rect onScreen = object.GetRectTransform()->WorldRect();
    EXPECT_EQ(onScreen, (Engine::Rect{175, 125, 100, 50}));
    // A graphic with no texture of its own uses the shared white one.
    EXPECT_EQ(graphic.MainTexture(), Engine::Texture2D::White());
}

TEST_F(Graphics, RebuildsOnlyWhenDirtyOrMoved) {
    auto& canvas = MakeCanvas();
    auto& object = MakeRect(canvas, "G", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    auto& graphic = object.AddComponent<Graphic>();
    Frames(1);
    ASSERT_EQ(graphic.RebuildCount(), 1u);
    // Kept from the first build: idle frames must leave it unchanged, and the final check expects
    // it to have grown.
    const auto version = graphic.MeshVersion();

    Frames(5);
    EXPECT_EQ(graphic.RebuildCount(), 1u);
    EXPECT_EQ(graphic.MeshVersion(), version);

    graphic.SetColor(graphic.GetColor()); // no change, no rebuild
    Frames(1);
    EXPECT_EQ(graphic.RebuildCount(), 1u);

    graphic.SetRendererColor({0.5f, 0.5f, 0.5f, 1}); // draw-time tint: a redraw, not a rebuild
    EXPECT_TRUE(ui().NeedsFrame());
    Frames(1);
    EXPECT_EQ(graphic.RebuildCount(), 1u);

    object.GetRectTransform()->SetAnchoredPosition({10, 0});
    Frames(1);
    EXPECT_EQ(graphic.RebuildCount(), 2u);
    // Left edge of a 100-unit rect centred on a 1080-unit canvas and moved by 10: 540 - 50 + 10 =
    // 500.
    EXPECT_EQ(graphic.WorldVertices()[0].position.x, 1080 / 2 - 50 + 10);

    // Moving a parent moves the world rect too.
    auto& holder = MakeRect(canvas, "Holder", {0, 0}, {0, 0}, {10, 10});
    object.GetTransform().SetParent(&holder.GetTransform());
    Frames(1);
    EXPECT_EQ(graphic.RebuildCount(), 2u); // world position kept by re-parenting
    // Nothing is set on the graphic here; the ancestor's move alone has to trigger the rebuild.
    holder.GetRectTransform()->SetAnchoredPosition({0, 7});
    Frames(1);
    EXPECT_EQ(graphic.RebuildCount(), 3u);

    // An explicit mark forces a rebuild even though nothing has moved or changed.
    graphic.SetVerticesDirty();
    Frames(1);
    EXPECT_EQ(graphic.RebuildCount(), 4u);
    EXPECT_GT(graphic.MeshVersion(), version);
}

TEST_F(Graphics, ASteadyFrameRebuildsNothing) {
    auto& canvas = MakeCanvas();
    std::vector<Graphic*> graphics;
    for (int i = 0; i < 50; ++i)
        graphics.push_back(&MakeRect(canvas, "G", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {float(i), 0})
                                .AddComponent<Graphic>());
    Frames(2);
    // A copy, not a reference, so the layout pass count from before the idle frames is still there
    // to compare with. Two frames have run, yet each of the 50 graphics was built once.
    const auto stats = ui().GetStats();
    EXPECT_EQ(stats.meshRebuilds, 50u);
    EXPECT_FALSE(world.NeedsFrame());
    Frames(10);
    EXPECT_EQ(ui().GetStats().meshRebuilds, 50u);
    EXPECT_EQ(ui().GetStats().layoutPasses, stats.layoutPasses);
}

TEST_F(Graphics, ACustomGraphicBuildsItsOwnMeshAndTexture) {
    auto& canvas = MakeCanvas();
    auto& object = MakeRect(canvas, "Poly", {0, 0}, {0.5f, 0.5f}, {300, 200}, {500, 500});
    auto& triangle = object.AddComponent<Triangle>();
    Frames(1); // Update reads the rect size, then the first build
    EXPECT_EQ(triangle.size, 200);
    ASSERT_EQ(triangle.WorldVertices().size(), 3u);
    // The apex sits half the size above the pivot: 500 + 200 / 2 = 600.
    EXPECT_EQ(triangle.WorldVertices()[1].position, (Vector3{500, 600, 0}));

    // One graphic yields one command, carrying the overridden texture and the three indices of the
    // single triangle.
    const auto commands = ui().CollectDrawCommands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].texture, triangle.texture);
    EXPECT_EQ(commands[0].indices->size(), 3u);

    // A frame step that does not mark dirty does not rebuild.
    object.GetRectTransform()->SetSizeDelta({100, 100});
    Frames(1); // the rect changed size: rebuilt with the size read in this frame's Update
    EXPECT_EQ(triangle.size, 100);
    EXPECT_EQ(triangle.WorldVertices()[1].position, (Vector3{500, 550, 0}));
    // Update still runs in the next three frames but stores the same size, so the count must stand
    // still.
    const int calls = triangle.populateCalls;
    Frames(3);
    EXPECT_EQ(triangle.populateCalls, calls);
}

TEST_F(Graphics, RaycastAsksTheFiltersOnTheWayUp) {
    auto& canvas = MakeCanvas();
    auto& object = MakeRect(canvas, "G", {0, 0}, {0, 0}, {100, 100});
    auto& graphic = object.AddComponent<Graphic>();
    // Places the canvas before points are tested; the graphic then covers 0 to 100 on both axes.
    Frames(1);
    EXPECT_TRUE(graphic.ContainsScreenPoint({50, 50}));
    EXPECT_FALSE(graphic.ContainsScreenPoint({150, 50}));
    EXPECT_TRUE(graphic.Raycast({50, 50}));
    // The same point was hit just before, so the refusal comes from the disabled state and not
    // from the rectangle.
    graphic.SetEnabled(false);
    EXPECT_FALSE(graphic.Raycast({50, 50}));
}

} // namespace
