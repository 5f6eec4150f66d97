#pragma once

#include <functional>

#include "scene/TableHandles.h"

namespace scene {

// Deals a new match from a fresh seed: the cards gather into the deck, are shuffled and dealt, and the
// piles' top cards turn up; onTableDealt runs when the last of them has turned. The app deals this way at
// launch until the match flow starts matches itself.
void DealFreshTable(const TableHandles& table, std::function<void()> onTableDealt = nullptr);

}  // namespace scene
