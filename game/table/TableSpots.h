#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace game {

class Foundation;
class Pile;
class Stock;
class TableSpot;
class Waste;

// The thirteen spots of the table, as the scene wired them.
class TableSpots : public engine::Component {
 public:
  static constexpr int TOTAL_FOUNDATIONS = 4;
  static constexpr int TOTAL_PILES = 7;

  Stock* stock = nullptr;
  Waste* waste = nullptr;
  std::array<Foundation*, TOTAL_FOUNDATIONS> foundations{};
  // In the order the deal fills them with one to seven cards.
  std::array<Pile*, TOTAL_PILES> piles{};

  // Foundations, then piles, then the stock, then the waste.
  std::vector<TableSpot*> GetAllTableSpots() const;
  // nullptr for a name no spot bears.
  TableSpot* GetTableSpotByName(std::string_view name) const;
  void SetMovementDoneListener(const std::function<void()>& action);
  void ClearFoundationsSuit();
  // Half the span from the first to the last foundation, turned to the side the row lies on: on a table
  // whose foundation row ends at x 0 this is the row's centre along x.
  glm::vec3 GetFoundationsCenter(bool isRightHandedMode) const;
};

}  // namespace game
