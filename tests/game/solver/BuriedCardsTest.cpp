/*
 * Tries BuriedCards::SomeCardStaysBuried on small piles with empty foundations, some where a
 * face-down card is stuck for good and some where a way out remains.
 */
#include "game/solver/BuriedCards.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "tests/game/solver/SolverPositions.h"

namespace game::solver::testing {

namespace {

struct Layout {
  const char* name;
  std::vector<std::string_view> piles;
  bool buried;
};

// Only the face-down cards and where they lie matter; the other cards are left out.
TEST(BuriedCardsTest, ProvesALossOnlyWhereACardCanNeverLeaveItsPile) {
  // Cards are written from the bottom up, face-down ones before the bar. In the fourth layout the
  // queen of hearts lies on the king of clubs and needs the king of spades, which lies under the
  // queen of diamonds, and that queen needs the king of clubs.
  const std::vector<Layout> layouts = {
      {"the queen covers both black kings and the jack it needs home first", {"Ks Kc Jh Qh | 2d"}, true},
      {"one black king lies elsewhere face down, free once its pile is cleared",
       {"Ks Jh Qh | 2d", "Kc | 5s"},
       false},
      {"the lower hearts lie elsewhere, so the queen can go home", {"Ks Kc Qh | 2d", "Jh | 5s"}, false},
      {"two queens each cover the king the other needs", {"Kc Jh Qh | 2d", "Ks Jd Qd | 3d"}, true},
      {"a king always has an empty pile to go to", {"Qh Jh Kd | 2d", "Ks Kc Jd | 3d"}, false},
      {"nothing face down", {"Kd Qs", "2h"}, false},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    EXPECT_EQ(BuriedCards::SomeCardStaysBuried(PositionFrom(layout.piles, "", {0, 0, 0, 0})), layout.buried);
  }
}

}  // namespace

}  // namespace game::solver::testing
