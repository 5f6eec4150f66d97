/*
 * Tests how the configuration handler loads, applies and stores the player's settings on a real
 * table. Tests write a record into the preference store and load it, or call the handler's change
 * methods, then look at the cards, spots, camera, volumes and the stored text. Records with bad
 * numbers, damaged text or a missing member must fall back to defaults, log one warning and stay
 * in the store as they were. The background tests build a second handler with a short style list,
 * so that the sky and the pattern can be followed exactly.
 */
#include "game/settings/ConfigurationHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PreferenceStore.h"
#include "game/animation/SkyboxAnimation.h"
#include "game/resources/SfxPools.h"
#include "game/resources/SongRepository.h"
#include "game/settings/ConfigurationPreferences.h"
#include "game/settings/SharedState.h"
#include "tests/game/support/TableFixture.h"

namespace game::testing {
namespace {

// The real table with the configuration handler the scene builds, loaded once on a first run's empty store
// by the fixture, as the match controller does before the first frame.
class ConfigurationHandlerTest : public TableFixture {
 protected:
  ConfigurationHandler& Handler() { return *table.configurationHandler; }
  engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }

  // A record stored as an earlier run left it, then loaded as the next run does.
  void LoadStored(const std::string& text) {
    // The log is cleared after the write and before the load, so the warnings a test counts come
    // from this load and not from the fixture's own first one.
    Store().SetString(ConfigurationPreferences::CONFIGURATION, text);
    Store().Flush();
    engine::Log::ClearCaptured();
    Handler().LoadConfiguration();
  }

  std::string StoredText() { return Store().GetString(ConfigurationPreferences::CONFIGURATION); }

  // Follows the style pointer without a check, so the type has to be one the handler lists.
  const std::vector<std::shared_ptr<engine::Sprite>>& Sheet(CardFaceType type) {
    return Handler().GetCardFaceStyle(static_cast<int>(type))->CardFaceSpriteSheet;
  }

  // Whether every card wears the face its name names in that style.
  bool EveryCardWears(CardFaceType type) {
    // A face sprite carries its card's name, such as "ACE SPADES", and that name leads to the
    // card. Sprites are compared by pointer, so the same card drawn in another style does not
    // count.
    for (const std::shared_ptr<engine::Sprite>& face : Sheet(type)) {
      if (CardNamed(face->Name()).Face().GetSprite() != face) return false;
    }
    return true;
  }

  // Goes through the whole deck, since all cards share one back sprite and no name links a back to
  // its card.
  bool EveryCardHasBack(CardBackType type) {
    const auto& back = Handler().GetCardBackStyle(static_cast<int>(type))->CardBack;
    for (const Card* card : table.deck->GetAllCards()) {
      if (card->Back().GetSprite() != back) return false;
    }
    return true;
  }

  static std::vector<std::string> Warnings() {
    std::vector<std::string> warnings;
    for (const engine::Log::Line& line : engine::Log::Captured()) {
      if (line.level == engine::Log::Level::WARNING) warnings.push_back(line.text);
    }
    return warnings;
  }

  // Counts only warnings that mention the key, so an unrelated warning does not disturb the
  // "exactly one" checks.
  static int WarningsAbout(const std::string& key) {
    int count = 0;
    for (const engine::Log::Line& line : engine::Log::Captured()) {
      if (line.level == engine::Log::Level::WARNING && line.text.find(key) != std::string::npos) ++count;
    }
    return count;
  }
};

TEST_F(ConfigurationHandlerTest, AFirstRunStoresNothingAndPlaysWithTheDefaults) {
  // Loading from an empty store must not write the defaults back.
  EXPECT_FALSE(Store().HasKey(ConfigurationPreferences::CONFIGURATION));
  EXPECT_TRUE(ConfigurationHandler::MoveByTouching());
  EXPECT_TRUE(ConfigurationHandler::RightHandedMode());
  EXPECT_EQ(SfxPools::Volume(), SfxPools::VOLUME_ON);
  EXPECT_EQ(SongRepository::CurrentVolume(), SongRepository::MAX_VOLUME);
  EXPECT_TRUE(EveryCardWears(CardFaceType::CLASSIC));
  EXPECT_TRUE(EveryCardHasBack(CardBackType::CLASSIC));
  EXPECT_EQ(camera->SkyMaterial(), nullptr);
  // The default-constructed Configuration is the reference for the defaults throughout these
  // tests.
  EXPECT_EQ(Handler().GetConfiguration(), Configuration{});
}

// Each setting in the record differs from its default, so one that was not applied shows. The
// styles are stored as enumeration numbers: face 1 is VINTAGE, back 3 is FLOWERS and background 6
// is RED.
TEST_F(ConfigurationHandlerTest, EveryStoredSettingIsAppliedAndOnlyThat) {
  LoadStored(
      R"({"MoveByTouching":false,"RightHandedMode":false,"SoundEffects":false,"BackgroundMusic":false,)"
      R"("CardFaceType":1,"CardBackType":3,"BackgroundType":6})");
  EXPECT_FALSE(ConfigurationHandler::MoveByTouching());
  EXPECT_FALSE(ConfigurationHandler::RightHandedMode());
  EXPECT_EQ(SfxPools::Volume(), SfxPools::VOLUME_OFF);
  EXPECT_EQ(SongRepository::CurrentVolume(), 0.0f);
  EXPECT_TRUE(EveryCardWears(CardFaceType::VINTAGE));
  EXPECT_TRUE(EveryCardHasBack(CardBackType::FLOWERS));
  EXPECT_EQ(GetStock().GetTransform().LocalPosition(), GetStock().leftHandedSpotPosition);
  EXPECT_EQ(camera->BackgroundColor(),
            Handler().GetBackgroundeStyle(static_cast<int>(BackgroundType::RED))->SkyboxColor);
  // A whole and valid record loads without a word in the log.
  EXPECT_THAT(Warnings(), ::testing::IsEmpty());
}

TEST_F(ConfigurationHandlerTest, AFaceStyleOfEveryListedKindPutsAllFiftyTwoFacesOnTheirCards) {
  for (int type = 0; type < CARD_FACE_TYPE_COUNT; ++type) {
    SCOPED_TRACE(type);
    const auto& sheet = Sheet(static_cast<CardFaceType>(type));
    // Stops the test before the fixed indices below could read past a short sheet.
    ASSERT_GE(sheet.size(), 52u);
    EXPECT_EQ(sheet[0]->Name(), "ACE SPADES");
    EXPECT_EQ(sheet[13]->Name(), "ACE HEARTS");
    EXPECT_EQ(sheet[51]->Name(), "KING DIAMONDS");
    Handler().ApplyCardFace(static_cast<CardFaceType>(type));
    EXPECT_TRUE(EveryCardWears(static_cast<CardFaceType>(type)));
    // Applying a style also makes it the current choice in the configuration.
    EXPECT_EQ(Handler().GetConfiguration().CardFaceType, static_cast<CardFaceType>(type));
  }
}

// A record holds a style as a number and the getters take that number, so an entry out of place
// would give the player another style than the one chosen.
TEST_F(ConfigurationHandlerTest, EachStyleListIsInTheOrderOfItsEnumerationAndEndsThere) {
  for (int type = 0; type < CARD_FACE_TYPE_COUNT; ++type)
    EXPECT_EQ(Handler().GetCardFaceStyle(type)->Type, static_cast<CardFaceType>(type));
  for (int type = 0; type < CARD_BACK_TYPE_COUNT; ++type)
    EXPECT_EQ(Handler().GetCardBackStyle(type)->Type, static_cast<CardBackType>(type));
  for (int type = 0; type < BACKGROUND_TYPE_COUNT; ++type) {
    const BackgroundStyle* style = Handler().GetBackgroundeStyle(type);
    EXPECT_EQ(style->Type, static_cast<BackgroundType>(type));
    EXPECT_NE(style->Preview, nullptr);
    EXPECT_NE(style->BackgroundPattern, nullptr);
  }
  // A number just past the end, or below zero, gives nullptr and does not read outside the list.
  EXPECT_EQ(Handler().GetCardFaceStyle(CARD_FACE_TYPE_COUNT), nullptr);
  EXPECT_EQ(Handler().GetCardBackStyle(-1), nullptr);
  EXPECT_EQ(Handler().GetBackgroundeStyle(BACKGROUND_TYPE_COUNT), nullptr);
}

// The stored texts are written with spaces the game's own writer never puts in: a text that keeps them was
// not written again.
TEST_F(ConfigurationHandlerTest, PickingTheStyleInUseRepaintsAndWritesNothing) {
  // The numbers are the styles picked again below: face 2 is BOLD, back 5 is BLUE and background 3
  // is GREEN.
  const std::string stored =
      R"({ "MoveByTouching": true, "RightHandedMode": true, "SoundEffects": true, "BackgroundMusic": true, )"
      R"("CardFaceType": 2, "CardBackType": 5, "BackgroundType": 3 })";
  LoadStored(stored);
  // Strips one card by hand. Only a real repaint can put its back on again, so a handler that
  // returned early for an unchanged choice would fail here.
  CardNamed("TWO HEARTS").Back().SetSprite(nullptr);
  Handler().ApplyCardBack(CardBackType::BLUE);
  EXPECT_TRUE(EveryCardHasBack(CardBackType::BLUE)) << "the back is put on again";
  CardNamed("TWO HEARTS").Face().SetSprite(nullptr);
  Handler().ApplyCardFace(CardFaceType::BOLD);
  EXPECT_TRUE(EveryCardWears(CardFaceType::BOLD)) << "the faces are put on again";
  Handler().ApplyBackground(BackgroundType::GREEN);
  Handler().OnSoundEffectsChange(true);
  Handler().OnRightHandedModeChange(true);
  // The texts must match to the last space, since even writing equal settings again would lose the
  // extra ones.
  EXPECT_EQ(StoredText(), stored);
}

TEST_F(ConfigurationHandlerTest, AChangedSettingIsStoredAndFlushedAtOnce) {
  Handler().ApplyCardBack(CardBackType::DARK);
  // No pending changes means the setter has flushed by itself, so a game closed right afterwards
  // keeps the choice.
  EXPECT_FALSE(Store().HasPendingChanges());
  Handler().OnBackgroundMusicChange(false);
  Handler().OnMoveByTouchingChange(false);
  EXPECT_FALSE(Store().HasPendingChanges());
  // Starts from the defaults and takes the same three changes, so the comparison also shows that
  // no other setting moved.
  Configuration expected;
  expected.CardBackType = CardBackType::DARK;
  expected.BackgroundMusic = false;
  expected.MoveByTouching = false;
  // Read back through a new preferences object, so it checks the stored record and not the
  // handler's own copy.
  EXPECT_EQ(ConfigurationPreferences().GetConfiguration(), expected);
  EXPECT_FALSE(ConfigurationHandler::MoveByTouching());
}

TEST_F(ConfigurationHandlerTest, LeftHandedMovesTheSixSideSpotsWithTheirCardsAndNoPile) {
  Lay(GetStock(), {"ACE SPADES", "TWO SPADES"}, 2);
  Lay(GetWaste(), {"THREE SPADES", "FOUR SPADES", "FIVE SPADES"}, 0);
  // Fans the waste out before the switch, so the test can tell whether its cards are laid out anew
  // for the other hand.
  GetWaste().ReorganizeCards();
  Lay(FoundationAt(2), {"ACE HEARTS"}, 0);
  Lay(PileAt(3), {"KING CLUBS", "QUEEN HEARTS"}, 1);
  // The piles and one card lying on them are recorded first, because they must stay exactly where
  // they are.
  std::vector<glm::vec3> piles;
  for (int i = 0; i < TableSpots::TOTAL_PILES; ++i) piles.push_back(PileAt(i).GetTransform().Position());
  const glm::vec3 queen = CardNamed("QUEEN HEARTS").GetTransform().Position();

  Handler().OnRightHandedModeChange(false);

  // Stock, waste and the foundations are the spots that change sides.
  std::vector<MovableSpot*> sides{&GetStock(), &GetWaste()};
  for (int i = 0; i < TableSpots::TOTAL_FOUNDATIONS; ++i) sides.push_back(&FoundationAt(i));
  for (MovableSpot* spot : sides) {
    SCOPED_TRACE(spot->Object().Name());
    EXPECT_EQ(spot->GetTransform().LocalPosition(), spot->leftHandedSpotPosition);
    // Were both positions equal, the check above would pass without any move.
    EXPECT_NE(spot->leftHandedSpotPosition, spot->rightHandedSpotPosition);
  }
  for (int i = 0; i < TableSpots::TOTAL_PILES; ++i) EXPECT_EQ(PileAt(i).GetTransform().Position(), piles[i]);
  EXPECT_EQ(CardNamed("QUEEN HEARTS").GetTransform().Position(), queen);
  // The cards have to travel with their spot and not stay behind at its old place.
  EXPECT_FLOAT_EQ(CardNamed("TWO SPADES").GetTransform().Position().x,
                  GetStock().GetTransform().Position().x);
  EXPECT_FLOAT_EQ(CardNamed("ACE HEARTS").GetTransform().Position().x,
                  FoundationAt(2).GetTransform().Position().x);
  // The fan now opens the other way, towards the middle of the table.
  const float wasteX = GetWaste().GetTransform().Position().x;
  // The third card of the fan lies two steps from the spot: to the right when left-handed, and to
  // the left, with a minus sign, when right-handed.
  EXPECT_NEAR(CardNamed("FIVE SPADES").GetTransform().Position().x - wasteX, 2 * Waste::WASTE_CARD_SPACEMENT,
              1e-5f);
  EXPECT_FALSE(ConfigurationHandler::RightHandedMode());
  EXPECT_FALSE(Handler().GetConfiguration().RightHandedMode);

  // Switching back must restore the first arrangement, the direction of the fan included.
  Handler().OnRightHandedModeChange(true);
  for (MovableSpot* spot : sides)
    EXPECT_EQ(spot->GetTransform().LocalPosition(), spot->rightHandedSpotPosition);
  EXPECT_NEAR(CardNamed("FIVE SPADES").GetTransform().Position().x - GetWaste().GetTransform().Position().x,
              -2 * Waste::WASTE_CARD_SPACEMENT, 1e-5f);
}

// One stored record that cannot be taken as it stands, with the configuration it should load as.
struct OutOfRange {
  // Becomes part of the test's name, where gtest accepts no spaces or punctuation, so it is
  // written as one word.
  const char* name;
  const char* stored;
  Configuration expected;
};

// Changes a default configuration, so a case names only the settings that should survive from its
// record.
Configuration With(std::function<void(Configuration&)> change) {
  Configuration configuration;
  change(configuration);
  return configuration;
}

class StoredStyleNumbersTest : public ConfigurationHandlerTest,
                               public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(StoredStyleNumbersTest, ANumberNamingNoStyleReadsAsTheDefaultWithOneLineAndTheRestIsKept) {
  LoadStored(GetParam().stored);
  EXPECT_EQ(Handler().GetConfiguration(), GetParam().expected);
  // One warning for the record, not one for each bad number: the first case has two, face 42 and
  // background -1.
  EXPECT_EQ(WarningsAbout(ConfigurationPreferences::CONFIGURATION), 1)
      << ::testing::PrintToString(Warnings());
  EXPECT_TRUE(EveryCardWears(GetParam().expected.CardFaceType));
  EXPECT_TRUE(EveryCardHasBack(GetParam().expected.CardBackType));
  EXPECT_EQ(ConfigurationHandler::RightHandedMode(), GetParam().expected.RightHandedMode);
  // Loading only reads. Writing the repaired values back here would lose the original numbers.
  EXPECT_EQ(StoredText(), GetParam().stored) << "the record stays until the player changes a setting";
}

// Two degrees of damage: a number that names no style costs only that setting, while text that
// cannot be parsed or lacks a member costs the whole record. The last case therefore expects plain
// defaults, although its other settings are readable.
INSTANTIATE_TEST_SUITE_P(
    Configurations, StoredStyleNumbersTest,
    ::testing::Values(
        OutOfRange{
            "FaceFortyTwoBackgroundMinusOne",
            R"({"MoveByTouching":true,"RightHandedMode":false,"SoundEffects":true,"BackgroundMusic":true,)"
            R"("CardFaceType":42,"CardBackType":3,"BackgroundType":-1})",
            With([](Configuration& c) {
              // Back 3 is FLOWERS and is kept together with the hand. Face 42 and background -1
              // turn into the defaults and so are not named here.
              c.RightHandedMode = false;
              c.CardBackType = CardBackType::FLOWERS;
            })},
        OutOfRange{
            "BackJustPastTheLast",
            R"({"MoveByTouching":false,"RightHandedMode":true,"SoundEffects":true,"BackgroundMusic":true,)"
            R"("CardFaceType":3,"CardBackType":7,"BackgroundType":8})",
            With([](Configuration& c) {
              // Only back 7 is out of range. Face 3 and background 8 are valid numbers and stay.
              c.MoveByTouching = false;
              c.CardFaceType = CardFaceType::ZEMBRA;
              c.BackgroundType = BackgroundType::ANIMATED_DEEP_SPACE;
            })},
        OutOfRange{"DamagedText", R"({"MoveByTouching":tru)", Configuration{}},
        OutOfRange{
            "MemberMissing",
            R"({"MoveByTouching":false,"RightHandedMode":false,"SoundEffects":true,"BackgroundMusic":true,)"
            R"("CardFaceType":1,"CardBackType":1})",
            Configuration{}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigurationHandlerTest, AReportedRecordIsReportedAgainOnlyOnceItChanges) {
  LoadStored(R"({"MoveByTouching":true,"RightHandedMode":true,"SoundEffects":true,"BackgroundMusic":true,)"
             R"("CardFaceType":9,"CardBackType":0,"BackgroundType":0})");
  // The same text is loaded a second time, and the count stays at one because this record has been
  // reported already.
  Handler().LoadConfiguration();
  EXPECT_EQ(WarningsAbout(ConfigurationPreferences::CONFIGURATION), 1);
  // Stores a whole record in place of the reported one, so there is nothing new to warn about.
  Handler().ApplyCardFace(CardFaceType::BOLD);
  EXPECT_EQ(Handler().GetConfiguration().CardFaceType, CardFaceType::BOLD);
  EXPECT_EQ(WarningsAbout(ConfigurationPreferences::CONFIGURATION), 1) << "the new record is whole";
}

// A handler of its own with two backgrounds, one of them with a sky, on the fixture's camera.
class BackgroundSkyTest : public ConfigurationHandlerTest {
 protected:
  BackgroundSkyTest() {
    sky = std::make_shared<engine::Material>(engine::ShaderKind::SKY);
    // Borrows a card's texture, since a sprite needs one and the picture does not matter here.
    plain = std::make_shared<engine::Sprite>("plain",
                                             table.deck->GetAllCards()[0]->Face().GetSprite()->GetTexture());
    // Shares the texture with the plain sprite but is an object of its own, so comparing pointers
    // tells the two apart.
    starry = std::make_shared<engine::Sprite>("starry", plain->GetTexture());
    ThemeStyles styles;
    // Deep space stands at index 1 although its type is number 8, so the handler has to find a
    // background by its Type and not by its place in the list.
    styles.backgroundStyles = {
        {BackgroundType::DEFAULT, plain, plain, {0.1f, 0.2f, 0.3f, 1.0f}, nullptr},
        {BackgroundType::ANIMATED_DEEP_SPACE, starry, starry, {0.0f, 0.0f, 0.1f, 1.0f}, sky},
    };
    engine::SceneObject& object = runtime.GetScene().CreateObject("Own Configuration");
    skybox = &object.AddComponent<SkyboxAnimation>();
    pattern = &runtime.GetScene().CreateObject("Pattern").AddComponent<engine::SpriteRenderer>();
    // Set before a sprite is given, so the tests can see whether changing the sprite also changes
    // the drawn size.
    pattern->SetSize({80.0f, 80.0f});
    handler = &object.AddComponent<ConfigurationHandler>(std::move(styles));
    // The handler gets its pattern and skybox only after it has been added, so both must be set
    // before a test applies a background.
    handler->backgroundPattern = pattern;
    handler->animatedSkybox = skybox;
  }

  std::shared_ptr<engine::Material> sky;
  std::shared_ptr<engine::Sprite> plain;
  std::shared_ptr<engine::Sprite> starry;
  SkyboxAnimation* skybox = nullptr;
  engine::SpriteRenderer* pattern = nullptr;
  ConfigurationHandler* handler = nullptr;
};

TEST_F(BackgroundSkyTest, ASkyTurnsOnlyWhileItsBackgroundIsOnAndThePatternKeepsItsDrawnSize) {
  handler->ApplyBackground(BackgroundType::ANIMATED_DEEP_SPACE);
  EXPECT_EQ(camera->SkyMaterial(), sky);
  EXPECT_TRUE(skybox->Enabled());
  EXPECT_EQ(pattern->GetSprite(), starry);
  EXPECT_EQ(pattern->Size(), glm::vec2(80.0f, 80.0f)) << "not the sprite's own size";
  // Four seconds at half a degree make 2.0 degrees. The limit of 1.9 leaves room for how the time
  // is split into frames.
  Seconds(4.0);
  EXPECT_GT(sky->GetFloat("_Rotation"), 1.9f) << "the sky turns half a degree a second";

  handler->ApplyBackground(BackgroundType::DEFAULT);
  EXPECT_EQ(camera->SkyMaterial(), nullptr);
  EXPECT_FALSE(skybox->Enabled());
  EXPECT_EQ(pattern->GetSprite(), plain);
  EXPECT_EQ(pattern->Size(), glm::vec2(80.0f, 80.0f));
  EXPECT_EQ(camera->BackgroundColor(), (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
  // The angle is noted after the switch and compared two seconds later, which shows that the
  // turning has really stopped and not just that the sky is out of sight.
  const float stopped = sky->GetFloat("_Rotation");
  Seconds(2.0);
  EXPECT_EQ(sky->GetFloat("_Rotation"), stopped);
}

TEST_F(BackgroundSkyTest, ABackgroundWithNoStyleListedChangesNothingButIsStillTheChoice) {
  handler->ApplyBackground(BackgroundType::ANIMATED_DEEP_SPACE);
  // Drops earlier lines, so the single warning expected below can come only from the missing
  // style.
  engine::Log::ClearCaptured();
  handler->ApplyBackground(BackgroundType::MAGENTA);
  EXPECT_EQ(pattern->GetSprite(), starry);
  EXPECT_EQ(camera->SkyMaterial(), sky);
  // The choice is recorded although nothing could be painted, so what is on the screen and what
  // the configuration says differ here.
  EXPECT_EQ(handler->GetConfiguration().BackgroundType, BackgroundType::MAGENTA);
  EXPECT_EQ(Warnings().size(), 1u);
}

}  // namespace
}  // namespace game::testing
