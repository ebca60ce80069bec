#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Random;
}

namespace vantrel {

struct CarData;

// The player's car choice as the preference store keeps it under "CarSelector":
// "{car}-{colour}-{level}", the car's index in the car table, its colour's index in that car's
// colours, and the level number the car was chosen for.
struct CarSelection {
  int car = 0;
  int colour = 0;
  int level = 0;

  bool operator==(const CarSelection&) const = default;
};

// Three decimal integers joined by "-", each 0 or more; nothing for anything else.
std::optional<CarSelection> ParseCarSelector(std::string_view stored);
std::string FormatCarSelector(const CarSelection& selection);
// Whether the car and its colour are entries of the table.
bool FitsCarTable(const CarSelection& selection, std::span<const CarData> table);

// The car for level number lvlCount given what was stored (the default "0-0-0" when absent):
// the first level always takes car 0 in colour 0; a level that already has its car (a retry)
// keeps car and colour; a new level takes the next car of the table, cyclically, in a colour
// drawn from its colours, drawn again up to 50 times while it equals the stored colour.
CarSelection ChooseCar(int lvlCount, const CarSelection& stored, std::span<const CarData> table,
                       engine::Random& random);

}  // namespace vantrel
