/*
 * Drives the static sound effect calls and reads the outcome in two places: the audio record,
 * which tells what played, on which object, when and how loud, and the pools, which show how many
 * instances are idle. A call borrows an instance from its sound's pool and plays it, and the
 * instance returns by itself when the loan expires, so frames are advanced only where time
 * matters. All tests but the last share the fixture; the last builds its own runtime on a folder
 * without sounds.
 */
#include "game/resources/SfxPools.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/resources/SongRepository.h"
#include "scene/resources/SoundEffectTemplates.h"
#include "tests/game/resources/ResourcesFixture.h"

namespace game::testing {
namespace {

using engine::AudioEvent;

// The name travels with the function so that a failure inside a loop can say which call it was.
struct EffectCall {
  const char* name;
  void (*play)();
};

// Fourteen operations stand against sixteen sounds, because moving and flipping a card each choose
// between two variants. The loops below cover only what is listed, so a new operation needs an
// entry here.
const std::vector<EffectCall>& EveryEffectCall() {
  static const std::vector<EffectCall> calls = {
      {"PlayGenericButtonClick", SfxPools::PlayGenericButtonClick},
      {"PlayShowHideLayeredScreen", SfxPools::PlayShowHideLayeredScreen},
      {"PlayShuffleCards", SfxPools::PlayShuffleCards},
      {"PlayDistributeCards", SfxPools::PlayDistributeCards},
      {"PlayRevealPilesTopCards", SfxPools::PlayRevealPilesTopCards},
      {"PlayTipClick", SfxPools::PlayTipClick},
      {"PlayTipAnimationEnd", SfxPools::PlayTipAnimationEnd},
      {"PlayMagicWandClick", SfxPools::PlayMagicWandClick},
      {"PlayMagicWandCardReveal", SfxPools::PlayMagicWandCardReveal},
      {"PlayUndoClick", SfxPools::PlayUndoClick},
      {"PlayReplenish", SfxPools::PlayReplenish},
      {"PlayCardMovedToFoundation", SfxPools::PlayCardMovedToFoundation},
      {"PlayMovingCard", SfxPools::PlayMovingCard},
      {"PlayFlippingCard", SfxPools::PlayFlippingCard},
  };
  return calls;
}

// Counts over every pool, which relies on the SoundEffect values running from 0 to
// SOUND_EFFECT_COUNT - 1 without gaps and on each having a pool.
std::size_t IdleCopies() {
  std::size_t idle = 0;
  for (std::size_t i = 0; i < SOUND_EFFECT_COUNT; ++i)
    idle += SfxPools::PoolOf(static_cast<SoundEffect>(i))->Pool().size();
  return idle;
}

using SoundEffectsTest = ResourcesFixture;

TEST_F(SoundEffectsTest, EachPoolStartsAtItsSizeUnderAHolderNamedAfterItsSound) {
  struct Expected {
    SoundEffect effect;
    const char* holder;
    std::size_t size;
  };
  // Names three of the sounds that start with one instance and all five that start with two; the
  // sum at the end, 11 + 10 = 21, takes in the rest.
  for (const Expected& expected :
       {Expected{SoundEffect::GENERIC_BUTTON_CLICK, "GenericButtonClickSFX's", 1},
        Expected{SoundEffect::MAGIC_WAND_CLICK, "MagicWandClickSFX's", 1},
        Expected{SoundEffect::REPLENISH, "ReplenishSFX's", 1},
        Expected{SoundEffect::CARD_MOVED_TO_FOUNDATION, "CardMovedToFoundationSFX's", 2},
        Expected{SoundEffect::MOVING_CARD_1, "MovingCard1SFX's", 2},
        Expected{SoundEffect::MOVING_CARD_2, "MovingCard2SFX's", 2},
        Expected{SoundEffect::FLIPPING_CARD_1, "FlippingCard1SFX's", 2},
        Expected{SoundEffect::FLIPPING_CARD_2, "FlippingCard2SFX's", 2}}) {
    const ResourcePool* pool = SfxPools::PoolOf(expected.effect);
    ASSERT_NE(pool, nullptr) << expected.holder;
    EXPECT_EQ(pool->GetParent().Object().Name(), expected.holder);
    EXPECT_EQ(pool->Pool().size(), expected.size) << expected.holder;
  }
  // Eleven sounds start with one instance, the five card sounds with two.
  EXPECT_EQ(IdleCopies(), 11u * 1u + 5u * 2u);
}

TEST_F(SoundEffectsTest, AnEffectPlaysOnItsOwnInstanceAtTheEffectsVolume) {
  SfxPools::PlayUndoClick();

  const auto plays = RecordOf(AudioEvent::PLAY);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clipName, "undo_click");
  // The template's name followed by the index of the pool's only copy.
  EXPECT_EQ(plays[0].objectName, "UndoClickSFX0");
  EXPECT_FLOAT_EQ(plays[0].volume, SfxPools::VOLUME_ON);
}

TEST_F(SoundEffectsTest, WithEffectsOffNothingIsBorrowedAndNothingPlaysUntilTheyAreOnAgain) {
  SfxPools::EnableAudio(false);
  const std::size_t idleBefore = IdleCopies();

  for (const EffectCall& call : EveryEffectCall()) call.play();

  EXPECT_TRUE(Record().empty());
  // A borrow would lower this count even if it made no sound, so the record alone would not show
  // it.
  EXPECT_EQ(IdleCopies(), idleBefore);

  SfxPools::EnableAudio(true);
  SfxPools::PlayTipClick();
  const auto plays = RecordOf(AudioEvent::PLAY);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_FLOAT_EQ(plays[0].volume, 0.7f);
}

TEST_F(SoundEffectsTest, EveryOperationPlaysItsOwnSound) {
  std::set<std::string> clips;
  for (const EffectCall& call : EveryEffectCall()) {
    // Emptied before each call, so that the single play found below belongs to this call.
    ClearRecord();
    call.play();
    const auto plays = RecordOf(AudioEvent::PLAY);
    ASSERT_EQ(plays.size(), 1u) << call.name;
    clips.insert(plays[0].clipName);
  }
  // Whichever variant a card move or flip draws, it adds one clip, so the count is fourteen
  // whatever the draws.
  EXPECT_EQ(clips.size(), EveryEffectCall().size()) << "two operations share a sound";
}

TEST_F(SoundEffectsTest, ALoanEndsAfterThreeSecondsToTheFrameAndCutsOffALongerSound) {
  SfxPools::PlayTipClick();
  const ResourcePool& pool = *SfxPools::PoolOf(SoundEffect::TIP_CLICK);
  // The pool's single instance is out on loan, and its coming back marks the end of the loan.
  ASSERT_TRUE(pool.Pool().empty());

  Frames(179);
  EXPECT_TRUE(pool.Pool().empty());
  EXPECT_TRUE(RecordOf(AudioEvent::STOP).empty());

  Frames(1);
  EXPECT_EQ(pool.Pool().size(), 1u);
  const auto stops = RecordOf(AudioEvent::STOP);
  // The clip lasts 4 s and the loan 3 s, so this stop comes from the returning instance and not
  // from the sound running out.
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_EQ(stops[0].clipName, "tip_click");
  // The tolerance is far below the 1/60 s of a frame, so a stop one frame early or late would
  // fail.
  EXPECT_NEAR(stops[0].time - RecordOf(AudioEvent::PLAY)[0].time, SfxPools::SFX_EXPIRATION_TIME, 1e-6);
}

TEST_F(SoundEffectsTest, RepeatsOfOneCardMoveVariantWithinTheLoanEachPlayOnAnInstanceOfTheirOwn) {
  // The variant is drawn at every play: play until one of them has sounded three times.
  std::map<std::string, std::vector<std::string>> instancesByClip;
  // With two variants, one must reach its third play by the fifth draw at the latest, so the bound
  // of 20 is only a guard. No frame passes, so no instance comes back in between.
  for (int play = 0; play < 20; ++play) {
    ClearRecord();
    SfxPools::PlayMovingCard();
    const auto plays = RecordOf(AudioEvent::PLAY);
    ASSERT_EQ(plays.size(), 1u);
    auto& instances = instancesByClip[plays[0].clipName];
    instances.push_back(plays[0].objectName);
    if (instances.size() == 3) break;
  }
  for (const auto& [clip, instances] : instancesByClip) {
    EXPECT_TRUE(clip == "card_slide_1" || clip == "card_slide_2") << clip;
    // Names start from zero again in an added batch, so this also needs the third loan to carry a
    // name other than those of the first two.
    EXPECT_EQ(std::set<std::string>(instances.begin(), instances.end()).size(), instances.size()) << clip;
  }
  // If this clip never came up, the lookup adds an empty list, whose size of 0 rightly points to
  // the other variant.
  const bool firstPlayedThrice = instancesByClip["card_slide_1"].size() == 3;
  const ResourcePool& grown =
      *SfxPools::PoolOf(firstPlayedThrice ? SoundEffect::MOVING_CARD_1 : SoundEffect::MOVING_CARD_2);
  EXPECT_EQ(grown.GetParent().ChildCount(), 12) << "its pool of two grows by ten at the third play";
  // 12 instances less the 3 on loan.
  EXPECT_EQ(grown.Pool().size(), 9u);
}

TEST_F(SoundEffectsTest, BothVariantsOfTheCardFlipComeUp) {
  std::set<std::string> clips;
  // With an even draw, the chance that 40 plays miss one variant is 2 in 2^40. The record is not
  // cleared, so it holds all of them.
  for (int play = 0; play < 40; ++play) SfxPools::PlayFlippingCard();
  for (const auto& entry : RecordOf(AudioEvent::PLAY)) clips.insert(entry.clipName);
  EXPECT_EQ(clips, (std::set<std::string>{"card_flip_1", "card_flip_2"}));
}

TEST_F(SoundEffectsTest, TheWandThatFindsAMovePlaysTwoClicksAndTheRevealTogether) {
  SfxPools::PlayMagicWandClick();
  // The click pool starts with one instance, which is already lent, so this call makes it grow.
  SfxPools::PlayMagicWandClick();
  SfxPools::PlayMagicWandCardReveal();

  const auto plays = RecordOf(AudioEvent::PLAY);
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(plays[0].clipName, "wand_click");
  EXPECT_EQ(plays[1].clipName, "wand_click");
  EXPECT_EQ(plays[2].clipName, "wand_reveal");
  EXPECT_NE(plays[0].objectName, plays[1].objectName) << "the second click must not restart the first";
  EXPECT_EQ(plays[0].time, plays[2].time);
  EXPECT_TRUE(RecordOf(AudioEvent::STOP).empty());
  // An effect lasts 0.4 s, or 24 frames, so after one frame both clicks must still be sounding.
  Frames(1);
  auto* first = GetScene().Find(plays[0].objectName)->Get<engine::AudioSource>();
  auto* second = GetScene().Find(plays[1].objectName)->Get<engine::AudioSource>();
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_TRUE(second->IsPlaying());
}

// A plain TEST, because the fixture's constructor writes the sounds before a test body could leave
// them out. The steps follow the fixture's order by hand.
TEST(MissingSoundsTest, AMissingClipIsReportedOnceAndItsSoundStaysSilent) {
  ResourcesFixture::ResetRepositories();
  engine::TemporaryFolder folder;
  ResourcesFixture::WriteData(folder.Path() / "data", false);
  engine::Resources::SetDataFolder(folder.Path() / "data");
  {
    // The inner block ends this runtime before the statics and the data folder are reset below.
    engine::Runtime runtime{engine::Runtime::Options{}};
    runtime.GetScene()
        .CreateObject("SFXRepository")
        .AddComponent<SfxPools>(scene::LoadSoundEffectTemplates());
    int tipClickLines = 0;
    // The comparison adds 1 for each line that names the clip, so a repeated report would raise
    // the count above one.
    for (const auto& line : engine::Log::Captured())
      tipClickLines += line.text.find("Sounds/tip_click") != std::string::npos;
    EXPECT_EQ(tipClickLines, 1);

    auto& songs = runtime.GetScene().CreateObject("SongRepository").AddComponent<SongRepository>();
    // A frame passes before the lines are counted, so that messages from starting up are not taken
    // for messages from playing.
    runtime.AdvanceFrames(1);
    const std::size_t linesBefore = engine::Log::Captured().size();
    // Playing twice, and then a song, must add no line: a missing clip is reported when it is
    // loaded, not each time it is asked for.
    SfxPools::PlayTipClick();
    SfxPools::PlayTipClick();
    songs.PlaySong1();
    runtime.AdvanceFrames(1);

    EXPECT_TRUE(runtime.Audio().Record().empty());
    EXPECT_EQ(engine::Log::Captured().size(), linesBefore) << engine::Log::Captured().back().text;
  }
  ResourcesFixture::ResetRepositories();
  engine::Resources::SetDataFolder({});
}

}  // namespace
}  // namespace game::testing
