/*
 * Checks how a camera maps between world points, screen pixels and rays, and which camera counts
 * as the main one. The table is the plane z = 0, seen from cameras at negative z. The play view is
 * compared with fixed numbers, because a mirrored or flipped mapping would still survive the round
 * trips that the parameterized tests make under perspective and orthographic views.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "tests/engine/render/HeadlessRenderFixture.h"

namespace engine {
namespace {

class CameraTest : public testing::HeadlessRenderFixture {};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, ThePlayViewShowsTheTableUprightAndUnmirrored) {
  Camera& camera = MakeCamera({0, -2, -27});
  camera.SetFieldOfView(49.0f);
  device.SetDrawableSize({1080, 2220});

  // The corners of the screen on the table plane: x in [-6, 6] and y in [-14.3, 10.3] at 18:37.
  ExpectNear(camera.ScreenToWorldPoint({0, 2220, 27}), {-5.985f, 10.303f, 0}, 2e-3f);
  // Screen y grows upward, and a screen point's z is its distance ahead of the camera. At 27 units
  // half of the 49 degree view is 27 * tan(24.5°), about 12.30, so y runs from -14.30 to 10.30
  // around the camera's -2; half the width is 12.30 * 1080 / 2220, about 5.99.
  ExpectNear(camera.ScreenToWorldPoint({1080, 0, 27}), {5.985f, -14.303f, 0}, 2e-3f);
  const glm::vec3 right = camera.WorldToScreenPoint({1, -2, 0});
  const glm::vec3 above = camera.WorldToScreenPoint({0, -1, 0});
  EXPECT_GT(right.x, 540.0f);
  EXPECT_NEAR(right.y, 1110.0f, 1e-3f);
  EXPECT_GT(above.y, 1110.0f);
  EXPECT_NEAR(above.z, 27.0f, 1e-4f);
}

TEST_F(CameraTest, DepthIsNegativeBehindTheCamera) {
  Camera& camera = MakeCamera({0, -2, -27});
  // The camera stands at z = -27 and looks toward positive z, so z = -30 is 3 units behind it.
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -30}).z, 0.0f);
}

struct ViewCase {
  const char* name;
  glm::ivec2 screen;
  glm::vec3 position;
  glm::vec3 euler;
  bool orthographic;
  friend void PrintTo(const ViewCase& view, std::ostream* out) { *out << view.name; }
};

class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<ViewCase> {
 protected:
  Camera& MakeViewCamera() {
    device.SetDrawableSize(GetParam().screen);
    Camera& camera = MakeCamera(GetParam().position, GetParam().euler);
    camera.SetFieldOfView(49.0f);
    if (GetParam().orthographic) camera.SetOrthographic(12.0f, 0.3f, 100.0f);
    return camera;
  }
  // Two points lie off the table plane, so a mapping that assumed z = 0 would fail.
  const std::vector<glm::vec3> tablePoints{
      {0, 0, 0}, {-4.92f, 7.5f, 0}, {4.92f, 5.0f, -0.3f}, {3.1f, -9.0f, 0.5f}};
};

TEST_P(CameraRoundTripTest, WorldToScreenAndBackGivesTheSamePoint) {
  Camera& camera = MakeViewCamera();
  for (const glm::vec3& point : tablePoints) {
    const glm::vec3 screen = camera.WorldToScreenPoint(point);
    ExpectNear(camera.ScreenToWorldPoint(screen), point, 1e-3f);
  }
}

TEST_P(CameraRoundTripTest, ScreenToWorldAndBackGivesTheSamePixel) {
  Camera& camera = MakeViewCamera();
  const glm::vec2 size(GetParam().screen);
  for (const glm::vec3& screen :
       {glm::vec3(0, 0, 5), glm::vec3(size.x, size.y, 20), glm::vec3(size * 0.3f, 27)}) {
    // The tolerance here is in pixels for x and y, hence wider than the one for world units.
    ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint(screen)), screen, 2e-2f);
  }
}

TEST_P(CameraRoundTripTest, TheRayThroughAPointHitsTheTableWhereThatPointIs) {
  Camera& camera = MakeViewCamera();
  for (glm::vec3 point : tablePoints) {
    point.z = 0;
    const Ray ray = camera.ScreenPointToRay(glm::vec2(camera.WorldToScreenPoint(point)));
    ASSERT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // Keeps the division below valid and shows that the ray runs from the camera toward the table.
    ASSERT_GT(ray.direction.z, 0.0f);
    // Solves origin.z + t * direction.z = 0 for t: an origin at z = -27 with a direction z of 0.9
    // gives t = 30.
    const glm::vec3 hit = ray.PointAt(-ray.origin.z / ray.direction.z);
    ExpectNear(hit, point, 2e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ScreensAndViews, CameraRoundTripTest,
    ::testing::Values(ViewCase{"Phone18by37", {1080, 2220}, {0, -2, -27}, {0, 0, 0}, false},
                      ViewCase{"Phone9by16", {1080, 1920}, {0, -2, -27}, {0, 0, 0}, false},
                      ViewCase{"Tablet3by4", {1536, 2048}, {0, 3.083f, -17.51f}, {0, 0, 0}, false},
                      ViewCase{"Landscape", {1920, 1080}, {0, 2, -20}, {0, 0, 0}, false},
                      ViewCase{"TiltedView", {1080, 2220}, {0, -15, -10}, {-60, 0, 0}, false},
                      ViewCase{"FocusView", {1080, 2220}, {1.5f, 9.5f, -18}, {-15, 0, 0}, false},
                      ViewCase{"Orthographic", {1080, 1920}, {0, -2, -27}, {0, 0, 0}, true}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneMarkedMain) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& unmarked = scene.CreateObject("other").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& main = MakeCamera();
  EXPECT_EQ(Camera::Main(), &main);
  main.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  // The other camera is still marked but disabled, so marking this enabled one is enough to make
  // it the main camera.
  unmarked.SetMain(true);
  EXPECT_EQ(Camera::Main(), &unmarked);
}

}  // namespace
}  // namespace engine
