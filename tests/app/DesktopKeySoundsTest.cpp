#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "app/VelmoraApp.h"
#include "engine/audio/AudioSystem.h"
#include "tests/scenario/AppOptions.h"
#include "tests/scenario/MainScreenEntry.h"
#include "tests/scenario/ScenarioMouse.h"
#include "tests/scenario/TableRest.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// The whole app on the headless runtime, heard through the audio system's record: the pooled sounds and
// the music play as they would through a sound card.
class DesktopKeySoundsTest : public ::testing::Test {
 protected:
  DesktopKeySoundsTest() : app_(scenario::HeadlessOptions(folder_.Path() / "preferences.db")) {}

  // The clips started since `from` (an index into the record), with the frame each started in.
  std::vector<std::string> ClipsPlayedSince(std::size_t from, double* firstTime = nullptr,
                                            double* lastTime = nullptr) {
    const std::vector<engine::AudioRecordEntry>& record = app_.GetRuntime().Audio().Record();
    std::vector<std::string> clips;
    for (std::size_t i = from; i < record.size(); ++i) {
      if (record[i].event != engine::AudioEvent::PLAY) continue;
      if (clips.empty() && firstTime != nullptr) *firstTime = record[i].time;
      if (lastTime != nullptr) *lastTime = record[i].time;
      clips.push_back(record[i].clipName);
    }
    return clips;
  }

  std::size_t RecordSize() { return app_.GetRuntime().Audio().Record().size(); }

  engine::TemporaryFolder folder_;
  VelmoraApp app_;
  // Keys go through SDL's own queue, as a keyboard's would.
  scenario::ScenarioMouse keyboard_{app_};
};

TEST_F(DesktopKeySoundsTest, PlayClicksAndTheMatchShufflesDealsRevealsAndStartsASong) {
  ASSERT_TRUE(scenario::PlayFromMainScreen(app_));
  std::vector<std::string> played = ClipsPlayedSince(0);
  std::erase_if(played, [](const std::string& clip) { return clip.find("card_") != std::string::npos; });
  ASSERT_EQ(played.size(), 5u) << ::testing::PrintToString(played);
  EXPECT_EQ(played[0], "button_click");
  EXPECT_TRUE(played[1] == "song_1" || played[1] == "song_2") << played[1];
  EXPECT_EQ(played[2], "shuffle");
  EXPECT_EQ(played[3], "deal");
  EXPECT_EQ(played[4], "reveal_piles");
}

struct KeySound {
  SDL_Keycode key;
  std::vector<std::string> inTheKeysFrame;
};

class DesktopKeyClickTest : public DesktopKeySoundsTest, public ::testing::WithParamInterface<KeySound> {};

// A key does what its button does, with the button's click in the frame it is accepted.
TEST_P(DesktopKeyClickTest, TheKeyClicksInTheFrameItIsAccepted) {
  ASSERT_TRUE(scenario::PlayFromMainScreen(app_));
  const std::size_t mark = RecordSize();
  double first = 0;
  double last = 0;
  keyboard_.PressKey(GetParam().key);
  std::vector<std::string> played = ClipsPlayedSince(mark, &first, &last);
  std::erase_if(played, [](const std::string& clip) { return clip.find("card_") != std::string::npos; });
  EXPECT_EQ(played, GetParam().inTheKeysFrame);
  EXPECT_EQ(first, last) << "the clicks came in different frames";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DesktopKeyClickTest,
    ::testing::Values(KeySound{SDLK_t, {"tip_click"}}, KeySound{SDLK_z, {"undo_click"}},
                      KeySound{SDLK_n, {"button_click"}}, KeySound{SDLK_r, {"button_click"}},
                      // The wand's press, then the found move's second click and its reveal, at once.
                      KeySound{SDLK_w, {"wand_click", "wand_click", "wand_reveal"}}),
    [](const ::testing::TestParamInfo<KeySound>& info) {
      return std::string(SDL_GetKeyName(info.param.key));
    });

TEST_F(DesktopKeySoundsTest, TheTipEndsWithItsSoundWhenTheTableOpensAgain) {
  ASSERT_TRUE(scenario::PlayFromMainScreen(app_));
  keyboard_.PressKey(SDLK_t);
  const std::size_t mark = RecordSize();
  ASSERT_TRUE(scenario::WaitUntilAtRest(app_));
  std::vector<std::string> played = ClipsPlayedSince(mark);
  std::erase_if(played, [](const std::string& clip) { return clip.find("card_") != std::string::npos; });
  EXPECT_EQ(played, std::vector<std::string>{"tip_end"});
}

}  // namespace
