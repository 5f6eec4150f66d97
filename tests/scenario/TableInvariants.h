#pragma once

#include <string>
#include <vector>

#include "scene/TableHandles.h"

namespace scenario {

// Each fault of the table, one line each; empty when the table holds. A table at rest holds: the 52 cards of
// the deck each lie on exactly one spot, with orders 0..n-1 bottom to top; the stock is face down, the waste
// and foundations face up, and a pile keeps its face-down cards under its face-up ones with its top card up;
// a foundation is one suit from the ace up; a pile's face-up cards are a descending run of alternating
// colours.
std::vector<std::string> TableFaults(const scene::TableHandles& table);

// Where the stored snapshot of the match differs from the table; empty when they are equal. A match with no
// stored snapshot (or one the game would refuse to resume) is a fault too.
std::vector<std::string> StoredSnapshotFaults(const scene::TableHandles& table);

}  // namespace scenario
