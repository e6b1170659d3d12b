// The camera: centring, following with the view's own height, shaking at
// both edges and in between.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "actors/map_steps.h"
#include "map/view.h"

namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetView(); }
  void TearDown() override { ResetView(); }
  static std::pair<int, int> Camera() { return {g_view.cameraX, g_view.cameraY}; }
};

TEST_F(CameraTest, AScreenSizedMapFollowsOnlyInTheStatusPanelsHeight) {
  SetBackgroundGeometry(640, 480);
  CenterCamera(600, 470);
  EXPECT_EQ(Camera(), std::make_pair(0, 0)) << "centring limits with the whole screen";
  AimCamera(600, 470);
  EXPECT_EQ(Camera(), std::make_pair(0, 59)) << "following limits with the 421 lines of the view";
  AimCamera(600, 260);
  EXPECT_EQ(Camera(), std::make_pair(0, 20));
  AimCamera(-50, -50);
  EXPECT_EQ(Camera(), std::make_pair(0, 0));
}

TEST_F(CameraTest, LimitsOnBigAndSmallMaps) {
  struct Case {
    int width, height, x, y;
    std::pair<int, int> centred, followed;
  };
  // For (1990, 1490), x 1990 - 320 = 1670 is cut to 2000 - 640 = 1360, and y 1490 - 240 = 1250 to
  // 1500 - 480 = 1020 when centred or 1500 - 421 = 1079 when followed. Where the map is smaller
  // than the view that limit would be negative, and the camera stays at 0.
  const Case cases[] = {
      {2000, 1500, 1000, 700, {680, 460}, {680, 460}},
      {2000, 1500, 1990, 1490, {1360, 1020}, {1360, 1079}},
      {2000, 1500, 5, 5, {0, 0}, {0, 0}},
      {400, 300, 390, 290, {0, 0}, {0, 0}},   // smaller than the view on both axes
      {600, 2000, 500, 1000, {0, 760}, {0, 760}},
  };
  for (const Case& c : cases) {
    SetBackgroundGeometry(c.width, c.height);
    CenterCamera(c.x, c.y);
    EXPECT_EQ(Camera(), c.centred) << c.width << "x" << c.height << " at " << c.x << "," << c.y;
    AimCamera(c.x, c.y);
    EXPECT_EQ(Camera(), c.followed) << c.width << "x" << c.height << " at " << c.x << "," << c.y;
  }
}

TEST_F(CameraTest, ShakingTremblesSidewaysAndStaysInsideAtTheEdges) {
  SetBackgroundGeometry(2000, 1000);
  g_view.shake = 1;
  // An even counter gives the lower x and an odd one the higher. A call runs four frames, so the
  // next one starts on an even count again. At the right edge the pair shifts inward, to 1354 and
  // 1360 instead of 1357 and 1363.
  auto shaken = [](int x) {
    std::vector<int> xs;
    for (int frame = 0; frame < 4; ++frame) {
      AimCamera(x, 500);
      xs.push_back(g_view.cameraX);
      EXPECT_EQ(g_view.cameraY, 260) << "only x trembles";
    }
    return xs;
  };
  EXPECT_EQ(shaken(100), std::vector<int>({0, 6, 0, 6})) << "left edge";
  EXPECT_EQ(shaken(1990), std::vector<int>({1354, 1360, 1354, 1360})) << "right edge: W - 646 and W - 640";
  EXPECT_EQ(shaken(1000), std::vector<int>({677, 683, 677, 683})) << "elsewhere +-3 around the followed position";
  EXPECT_EQ(g_view.shakeCounter, 12u);

  g_view.shakeCounter = 999999;
  AimCamera(1000, 500);
  EXPECT_EQ(g_view.cameraX, 683) << "999,999 is odd";
  EXPECT_EQ(g_view.shakeCounter, 0u) << "the counter wraps after 999,999";
  g_view.shake = 0;
  AimCamera(1000, 500);
  EXPECT_EQ(g_view.cameraX, 680);
}

TEST_F(CameraTest, TheCameraStaysPutWhileNoActorIsFollowed) {
  SetBackgroundGeometry(2000, 1000);
  g_view.followedActor = -1;
  g_view.cameraX = 123;
  g_view.cameraY = 45;
  UpdateCamera();
  EXPECT_EQ(Camera(), std::make_pair(123, 45));
}

}  // namespace
