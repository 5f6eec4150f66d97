/*
 * Checks how a SpriteRenderer splits its area into quads when a tile size is set. The fixture
 * submits one renderer straight to a recording object, without running a frame, and compares the
 * corners and texture coordinates of each quad with a table of expected ones. Tiles start at the
 * bottom-left corner and are cut at the right and top edges. A tile size that is unusable, or that
 * would need too many tiles, gives one quad stretched over the whole area.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SpriteSubmission.h"
#include "tests/engine/render/HeadlessRenderFixture.h"

namespace engine {
namespace {

// Keeps every quad a drawable submits.
class RecordingSubmission : public SpriteSubmission {
 public:
  // The quads are copied out of the span, so the record does not depend on the caller's buffer.
  // The texture is noted once per call, which lets a test count the calls.
  void Add(const SpriteLook& look, std::span<const SpriteQuad> added) override {
    textures.push_back(look.texture);
    quads.insert(quads.end(), added.begin(), added.end());
  }
  // The whole quad is ignored and only its pieces are kept, since those are what cover the area.
  void AddPieces(const SpriteLook& look, const SpriteQuad&, std::span<const SpriteQuad> pieces) override {
    Add(look, pieces);
  }

  std::vector<const Texture*> textures;
  std::vector<SpriteQuad> quads;
};

// A quad as the area it covers in the renderer's local units, and the part of the texture it shows.
struct ExpectedQuad {
  float left, bottom, right, top;
  glm::vec4 uv;  // left, top, right, bottom with v = 0 the texture's top row
};

struct TilingCase {
  const char* name;
  glm::vec2 area;
  std::optional<glm::vec2> tile;
  std::vector<ExpectedQuad> quads;  // bottom row first, left to right
  // GoogleTest finds this function by argument type and prints the case's name instead of its raw
  // bytes.
  friend void PrintTo(const TilingCase& tiling, std::ostream* out) { *out << tiling.name; }
};

// The sprite is the middle of an 8 x 8 texture, (2, 2) to (6, 6), at 4 pixels per unit: one unit square
// whose texture coordinates run from 0.25 to 0.75 both ways.
constexpr glm::vec4 WHOLE{0.25f, 0.25f, 0.75f, 0.75f};
// Where the renderer's object stands, so that the corners are seen to follow its transform.
constexpr glm::vec3 PLACE{3.0f, -2.0f, 5.0f};

class TiledRendererTest : public testing::HeadlessRenderFixture {
 protected:
  std::vector<SpriteQuad> Submitted(glm::vec2 area, std::optional<glm::vec2> tile) {
    Camera& camera = MakeCamera();
    Image image{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)};
    // The region leaves a two-pixel border in the texture, so coordinates that ran over the full 0
    // to 1 range would be caught.
    auto sprite = std::make_shared<Sprite>("felt", device.CreateTexture("felt", image, true),
                                           glm::ivec4(2, 2, 4, 4), 4.0f);
    SpriteRenderer& tiled = MakeRenderer("backdrop", sprite, PLACE);
    tiled.SetSize(area);
    tiled.SetTileSize(tile);
    RecordingSubmission submission;
    tiled.Submit(camera, submission);
    // One entry means that all tiles arrived in a single Add call, however many there are.
    EXPECT_EQ(submission.textures, std::vector<const Texture*>{sprite->GetTexture().get()});
    std::vector<SpriteQuad> quads = submission.quads;
    // Sorting by the bottom-left corner, row first, makes the result independent of the order of
    // submission. Heights are compared exactly, so tiles of one row must share the very same y
    // value.
    std::sort(quads.begin(), quads.end(), [](const SpriteQuad& a, const SpriteQuad& b) {
      return a.corners[0].y != b.corners[0].y ? a.corners[0].y < b.corners[0].y
                                              : a.corners[0].x < b.corners[0].x;
    });
    return quads;
  }

  static void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
  }

  static void ExpectQuad(const SpriteQuad& actual, const ExpectedQuad& expected, const std::string& what) {
    // Corners run counter-clockwise from the bottom left. The object is neither turned nor scaled,
    // so adding its position is enough to turn local units into world ones.
    ExpectNear(actual.corners[0], PLACE + glm::vec3(expected.left, expected.bottom, 0),
               what + " bottom-left");
    ExpectNear(actual.corners[1], PLACE + glm::vec3(expected.right, expected.bottom, 0),
               what + " bottom-right");
    ExpectNear(actual.corners[2], PLACE + glm::vec3(expected.right, expected.top, 0), what + " top-right");
    ExpectNear(actual.corners[3], PLACE + glm::vec3(expected.left, expected.top, 0), what + " top-left");
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual.uvRect[i], expected.uv[i], 1e-5f) << what << " uv " << i;
  }
};

class TiledRendererGridTest : public TiledRendererTest, public ::testing::WithParamInterface<TilingCase> {};

// An area 2.5 wide with tiles of 1 starts at -1.25 and leaves 0.5 for the third column, whose
// right texture edge is 0.25 + 0.5 * 0.5 = 0.5. With 0.25 of height left for a top row, v runs
// from 0.75 - 0.25 * 0.5 = 0.625 to 0.75. For 0.3 by 0.1, rounding in the division must not add a
// sliver of a fourth column.
TEST_P(TiledRendererGridTest, CoversTheAreaWithTilesFromItsBottomLeftCorner) {
  const TilingCase& tiling = GetParam();
  const std::vector<SpriteQuad> quads = Submitted(tiling.area, tiling.tile);
  // Stops the test on a mismatch, because the loop uses one index for both lists.
  ASSERT_EQ(quads.size(), tiling.quads.size());
  for (std::size_t i = 0; i < quads.size(); ++i)
    ExpectQuad(quads[i], tiling.quads[i], "quad " + std::to_string(i));
}

// A cut column shows the left part of the sprite; a cut row at the top shows its bottom part.
INSTANTIATE_TEST_SUITE_P(
    Grids, TiledRendererGridTest,
    ::testing::Values(
        TilingCase{"untiled", {3, 2}, std::nullopt, {{-1.5f, -1, 1.5f, 1, WHOLE}}},
        TilingCase{"exact multiple",
                   {2, 2},
                   glm::vec2(1, 1),
                   {{-1, -1, 0, 0, WHOLE}, {0, -1, 1, 0, WHOLE}, {-1, 0, 0, 1, WHOLE}, {0, 0, 1, 1, WHOLE}}},
        TilingCase{"cut last column",
                   {2.5f, 1},
                   glm::vec2(1, 1),
                   {{-1.25f, -0.5f, -0.25f, 0.5f, WHOLE},
                    {-0.25f, -0.5f, 0.75f, 0.5f, WHOLE},
                    {0.75f, -0.5f, 1.25f, 0.5f, {0.25f, 0.25f, 0.5f, 0.75f}}}},
        TilingCase{"cut top row",
                   {1, 1.25f},
                   glm::vec2(1, 1),
                   {{-0.5f, -0.625f, 0.5f, 0.375f, WHOLE},
                    {-0.5f, 0.375f, 0.5f, 0.625f, {0.25f, 0.625f, 0.75f, 0.75f}}}},
        TilingCase{"cut corner with oblong tiles",
                   {3, 1.5f},
                   glm::vec2(2, 1),
                   {{-1.5f, -0.75f, 0.5f, 0.25f, WHOLE},
                    {0.5f, -0.75f, 1.5f, 0.25f, {0.25f, 0.25f, 0.5f, 0.75f}},
                    {-1.5f, 0.25f, 0.5f, 0.75f, {0.25f, 0.5f, 0.75f, 0.75f}},
                    {0.5f, 0.25f, 1.5f, 0.75f, {0.25f, 0.5f, 0.5f, 0.75f}}}},
        TilingCase{"one tile bigger than the area",
                   {1, 1},
                   glm::vec2(4, 2),
                   {{-0.5f, -0.5f, 0.5f, 0.5f, {0.25f, 0.5f, 0.375f, 0.75f}}}},
        TilingCase{"tiles with no exact binary size",
                   {0.3f, 0.1f},
                   glm::vec2(0.1f, 0.1f),
                   {{-0.15f, -0.05f, -0.05f, 0.05f, WHOLE},
                    {-0.05f, -0.05f, 0.05f, 0.05f, WHOLE},
                    {0.05f, -0.05f, 0.15f, 0.05f, WHOLE}}},
        TilingCase{"zero tile width", {3, 2}, glm::vec2(0, 1), {{-1.5f, -1, 1.5f, 1, WHOLE}}},
        TilingCase{"negative tile height", {3, 2}, glm::vec2(1, -1), {{-1.5f, -1, 1.5f, 1, WHOLE}}},
        TilingCase{"grid above the tile limit", {65, 64}, glm::vec2(1, 1), {{-32.5f, -32, 32.5f, 32, WHOLE}}},
        TilingCase{"grid whose tile count overflows an int",
                   {65536, 65536},
                   glm::vec2(1, 1),
                   {{-32768, -32768, 32768, 32768, WHOLE}}},
        TilingCase{"tiles too small to count", {2, 2}, glm::vec2(1e-12f, 1e-12f), {{-1, -1, 1, 1, WHOLE}}}));

// 64 * 64 = 4096 tiles are still drawn singly, while the 65 x 64 grid among the cases above needs
// 4160 and becomes one quad.
TEST_F(TiledRendererTest, AGridAtTheTileLimitIsDrawnTileByTile) {
  const std::vector<SpriteQuad> quads = Submitted({64, 64}, glm::vec2(1, 1));
  ASSERT_EQ(quads.size(), 4096u);
  // With the area centred on the object, the first tile starts at -32 and the last ends at 32, so
  // the corner tiles show that the grid spans all of it.
  ExpectQuad(quads.front(), {-32, -32, -31, -31, WHOLE}, "first");
  ExpectQuad(quads.back(), {31, 31, 32, 32, WHOLE}, "last");
}

}  // namespace
}  // namespace engine
