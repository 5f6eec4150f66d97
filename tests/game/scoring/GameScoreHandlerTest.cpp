/*
 * Drives a GameScoreHandler through its event methods and checks the score, the movement count and
 * what the listener is told. The fixture's listener appends each change to a list, so a test can
 * compare the exact sequence and also see when nothing was reported. Tests that set no point table
 * rely on the values on creation, such as 10 for a card moved to a foundation. The later tests
 * cover the time bonus and the total, which are computed from the seconds passed in.
 */
#include "game/scoring/GameScoreHandler.h"

#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"

namespace game {
namespace {

struct ScoreChange {
  int lastScore;
  int currentScore;
  GameScoringType type;
  bool operator==(const ScoreChange&) const = default;
};

// GoogleTest finds this function through the type's namespace and uses it in failure messages;
// without it, a mismatch would be printed as raw bytes.
void PrintTo(const ScoreChange& change, std::ostream* out) {
  *out << "(" << change.lastScore << " -> " << change.currentScore << ", kind "
       << static_cast<int>(change.type) << ")";
}

// A score keeper on its own scene object whose listener writes down every change it hears of.
class GameScoreHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    handler.SetOnScoreUpdateListener([this](int lastScore, int currentScore, GameScoringType type) {
      EXPECT_EQ(handler.GetCurrentScore(), currentScore) << "the score is updated before the listener runs";
      changes.push_back({lastScore, currentScore, type});
    });
  }

  // Points that differ from each other and from the values on creation, so that a mixed-up field shows.
  static GameScoreDatabase DistinctPoints() {
    GameScoreDatabase database;
    // The reference edits the copy that is returned. The members for the time bonus keep their
    // values on creation, as no test using this table reads the bonus.
    GameScore& points = database.GameScore;
    points.MoveCardToFoundationPoints = 11;
    points.RemoveCardFromFoundationCostPoints = 17;
    points.PileCardRevealPoints = 3;
    points.PutWasteCardOnTablePoints = 7;
    points.TipCostPoints = 13;
    points.UndoCostPoints = 19;
    points.MagicWandCostPoints = 251;
    points.ReplenishStockCostDrawThreeMode = 23;
    points.ReplenishStockCostDrawOneMode = 101;
    return database;
  }

  // The scene must be declared before the handler, whose initializer creates its object in it.
  // Members are set up in the order of declaration.
  engine::Scene scene;
  GameScoreHandler& handler = scene.CreateObject("GameHandler").AddComponent<GameScoreHandler>();
  std::vector<ScoreChange> changes;
};

TEST_F(GameScoreHandlerTest, EveryEventChangesScoreAndMovementsByItsOwnAmount) {
  using enum GameScoringType;
  // std::function takes both the member function pointers and the lambda that supplies a draw
  // mode. In rows with 0 points the type is never compared. The 52 points of Vegas mode are not
  // among those DistinctPoints() sets.
  struct Case {
    const char* event;
    std::function<void(GameScoreHandler&)> report;
    int points;  // 0: the event does not touch the score, and nobody hears of it
    GameScoringType type;
    int movements;
  };
  const std::vector<Case> cases = {
      {"move to foundation", &GameScoreHandler::OnMoveCardToFoundation, 11, MOVE_CARD_TO_FOUNDATION, 0},
      {"remove from foundation", &GameScoreHandler::OnRemoveCardFromFoundation, -17,
       REMOVE_CARD_FROM_FOUNDATION, 0},
      {"pile card reveal", &GameScoreHandler::OnPileCardReveal, 3, PILE_CARD_REVEAL, 0},
      {"waste card on table", &GameScoreHandler::OnPutWasteCardOnTable, 7, PUT_WASTE_CARD_ON_TABLE, 0},
      {"tip", &GameScoreHandler::OnActivateTip, -13, USE_TIP, 0},
      {"magic wand", &GameScoreHandler::OnActivateMagicWand, -251, USE_MAGIC_WAND, 0},
      {"undo", &GameScoreHandler::OnActivateUndo, -19, USE_UNDO, 1},
      {"vegas mode", &GameScoreHandler::OnVegasModeEnable, -52, ENABLE_VEGAS_MODE, 0},
      {"replenish, draw one", [](GameScoreHandler& h) { h.OnReplenishStock(DrawMode::ONE); }, -101,
       REPLENISH_STOCK_DRAW_ONE_MODE, 1},
      {"card move", &GameScoreHandler::OnMoveCard, 0, {}, 1},
      {"card bought", &GameScoreHandler::OnBuyCard, 0, {}, 1},
  };
  for (const Case& c : cases) {
    // Each row starts from the same known score and count, whatever the row before did. The list
    // is emptied last, so that it holds only what the event itself reports.
    handler.Clear();
    handler.SetGameScoreDatabase(DistinctPoints());
    handler.SetCurrentScore(1000);
    handler.SetCurrentMovements(40);
    changes.clear();

    c.report(handler);

    EXPECT_EQ(handler.GetCurrentScore(), 1000 + c.points) << c.event;
    EXPECT_EQ(handler.GetCurrentMovements(), 40 + c.movements) << c.event;
    if (c.points == 0) {
      EXPECT_TRUE(changes.empty()) << c.event;
    } else {
      // Exactly one change is expected, so an event reported twice fails as well.
      EXPECT_EQ(changes, (std::vector<ScoreChange>{{1000, 1000 + c.points, c.type}})) << c.event;
    }
  }
}

TEST_F(GameScoreHandlerTest, DrawThreeChargesFromTheFifthRecycleOn) {
  handler.SetGameScoreDatabase(DistinctPoints());
  // Free recycles still count as movements, although the score stays as it is.
  for (int recycle = 1; recycle <= 4; ++recycle) handler.OnReplenishStock(DrawMode::THREE);
  EXPECT_TRUE(changes.empty()) << "the first four are free and nobody is told of them";
  EXPECT_EQ(handler.GetCurrentScore(), 0);
  EXPECT_EQ(handler.GetCurrentMovements(), 4);

  handler.OnReplenishStock(DrawMode::THREE);
  handler.OnReplenishStock(DrawMode::THREE);
  using enum GameScoringType;
  // The fifth and sixth recycles cost 23 each, which takes the score from 0 to -23 and then to
  // -46. The score is not stopped at zero.
  EXPECT_EQ(changes, (std::vector<ScoreChange>{{0, -23, REPLENISH_STOCK_DRAW_THREE_MODE},
                                               {-23, -46, REPLENISH_STOCK_DRAW_THREE_MODE}}));
  EXPECT_EQ(handler.GetCurrentMovements(), 6);
}

TEST_F(GameScoreHandlerTest, DrawOneChargesTheFirstRecycleAlready) {
  // No table is set, so each recycle costs the 100 points of the values on creation.
  handler.OnReplenishStock(DrawMode::ONE);
  handler.OnReplenishStock(DrawMode::ONE);
  using enum GameScoringType;
  EXPECT_EQ(changes, (std::vector<ScoreChange>{{0, -100, REPLENISH_STOCK_DRAW_ONE_MODE},
                                               {-100, -200, REPLENISH_STOCK_DRAW_ONE_MODE}}));
  EXPECT_EQ(handler.GetCurrentMovements(), 2);
}

TEST_F(GameScoreHandlerTest, ANewMatchGetsItsFreeRecyclesAgainButAResumedScoreDoesNot) {
  for (int recycle = 1; recycle <= 4; ++recycle) handler.OnReplenishStock(DrawMode::THREE);
  handler.Clear();
  EXPECT_EQ(handler.GetCurrentMovements(), 0);
  // Had Clear() kept the count of recycles, this would be the fifth and would cost 20 points.
  handler.OnReplenishStock(DrawMode::THREE);
  EXPECT_TRUE(changes.empty()) << "the recycles of a cleared match do not count";

  handler.SetCurrentScore(75);
  handler.SetCurrentMovements(30);
  EXPECT_TRUE(changes.empty()) << "a resumed score is put back silently";
  EXPECT_EQ(handler.GetCurrentScore(), 75);
  EXPECT_EQ(handler.GetCurrentMovements(), 30);
}

TEST_F(GameScoreHandlerTest, AChangeOfZeroPointsIsStillReported) {
  GameScoreDatabase database;
  // A cost of zero is a change that happens to be empty, unlike OnMoveCard(), which does not touch
  // the score and reports nothing.
  database.GameScore.TipCostPoints = 0;
  handler.SetGameScoreDatabase(database);
  handler.SetCurrentScore(8);
  handler.OnActivateTip();
  EXPECT_EQ(changes, (std::vector<ScoreChange>{{8, 8, GameScoringType::USE_TIP}}));
}

TEST_F(GameScoreHandlerTest, UndoChargesOnTopOfWhatTheUndoneMoveEarned) {
  // The waste card earns 5 and the undo costs 2, which leaves 3: the handler does not take the 5
  // back by itself. The move and the undo count as one movement each.
  handler.OnPutWasteCardOnTable();
  handler.OnMoveCard();
  handler.OnActivateUndo();
  using enum GameScoringType;
  EXPECT_EQ(changes, (std::vector<ScoreChange>{{0, 5, PUT_WASTE_CARD_ON_TABLE}, {5, 3, USE_UNDO}}));
  EXPECT_EQ(handler.GetCurrentMovements(), 2);
}

TEST_F(GameScoreHandlerTest, AVegasMatchStartsAtMinusFiftyTwo) {
  handler.OnVegasModeEnable();
  handler.OnPileCardReveal();
  using enum GameScoringType;
  EXPECT_EQ(changes, (std::vector<ScoreChange>{{0, -52, ENABLE_VEGAS_MODE}, {-52, -47, PILE_CARD_REVEAL}}));
}

TEST_F(GameScoreHandlerTest, OnlyTheLastListenerHearsAndNoneIsNeeded) {
  int earlierCalls = 0;
  int laterCalls = 0;
  // These listeners hold references to local variables. The nullptr set further down removes the
  // last of them before those variables go out of scope.
  handler.SetOnScoreUpdateListener([&](int, int, GameScoringType) { ++earlierCalls; });
  handler.SetOnScoreUpdateListener([&](int, int, GameScoringType) { ++laterCalls; });
  handler.OnMoveCardToFoundation();
  EXPECT_EQ(earlierCalls, 0);
  EXPECT_EQ(laterCalls, 1);

  handler.SetOnScoreUpdateListener(nullptr);
  handler.OnMoveCardToFoundation();
  // Both moves earned their 10 points, the second with no listener set.
  EXPECT_EQ(handler.GetCurrentScore(), 20);
}

TEST_F(GameScoreHandlerTest, ANewPointTableCountsFromTheNextEvent) {
  handler.OnMoveCardToFoundation();
  handler.SetGameScoreDatabase(DistinctPoints());
  handler.OnMoveCardToFoundation();
  // The first move keeps the 10 points of the old table; a new table does not revalue what was
  // already earned.
  EXPECT_EQ(handler.GetCurrentScore(), 10 + 11);
}

// The deduction is seconds times points divided by the interval, with the fraction dropped. At 2
// points per 10 s, 15 s cost 30 / 10 = 3 and leave 597, while 9 s cost 18 / 10 = 1 and leave 599.
// Counting whole intervals only would give 598 and 600. An interval of 0 deducts nothing, and with
// a minimum of 50, the 20 points left after 290 s are raised to 50.
TEST_F(GameScoreHandlerTest, TimeBonusLosesItsPointsPerIntervalDownToTheMinimum) {
  struct Case {
    const char* table;
    int pointsPerInterval;
    int intervalInSeconds;
    int minimum;
    int seconds;
    int bonus;
  };
  // Twice this many seconds no longer fits in an int, so the last row fails if the product is
  // formed in that type.
  constexpr int MOST = std::numeric_limits<int>::max();
  for (const Case& c : {
           Case{"on creation", 2, 1, 0, 0, 600},
           Case{"on creation", 2, 1, 0, 100, 400},
           Case{"on creation", 2, 1, 0, 299, 2},
           Case{"on creation", 2, 1, 0, 300, 0},
           Case{"on creation", 2, 1, 0, 3600, 0},
           Case{"2 per 10 s", 2, 10, 0, 15, 597},
           Case{"2 per 10 s", 2, 10, 0, 9, 599},
           Case{"no interval", 2, 0, 0, 500, 600},
           Case{"minimum 50", 2, 1, 50, 260, 80},
           Case{"minimum 50", 2, 1, 50, 290, 50},
           Case{"years of play", 2, 1, 0, MOST, 0},
       }) {
    GameScoreDatabase database;
    database.GameScore.ScoreDeductionBasedOnTimePoints = c.pointsPerInterval;
    database.GameScore.ScoreDeductionIntervalInSeconds = c.intervalInSeconds;
    database.GameScore.MinimumBonusTimeScore = c.minimum;
    handler.SetGameScoreDatabase(database);
    EXPECT_EQ(handler.GetTimeBasedBonus(c.seconds), c.bonus) << c.table << ", " << c.seconds << " s";
  }
}

TEST_F(GameScoreHandlerTest, AnExtremePointTableKeepsScoreBonusAndTotalWithinRange) {
  constexpr int MOST = std::numeric_limits<int>::max();
  constexpr int LEAST = std::numeric_limits<int>::min();
  GameScoreDatabase database;
  // These values would overflow plain int arithmetic: adding the highest int repeatedly, or
  // negating the lowest one to apply it as a cost. The negative deduction makes the time bonus
  // grow with the seconds instead of shrinking.
  database.GameScore.MoveCardToFoundationPoints = MOST;
  database.GameScore.UndoCostPoints = LEAST;
  database.GameScore.ScoreDeductionBasedOnTimePoints = -2;
  handler.SetGameScoreDatabase(database);
  for (int card = 0; card < 3; ++card) handler.OnMoveCardToFoundation();
  EXPECT_EQ(handler.GetCurrentScore(), GameScoreHandler::SCORE_LIMIT);
  handler.OnActivateUndo();
  EXPECT_EQ(handler.GetCurrentScore(), GameScoreHandler::SCORE_LIMIT) << "a cost of the lowest int is a gain";
  EXPECT_EQ(handler.GetTimeBasedBonus(MOST), GameScoreHandler::SCORE_LIMIT);
  // Score and bonus are each capped before they are added, so the total can reach twice the limit.
  EXPECT_EQ(handler.GetTotalScore(MOST), 2 * GameScoreHandler::SCORE_LIMIT);

  // The same is now checked downwards, starting from a score at the upper limit. The minimum bonus
  // is set to the lowest int so that it does not hold the bonus up before the lower limit is
  // reached.
  database.GameScore.MoveCardToFoundationPoints = LEAST;
  database.GameScore.ScoreDeductionBasedOnTimePoints = MOST;
  database.GameScore.MinimumBonusTimeScore = LEAST;
  handler.SetGameScoreDatabase(database);
  for (int card = 0; card < 3; ++card) handler.OnMoveCardToFoundation();
  EXPECT_EQ(handler.GetCurrentScore(), -GameScoreHandler::SCORE_LIMIT);
  EXPECT_EQ(handler.GetTotalScore(MOST), -2 * GameScoreHandler::SCORE_LIMIT);
}

TEST_F(GameScoreHandlerTest, TheTotalScoreAddsTheTimeBonus) {
  // After 100 s the bonus is 600 - 200 = 400, so the total is 348. Asking for it neither changes
  // the score nor calls the listener.
  handler.SetCurrentScore(-52);
  EXPECT_EQ(handler.GetTotalScore(100), -52 + 400);
  EXPECT_EQ(handler.GetCurrentScore(), -52);
  EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace game
