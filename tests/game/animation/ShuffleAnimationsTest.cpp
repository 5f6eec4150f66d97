/*
 * Checks the two motions that open a match: the split, which sends the whole deck into two stacks
 * in 72 frames, and the shuffle, which flies the cards back one by one. The fixture seeds and
 * shuffles the deck, so the card order is the same on each run, and its Split and ShuffleIn start
 * the motions with callbacks that write to the event log. StepAndNote then runs single frames and
 * remembers when an event first appeared, which lets the tests compare exact frames with those
 * computed from seconds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Euler.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenEngine.h"
#include "game/animation/GameAnimation.h"
#include "game/resources/SFXRepository.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The frame, counted from the first frame after the motions were started, by whose end `seconds` have
// passed.
int FrameAt(double seconds) { return std::max(1, static_cast<int>(std::ceil((seconds - 1e-4) * 60))); }

// The turn, in degrees, between a card's orientation and the given Euler angles.
float TurnBetween(const Card& card, const glm::vec3& degrees) {
  // Compares orientations as one rotation from the expected to the actual, because different Euler
  // triples can describe the same turn. The angle is only meaningful for a unit quaternion, hence
  // the normalising.
  const glm::quat difference = glm::inverse(engine::QuatFromEuler(degrees)) * card.GetTransform().Rotation();
  return glm::degrees(glm::angle(glm::normalize(difference)));
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Hears the shuffle sound, which the table's recording sink does not know.
class ShuffleSoundSink : public RecordingSoundSink {
 public:
  explicit ShuffleSoundSink(EventLog& log) : RecordingSoundSink(log), log_(log) {}
  void PlayShuffleCards() override { log_.push_back("sound:shuffle-cards"); }

 private:
  EventLog& log_;
};

class ShuffleAnimationsTest : public TableFixture {
 protected:
  ShuffleAnimationsTest() {
    SFXRepository::InstallSink(&shuffleSounds);
    // The seed must be set before the deck is shuffled, or the order would not be the chosen one.
    Deck::SetGameSeed(424242);
    cards = table.deck->Shuffle();
  }
  // The repository holds a plain pointer to shuffleSounds, which is destroyed right after this
  // body, so the table's own sink has to be put back here.
  ~ShuffleAnimationsTest() override { SFXRepository::InstallSink(&sounds); }

  // Steps frame by frame, noting the frame on which each event was first logged.
  void StepAndNote(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      ++frame;
      // try_emplace leaves an existing entry alone, so the first frame stands even though the log
      // is read again on later frames. Frames run through Frames() directly do not advance the
      // counter, which lets a test count from the start of the second motion.
      for (const std::string& event : events) eventFrames.try_emplace(event, frame);
    }
  }

  void Split() {
    table.gameAnimation->PrepareCardsToBeShuffled(cards, [this] { events.push_back("split"); });
  }
  void ShuffleIn() {
    table.gameAnimation->ShuffleCards(
        cards, [this] { events.push_back("shuffle-start"); }, [this] { events.push_back("shuffle-end"); });
  }

  // Where the split leaves card i: the even cards stacked on the left, the odd ones on the right, each
  // stack nearer the camera card by card, the right one a quarter step in front.
  static glm::vec3 SplitPosition(std::size_t i) {
    // Integer division gives the place within a stack. Card 10 is the sixth on the left, k = 5, at
    // z = -3 - 0.0375 * 5 = -3.1875; card 51 has k = 25 on the right, at z = -3 - 0.9375 - 0.00625
    // = -3.94375.
    const auto k = static_cast<float>(i / 2);
    const bool left = i % 2 == 0;
    return {left ? -1.5f : 1.5f, Deck::DeckCenter.y - 1.0f,
            -3.0f - 1.5f * 0.025f * k - (left ? 0.0f : 0.25f * 0.025f)};
  }
  static glm::vec3 SplitRotation(std::size_t i) {
    return i % 2 == 0 ? glm::vec3(0, 30, -15) : glm::vec3(0, -30, 15);
  }

  ShuffleSoundSink shuffleSounds{events};
  std::vector<Card*> cards;
  int frame = 0;
  std::map<std::string, int> eventFrames;
};

TEST_F(ShuffleAnimationsTest, TheSplitFansTheDeckIntoTwoStacksInOneSweep) {
  ASSERT_EQ(cards.size(), 52u);
  std::vector<int> ordersBefore;
  for (Card* card : cards) ordersBefore.push_back(card->Order());
  Split();
  StepAndNote(71);
  EXPECT_THAT(events, IsEmpty());
  StepAndNote(1);
  EXPECT_THAT(events, ElementsAre("split"));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "card " << i);
    ExpectNear(cards[i]->GetTransform().Position(), SplitPosition(i));
    EXPECT_LT(TurnBetween(*cards[i], SplitRotation(i)), 1e-2f);
    EXPECT_EQ(cards[i]->Order(), ordersBefore[i]);
  }
}

TEST_F(ShuffleAnimationsTest, TheSplitsEdgeCardsLandWhereTheyShould) {
  Split();
  Frames(72);
  // Written out as numbers on purpose, so that a mistake in SplitPosition cannot confirm itself.
  ExpectNear(cards[0]->GetTransform().Position(), {-1.5f, -4.0f, -3.0f});
  ExpectNear(cards[1]->GetTransform().Position(), {1.5f, -4.0f, -3.0f - 0.25f * 0.025f});
  ExpectNear(cards[51]->GetTransform().Position(),
             {1.5f, -4.0f, -3.0f - 1.5f * 0.025f * 25 - 0.25f * 0.025f});
  EXPECT_LT(TurnBetween(*cards[0], {0, 30, -15}), 1e-2f);
  EXPECT_LT(TurnBetween(*cards[1], {0, -30, 15}), 1e-2f);
}

TEST_F(ShuffleAnimationsTest, TheSplitEasesInAndOutExponentially) {
  const glm::vec3 start = cards[10]->GetTransform().Position();
  Split();
  // The frames are absolute and must rise, since one split runs through the loop: they stand for
  // 1/6, 1/2 and 5/6 of its 72 frames.
  for (int step : {12, 36, 60}) {
    SCOPED_TRACE(::testing::Message() << "frame " << step);
    while (frame < step) StepAndNote(1);
    const float progress = engine::EaseValue(engine::Ease::IN_OUT_EXPO, static_cast<float>(step) / 72.0f);
    ExpectNear(cards[10]->GetTransform().Position(), start + (SplitPosition(10) - start) * progress, 1e-3f);
  }
}

TEST_F(ShuffleAnimationsTest, TheCardsFlyBackOneAfterTheOtherToTheFrame) {
  Split();
  Frames(72);
  events.clear();
  std::vector<glm::vec3> split;
  for (Card* card : cards) split.push_back(card->GetTransform().Position());
  ShuffleIn();
  std::map<std::size_t, int> setOff;
  std::map<std::size_t, int> landed;
  for (int step = 0; step < 100; ++step) {
    StepAndNote(1);
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const glm::vec3 position = cards[i]->GetTransform().Position();
      if (!setOff.contains(i) && glm::distance(position, split[i]) > 1e-4f) setOff[i] = frame;
      if (!landed.contains(i) && position == glm::vec3(0.0f, -3.0f, -0.025f * static_cast<float>(i)))
        landed[i] = frame;
    }
  }
  EXPECT_THAT(events, ElementsAre("shuffle-start", "shuffle-end"));
  // An event that was never logged reads as frame 0 here, so its absence fails the check too.
  EXPECT_EQ(eventFrames["shuffle-start"], 1);
  EXPECT_EQ(eventFrames["shuffle-end"], FrameAt(1.42));
  // Card 5 waits 0.1 s, exactly 6 frames, so it first moves on frame 7 and lands at 0.5 s, frame
  // 30. Card 51 waits 1.02 s, or 61.2 frames, moves on frame 62 and lands at 1.42 s, frame 86,
  // together with the end callback. The small 1e-4 terms keep rounding from tipping whole frames
  // over.
  for (std::size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "card " << i);
    // A card sets off on the frame that ends past its delay, and lands 0.4 s after its delay.
    EXPECT_EQ(setOff[i], static_cast<int>(std::floor(0.02 * static_cast<double>(i) * 60 + 1e-4)) + 1);
    EXPECT_EQ(landed[i], FrameAt(0.02 * static_cast<double>(i) + 0.4));
  }
  EXPECT_EQ(setOff[51] - setOff[0], 61);
}

TEST_F(ShuffleAnimationsTest, TheShuffledDeckLiesSquaredAndFaceDownInItsNewOrder) {
  // Turned up first, so that lying face down at the end is the work of the shuffle and not just
  // how the deck started.
  for (Card* card : cards) card->FlipUp();
  Split();
  Frames(72);
  ShuffleIn();
  Frames(FrameAt(1.42));
  std::vector<Card*> byDepth = cards;
  std::sort(byDepth.begin(), byDepth.end(), [](const Card* a, const Card* b) {
    return a->GetTransform().Position().z > b->GetTransform().Position().z;
  });
  EXPECT_EQ(byDepth, table.deck->GetAllCards());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "card " << i);
    EXPECT_EQ(cards[i]->Order(), static_cast<int>(i));
    EXPECT_EQ(cards[i]->GetTransform().Position(), glm::vec3(0.0f, -3.0f, -0.025f * static_cast<float>(i)));
    EXPECT_FALSE(cards[i]->IsFacedUp());
    EXPECT_LT(TurnBetween(*cards[i], {0, 0, 0}), 1e-2f);
  }
  EXPECT_FALSE(engine::Tweens().IsTweening(&cards[51]->GetTransform()));
}

TEST_F(ShuffleAnimationsTest, TheMatchStartChainsTheSplitTheShuffleAndItsSound) {
  table.gameAnimation->PrepareCardsToBeShuffled(cards, [this] {
    events.push_back("split");
    table.gameAnimation->ShuffleCards(cards, SFXRepository::PlayShuffleCards,
                                      [this] { events.push_back("shuffled"); });
  });
  // That is 72 + 86 + 10 frames; the last ten would reveal an event that fires twice.
  StepAndNote(72 + FrameAt(1.42) + 10);
  EXPECT_THAT(events, ElementsAre("split", "sound:shuffle-cards", "shuffled"));
  EXPECT_EQ(eventFrames["split"], 72);
  // Motions started from a callback first move on the frame after it.
  EXPECT_EQ(eventFrames["sound:shuffle-cards"], 73);
  EXPECT_EQ(eventFrames["shuffled"], 72 + FrameAt(1.42));
}

TEST_F(ShuffleAnimationsTest, ShufflingNoCardsDoesNothingAndOneCardStartsAndEndsWithIt) {
  const std::vector<Card*> none;
  table.gameAnimation->ShuffleCards(
      none, [this] { events.push_back("start"); }, [this] { events.push_back("end"); });
  StepAndNote(60);
  // With no card to carry them, neither callback runs, not even the end one, so a caller must not
  // wait for it.
  EXPECT_THAT(events, IsEmpty());

  const std::vector<Card*> one = {cards[5]};
  frame = 0;
  // The delay follows the place in the group, the depth the place in the deck: card 5 is alone, so
  // it sets off at once and lands after 0.4 s, on frame 24, yet at z = -0.125.
  table.gameAnimation->ShuffleCards(
      one, [this] { events.push_back("start"); }, [this] { events.push_back("end"); });
  StepAndNote(30);
  EXPECT_THAT(events, ElementsAre("start", "end"));
  EXPECT_EQ(eventFrames["start"], 1);
  EXPECT_EQ(eventFrames["end"], 24);
  EXPECT_EQ(cards[5]->GetTransform().Position(), glm::vec3(0.0f, -3.0f, -0.025f * 5));
}

}  // namespace
}  // namespace game::testing
