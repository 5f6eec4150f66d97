#include "game/solver/KlondikeSolver.h"

#include <algorithm>
#include <array>
#include <bit>

#include "game/solver/BuriedCards.h"
#include "game/solver/PositionKey.h"
#include "game/solver/SolverRules.h"

namespace game::solver {

namespace {

enum class MoveKind : std::uint8_t {
  // `from` is the waste count at which the card shows on top of the waste, counted from 1.
  TALON_TO_FOUNDATION,
  TALON_TO_PILE,
  PILE_TO_FOUNDATION,
  // `index` is the carried card's place in its pile, from 0 at the bottom.
  PILE_TO_PILE,
  // `from` is the suit.
  FOUNDATION_TO_PILE,
};

// What a search tries first: cards home, then moves that turn a hidden card up (from the deepest pile), then
// stock cards onto the table, then the rest. Only the speed to a first win depends on it.
constexpr int PRIORITY_HOME_REVEALING = 100;
constexpr int PRIORITY_HOME = 90;
constexpr int PRIORITY_REVEALING = 80;
constexpr int PRIORITY_FROM_STOCK = 60;
constexpr int PRIORITY_EMPTYING = 50;
constexpr int PRIORITY_KING_FROM_STOCK = 40;
constexpr int PRIORITY_SPLITTING_RUN = 20;
constexpr int PRIORITY_FROM_FOUNDATION = 5;

// The narrow searches before the full one, by how many moves of each position they try; each may spend up
// to a quarter of the budget.
constexpr std::array<int, 3> NARROW_WIDTHS = {2, 3, 4};
constexpr std::uint64_t NARROW_SHARE = 4;

std::size_t At(int index) { return static_cast<std::size_t>(index); }

void Push(SolverPile& pile, SolverCard card) { pile.cards[At(pile.count++)] = card; }

SolverCard Pop(SolverPile& pile) {
  const SolverCard card = pile.cards[At(--pile.count)];
  pile.cards[At(pile.count)] = NO_CARD;
  return card;
}

void SendHome(SolverState& state, SolverCard card) {
  const auto suit = At(SuitOf(card));
  ++state.foundations[suit];
  if (state.foundationSpots[suit] >= 0) return;
  for (std::int8_t spot = 0; spot < SUITS; ++spot) {
    if (std::find(state.foundationSpots.begin(), state.foundationSpots.end(), spot) ==
        state.foundationSpots.end()) {
      state.foundationSpots[suit] = spot;
      return;
    }
  }
}

SolverCard TakeFromTalon(SolverState& state, int wastePosition) {
  const int index = wastePosition - 1;
  const SolverCard card = state.talon[At(index)];
  for (int k = index; k + 1 < state.talonCount; ++k) state.talon[At(k)] = state.talon[At(k + 1)];
  state.talon[At(--state.talonCount)] = NO_CARD;
  state.wasteCount = static_cast<std::uint8_t>(index);
  return card;
}

int FirstEmptyPile(const SolverState& state) {
  for (int k = 0; k < SolverState::PILES; ++k)
    if (state.piles[At(k)].count == 0) return k;
  return -1;
}

// Face-up pile cards and stock cards: those a move can pick up now or after taps and other moves.
std::uint64_t AvailableCards(const SolverState& state) {
  std::uint64_t available = 0;
  for (const SolverPile& pile : state.piles)
    for (int k = pile.faceDown; k < pile.count; ++k) available |= std::uint64_t{1} << pile.cards[At(k)];
  for (int k = 0; k < state.talonCount; ++k) available |= std::uint64_t{1} << state.talon[At(k)];
  return available;
}

// Whether a card of the other colour one rank lower is available to lie on `card`.
bool SomethingCouldLieOn(SolverCard card, std::uint64_t available) {
  if (RankOf(card) <= 1) return false;
  const int rank = RankOf(card) - 1;
  const int other = (SuitOf(card) + 1) & 3;
  const std::uint64_t either =
      (std::uint64_t{1} << MakeCard(rank, other)) | (std::uint64_t{1} << MakeCard(rank, (other + 2) & 3));
  return (available & either) != 0;
}

// Whether a pile other than the two named would take the card.
bool TakesAnywhereBut(const SolverState& state, SolverCard card, int one, int other) {
  for (int k = 0; k < SolverState::PILES; ++k)
    if (k != one && k != other && SolverRules::FitsOnPile(card, state.piles[At(k)])) return true;
  return false;
}

// A run moved off part of another, from one pile to the like card on top of a second, only trades the two
// like cards' places; it matters only if the card it uncovers is used at once: sent home, moved on, or given
// the like card of the run's first card.
bool UncoveredCardIsWanted(const SolverState& state, SolverCard uncovered, SolverCard carried, int source,
                           int destination, std::uint64_t available) {
  const SolverCard likeCarried = MakeCard(RankOf(carried), SuitOf(carried) ^ 2);
  return SolverRules::FitsOnFoundation(uncovered, state.foundations) ||
         TakesAnywhereBut(state, uncovered, source, destination) ||
         (available & (std::uint64_t{1} << likeCarried)) != 0;
}

bool AllTurnedUp(const SolverState& state) {
  return std::all_of(state.piles.begin(), state.piles.end(),
                     [](const SolverPile& pile) { return pile.faceDown == 0; });
}

}  // namespace

// A move that gains nothing by itself and is worth making only to allow one kind of move right after it.
// Any other move could as well be made before it, so the position it leads to is searched for that kind only
// (and is cached apart from the same table searched in full).
enum class Demand : std::uint8_t {
  NONE,
  // A card is laid on `card`: a stock card put down with one card a draw.
  LIE_ON,
  // A card is laid on `card`, or the card under it leaves the foundation too: a card back from its
  // foundation.
  LIE_ON_OR_NEXT_OFF_FOUNDATION,
  // `card`, uncovered on top of its pile by part of a run moving off it, is used: sent home, moved on, or
  // given a card.
  USE_UNCOVERED,
  // A king goes to the pile a whole column left empty.
  FILL_EMPTY_PILE,
};

struct KlondikeSolver::Move {
  MoveKind kind;
  std::uint8_t from;
  std::uint8_t to;
  std::uint8_t index;
  std::int16_t priority;
  Demand demand;
  SolverCard demandCard;
};

struct KlondikeSolver::Frame {
  SolverState state;
  // The moves made at once on reaching this position, in order.
  std::vector<Move> forced;
  std::vector<Move> moves;
  std::size_t next = 0;
  Demand demand = Demand::NONE;
  SolverCard demandCard = NO_CARD;
  std::uint8_t demandPile = 0;
  PositionKey key;
  // Whether every move of the position was tried, each to a position proved lost or still being decided,
  // so far.
  bool exhaustive = true;
  // When the search came to the position, and the earliest position still being decided that it leads to.
  std::uint32_t order = 0;
  std::uint32_t low = 0;
  // How many positions waited to be decided when the search came to this one.
  std::size_t undecidedMark = 0;
};

KlondikeSolver::KlondikeSolver(DrawMode drawMode, std::uint64_t nodeBudget)
    : drawCount_(static_cast<int>(drawMode)), nodeBudget_(nodeBudget) {
  frames_.resize(256);
}

KlondikeSolver::~KlondikeSolver() = default;

std::uint32_t KlondikeSolver::ReachableWastePositions(const SolverState& state) const {
  const int total = state.talonCount;
  if (total == 0) return 0;
  std::uint32_t reached = 0;
  if (state.wasteCount > 0) reached |= 1U << state.wasteCount;
  // Tapping on and on comes round to where it started within two passes; a position met again closes it.
  int position = state.wasteCount;
  std::uint32_t visited = 1U << position;
  for (;;) {
    position = position == total ? 0 : std::min(position + drawCount_, total);
    if (visited & (1U << position)) break;
    visited |= 1U << position;
    if (position > 0) reached |= 1U << position;
  }
  return reached;
}

void KlondikeSolver::Apply(SolverState& state, const Move& move) const {
  switch (move.kind) {
    case MoveKind::TALON_TO_FOUNDATION:
      SendHome(state, TakeFromTalon(state, move.from));
      break;
    case MoveKind::TALON_TO_PILE:
      Push(state.piles[move.to], TakeFromTalon(state, move.from));
      break;
    case MoveKind::PILE_TO_FOUNDATION: {
      SolverPile& pile = state.piles[move.from];
      SendHome(state, Pop(pile));
      SolverRules::TurnUpTop(pile);
      break;
    }
    case MoveKind::PILE_TO_PILE: {
      SolverPile& source = state.piles[move.from];
      SolverPile& destination = state.piles[move.to];
      for (int k = move.index; k < source.count; ++k) {
        Push(destination, source.cards[At(k)]);
        source.cards[At(k)] = NO_CARD;
      }
      source.count = move.index;
      SolverRules::TurnUpTop(source);
      break;
    }
    case MoveKind::FOUNDATION_TO_PILE: {
      const int suit = move.from;
      Push(state.piles[move.to], MakeCard(state.foundations[At(suit)]--, suit));
      break;
    }
  }
}

void KlondikeSolver::SendHomeWhatIsSafe(Frame& frame) const {
  SolverState& state = frame.state;
  for (bool sent = true; sent;) {
    sent = false;
    for (std::uint8_t k = 0; k < SolverState::PILES; ++k) {
      const SolverCard top = state.piles[k].Top();
      if (top != NO_CARD && SolverRules::IsSafeToSendHome(top, state.foundations)) {
        const Move move{MoveKind::PILE_TO_FOUNDATION, k, 0, 0, 0, Demand::NONE, NO_CARD};
        Apply(state, move);
        frame.forced.push_back(move);
        sent = true;
      }
    }
    // With one card a draw every stock card stays within reach whatever leaves the row, so a safe card
    // anywhere in it goes home, after the taps that bring it up. With three, taking a card out shifts the
    // triples after it, which may put another card out of reach: that one is left to the search.
    for (int q = 1; drawCount_ == 1 && q <= state.talonCount && !sent; ++q) {
      if (SolverRules::IsSafeToSendHome(state.talon[At(q - 1)], state.foundations)) {
        const Move move{
            MoveKind::TALON_TO_FOUNDATION, static_cast<std::uint8_t>(q), 0, 0, 0, Demand::NONE, NO_CARD};
        Apply(state, move);
        frame.forced.push_back(move);
        sent = true;
      }
    }
  }
}

bool KlondikeSolver::FinishIfOpen(Frame& frame) const {
  SolverState& state = frame.state;
  if (state.IsWon()) return true;
  // With every card face up, the lowest card not home tops its run or lies in the stock; with one card a
  // draw the stock can always bring it up, so the table plays itself out.
  if (!AllTurnedUp(state) || (state.talonCount > 0 && drawCount_ != 1)) return false;
  while (!state.IsWon()) {
    bool sent = false;
    for (std::uint8_t k = 0; k < SolverState::PILES && !sent; ++k) {
      const SolverCard top = state.piles[k].Top();
      if (top != NO_CARD && SolverRules::FitsOnFoundation(top, state.foundations)) {
        const Move move{MoveKind::PILE_TO_FOUNDATION, k, 0, 0, 0, Demand::NONE, NO_CARD};
        Apply(state, move);
        frame.forced.push_back(move);
        sent = true;
      }
    }
    for (int q = 1; q <= state.talonCount && !sent; ++q) {
      if (SolverRules::FitsOnFoundation(state.talon[At(q - 1)], state.foundations)) {
        const Move move{
            MoveKind::TALON_TO_FOUNDATION, static_cast<std::uint8_t>(q), 0, 0, 0, Demand::NONE, NO_CARD};
        Apply(state, move);
        frame.forced.push_back(move);
        sent = true;
      }
    }
    // Only a table that breaks the rules could get here.
    if (!sent) return false;
  }
  return true;
}

bool KlondikeSolver::Meets(const Frame& frame, const Move& move) {
  const SolverState& state = frame.state;
  const bool liesOn = move.kind != MoveKind::TALON_TO_FOUNDATION &&
                      move.kind != MoveKind::PILE_TO_FOUNDATION &&
                      state.piles[move.to].Top() == frame.demandCard;
  switch (frame.demand) {
    case Demand::NONE:
      return true;
    case Demand::LIE_ON:
      return liesOn;
    case Demand::LIE_ON_OR_NEXT_OFF_FOUNDATION:
      return liesOn || (move.kind == MoveKind::FOUNDATION_TO_PILE && move.from == SuitOf(frame.demandCard));
    case Demand::USE_UNCOVERED:
      return liesOn || (move.kind == MoveKind::PILE_TO_FOUNDATION && move.from == frame.demandPile) ||
             (move.kind == MoveKind::PILE_TO_PILE && move.from == frame.demandPile &&
              move.index + 1 == state.piles[move.from].count);
    case Demand::FILL_EMPTY_PILE:
      return move.kind != MoveKind::TALON_TO_FOUNDATION && move.kind != MoveKind::PILE_TO_FOUNDATION &&
             state.piles[move.to].count == 0;
  }
  return true;
}

void KlondikeSolver::Generate(Frame& frame) const {
  const SolverState& state = frame.state;
  std::vector<Move>& moves = frame.moves;
  moves.clear();
  frame.next = 0;
  const int firstEmpty = FirstEmptyPile(state);
  const std::uint64_t available = AvailableCards(state);
  const auto add = [&moves](MoveKind kind, int from, int to, int index, int priority,
                            Demand demand = Demand::NONE, SolverCard demandCard = NO_CARD) {
    moves.push_back(Move{kind, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to),
                         static_cast<std::uint8_t>(index), static_cast<std::int16_t>(priority), demand,
                         demandCard});
  };
  // Empty piles are alike: a king goes to the first of them only.
  const auto takes = [&state, firstEmpty](SolverCard card, int pile) {
    const SolverPile& destination = state.piles[At(pile)];
    if (destination.count == 0) return pile == firstEmpty && RankOf(card) == KING;
    return SolverRules::FitsOnPile(card, destination);
  };

  for (std::uint32_t reach = ReachableWastePositions(state); reach != 0; reach &= reach - 1) {
    const int position = std::countr_zero(reach);
    const SolverCard card = state.talon[At(position - 1)];
    if (SolverRules::FitsOnFoundation(card, state.foundations))
      add(MoveKind::TALON_TO_FOUNDATION, position, 0, 0, PRIORITY_HOME);
    // With one card a draw the stock hands out any of its cards at any time, so a card waiting on the
    // table for nothing could as well wait in the stock: it goes down only when a card could lie on it next.
    if (drawCount_ == 1 && !SomethingCouldLieOn(card, available)) continue;
    for (int k = 0; k < SolverState::PILES; ++k) {
      if (takes(card, k))
        add(MoveKind::TALON_TO_PILE, position, k, 0,
            RankOf(card) == KING ? PRIORITY_KING_FROM_STOCK : PRIORITY_FROM_STOCK,
            drawCount_ == 1 ? Demand::LIE_ON : Demand::NONE, card);
    }
  }

  for (int i = 0; i < SolverState::PILES; ++i) {
    const SolverPile& source = state.piles[At(i)];
    if (source.count == 0) continue;
    if (SolverRules::FitsOnFoundation(source.Top(), state.foundations))
      add(MoveKind::PILE_TO_FOUNDATION, i, 0, 0,
          source.faceDown + 1 == source.count && source.faceDown > 0 ? PRIORITY_HOME_REVEALING
                                                                     : PRIORITY_HOME);
    const int baseRank = RankOf(source.cards[At(source.faceDown)]);
    for (int k = 0; k < SolverState::PILES; ++k) {
      if (k == i) continue;
      const SolverPile& destination = state.piles[At(k)];
      int index = 0;
      if (destination.count == 0) {
        // A king leaves only what lies under it: moving a whole column to an empty one changes nothing.
        if (k != firstEmpty || baseRank != KING || source.faceDown == 0) continue;
        index = source.faceDown;
      } else {
        // The one card of the run that could lie on the destination's top, by rank; then by colour.
        index = source.faceDown + baseRank - (RankOf(destination.Top()) - 1);
        if (index < source.faceDown || index >= source.count) continue;
        if (!SolverRules::FitsOnPile(source.cards[At(index)], destination)) continue;
      }
      int priority = PRIORITY_SPLITTING_RUN;
      Demand demand = Demand::USE_UNCOVERED;
      if (index == source.faceDown) {
        priority = source.faceDown > 0 ? PRIORITY_REVEALING + source.faceDown : PRIORITY_EMPTYING;
        demand = source.faceDown > 0 ? Demand::NONE : Demand::FILL_EMPTY_PILE;
      } else if (!UncoveredCardIsWanted(state, source.cards[At(index - 1)], source.cards[At(index)], i, k,
                                        available)) {
        continue;
      }
      add(MoveKind::PILE_TO_PILE, i, k, index, priority, demand,
          index > 0 ? source.cards[At(index - 1)] : NO_CARD);
    }
  }

  // An ace or a two brought back could only take a card that goes home anyway.
  for (int suit = 0; suit < SUITS; ++suit) {
    const int rank = state.foundations[At(suit)];
    if (rank < 3) continue;
    const SolverCard card = MakeCard(rank, suit);
    const bool couldTakeACard = SomethingCouldLieOn(card, available);
    for (int k = 0; k < SolverState::PILES; ++k) {
      if (!takes(card, k)) continue;
      // Like a stock card, a card back from its foundation is worth it only for what it lets happen next: a
      // card laid on it, or the card under it taken off the foundation too.
      if (couldTakeACard || (rank > 3 && TakesAnywhereBut(state, MakeCard(rank - 1, suit), k, k)))
        add(MoveKind::FOUNDATION_TO_PILE, suit, k, 0, PRIORITY_FROM_FOUNDATION,
            Demand::LIE_ON_OR_NEXT_OFF_FOUNDATION, card);
    }
  }

  if (frame.demand != Demand::NONE && frame.forced.empty())
    std::erase_if(moves, [&frame](const Move& move) { return !Meets(frame, move); });
  std::stable_sort(moves.begin(), moves.end(),
                   [](const Move& a, const Move& b) { return a.priority > b.priority; });
  if (width_ > 0 && moves.size() > static_cast<std::size_t>(width_)) {
    moves.resize(static_cast<std::size_t>(width_));
    frame.exhaustive = false;
  }
}

SolverResult KlondikeSolver::Solve(const SolverState& position) {
  SolverResult result;
  if (!position.IsWellFormed()) return result;
  if (BuriedCards::SomeCardStaysBuried(position)) {
    result.verdict = SolverVerdict::LOST;
    return result;
  }
  cache_.Clear();
  search_ = 0;
  // A wrong move near the start hides a win behind every position after it. Narrow searches, trying only
  // the few best moves of each position, find most wins early. What they prove lost on the way (a position
  // all of whose moves they tried, each to a position proved lost) the later searches skip.
  for (const int width : NARROW_WIDTHS) {
    const std::uint64_t share = std::min(nodeBudget_ - result.nodes, nodeBudget_ / NARROW_SHARE);
    const SolverVerdict verdict = Search(position, width, share, result);
    if (verdict != SolverVerdict::UNKNOWN) {
      result.verdict = verdict;
      return result;
    }
  }
  result.verdict = Search(position, 0, nodeBudget_ - result.nodes, result);
  return result;
}

void KlondikeSolver::Enter(Frame& frame, PositionCache::Entry& entry) {
  entry.search = search_;
  entry.order = order_++;
  entry.open = true;
  frame.order = frame.low = entry.order;
  frame.undecidedMark = undecided_.size();
  frame.exhaustive = true;
  undecided_.push_back(frame.key);
}

void KlondikeSolver::Leave(Frame& frame, Frame* parent) {
  // The first position of a group that lead to one another: the group is decided as a whole.
  if (frame.low == frame.order) {
    for (std::size_t k = frame.undecidedMark; k < undecided_.size(); ++k) {
      PositionCache::Entry* entry = cache_.Find(undecided_[k]);
      entry->open = false;
      entry->lost = frame.exhaustive;
    }
    undecided_.resize(frame.undecidedMark);
  }
  if (parent == nullptr) return;
  parent->low = std::min(parent->low, frame.low);
  parent->exhaustive = parent->exhaustive && frame.exhaustive;
}

// Depth first. A position met again in the same search is skipped: whatever it leads to was or is being
// searched from where it was first met. Positions that lead to one another are decided together, once the
// first of them the search came to is left: they are proved lost when every one of their moves was tried and
// led to a position proved lost or to one of them. Those whose moves were cut short, or that lead to a
// position left open, stay open and are searched again by a later search.
SolverVerdict KlondikeSolver::Search(const SolverState& position, int width, std::uint64_t budget,
                                     SolverResult& result) {
  width_ = width;
  ++search_;
  order_ = 0;
  undecided_.clear();
  Frame& root = frames_[0];
  root.state = position;
  root.forced.clear();
  root.demand = Demand::NONE;
  SendHomeWhatIsSafe(root);
  if (FinishIfOpen(root)) {
    result.line = LineTo(position, 0);
    return SolverVerdict::WINNABLE;
  }
  if (budget == 0) return SolverVerdict::UNKNOWN;
  root.key = PositionKey::Of(root.state, drawCount_);
  bool isNew = false;
  PositionCache::Entry& rootEntry = cache_.Visit(root.key, search_, isNew);
  if (rootEntry.lost) return SolverVerdict::LOST;
  Enter(root, rootEntry);
  std::uint64_t nodes = 1;
  Generate(root);
  int depth = 1;
  SolverVerdict verdict = SolverVerdict::UNKNOWN;
  while (depth > 0) {
    Frame& parent = frames_[At(depth - 1)];
    if (parent.next == parent.moves.size()) {
      Leave(parent, depth >= 2 ? &frames_[At(depth - 2)] : nullptr);
      --depth;
      continue;
    }
    const Move move = parent.moves[parent.next++];
    if (At(depth) == frames_.size()) frames_.resize(frames_.size() * 2);
    Frame& child = frames_[At(depth)];
    Frame& from = frames_[At(depth - 1)];
    child.state = from.state;
    Apply(child.state, move);
    child.forced.clear();
    child.demand = move.demand;
    child.demandCard = move.demandCard;
    child.demandPile = move.from;
    SendHomeWhatIsSafe(child);
    if (!child.forced.empty()) child.demand = Demand::NONE;
    if (FinishIfOpen(child)) {
      result.line = LineTo(position, depth);
      verdict = SolverVerdict::WINNABLE;
      break;
    }
    const PositionKey table = PositionKey::Of(child.state, drawCount_);
    const std::uint32_t context =
        child.demand == Demand::NONE ? 0 : (static_cast<std::uint32_t>(child.demand) << 8) | child.demandCard;
    // A table lost with every move open to it is lost whatever few moves are still worth trying on it.
    if (context != 0) {
      const PositionCache::Entry* whole = cache_.Find(table);
      if (whole != nullptr && whole->lost) continue;
    }
    child.key = table.WithContext(context);
    PositionCache::Entry& entry = cache_.Visit(child.key, search_, isNew);
    if (!isNew) {
      if (entry.lost) continue;
      if (entry.open) {
        from.low = std::min(from.low, entry.order);
      } else {
        from.exhaustive = false;
      }
      continue;
    }
    if (nodes == budget) break;
    ++nodes;
    Enter(child, entry);
    Generate(child);
    ++depth;
  }
  if (depth == 0) verdict = width == 0 || root.exhaustive ? SolverVerdict::LOST : SolverVerdict::UNKNOWN;
  result.nodes += nodes;
  peakCacheBytes_ = std::max(peakCacheBytes_, cache_.MemoryBytes());
  return verdict;
}

std::vector<SolverStep> KlondikeSolver::LineTo(const SolverState& start, int depth) const {
  std::vector<Move> played;
  for (int level = 0; level <= depth; ++level) {
    const Frame& frame = frames_[At(level)];
    if (level > 0) {
      const Frame& parent = frames_[At(level - 1)];
      played.push_back(parent.moves[parent.next - 1]);
    }
    played.insert(played.end(), frame.forced.begin(), frame.forced.end());
  }

  std::vector<SolverStep> line;
  SolverState state = start;
  using Spot = SolverSpot::Kind;
  for (const Move& move : played) {
    SolverStep step;
    step.kind = SolverStep::Kind::MOVE;
    step.cards = 1;
    switch (move.kind) {
      case MoveKind::TALON_TO_FOUNDATION:
      case MoveKind::TALON_TO_PILE: {
        while (state.wasteCount != move.from) {
          SolverStep tap;
          tap.from = {Spot::STOCK, 0};
          tap.to = {Spot::WASTE, 0};
          if (state.wasteCount == state.talonCount) {
            tap.kind = SolverStep::Kind::RECYCLE;
            tap.from = {Spot::WASTE, 0};
            tap.to = {Spot::STOCK, 0};
            tap.cards = state.wasteCount;
            state.wasteCount = 0;
          } else {
            const int drawn = std::min(drawCount_, state.talonCount - state.wasteCount);
            state.wasteCount = static_cast<std::uint8_t>(state.wasteCount + drawn);
            tap.kind = SolverStep::Kind::DRAW;
            tap.cards = drawn;
            tap.card = state.WasteTop();
          }
          line.push_back(tap);
        }
        step.card = state.WasteTop();
        step.from = {Spot::WASTE, 0};
        break;
      }
      case MoveKind::PILE_TO_FOUNDATION:
        step.card = state.piles[move.from].Top();
        step.from = {Spot::PILE, move.from};
        break;
      case MoveKind::PILE_TO_PILE:
        step.card = state.piles[move.from].cards[move.index];
        step.from = {Spot::PILE, move.from};
        step.cards = state.piles[move.from].count - move.index;
        break;
      case MoveKind::FOUNDATION_TO_PILE:
        step.card = MakeCard(state.foundations[move.from], move.from);
        step.from = {Spot::FOUNDATION, state.foundationSpots[move.from]};
        break;
    }
    Apply(state, move);
    if (move.kind == MoveKind::TALON_TO_FOUNDATION || move.kind == MoveKind::PILE_TO_FOUNDATION) {
      step.to = {Spot::FOUNDATION, state.foundationSpots[At(SuitOf(step.card))]};
    } else {
      step.to = {Spot::PILE, move.to};
    }
    line.push_back(step);
  }
  return line;
}

}  // namespace game::solver
