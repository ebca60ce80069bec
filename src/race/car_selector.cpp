/*
 * Turns the player's car choice to and from its stored text, checks it against the car table and
 * picks the car for a level. Parsing checks the form alone, so a parsed selection can still name a
 * car or colour the table lacks. ChooseCar copies the stored indices on a retry as they are, so
 * FitsCarTable belongs between the two.
 */
#include "race/car_selector.h"

#include <fmt/format.h>

#include <charconv>

#include "core/helper.h"
#include "race/prefabs_data_asset.h"

namespace vantrel {

namespace {

// A whole decimal number of digits only; nothing for a sign, a blank or anything left over.
std::optional<int> ReadIndex(std::string_view text) {
  // from_chars would accept a leading minus, so the first character must be a digit; the empty
  // test comes first because front() needs a character.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<CarSelection> ParseCarSelector(std::string_view stored) {
  const std::size_t first = stored.find('-');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = stored.find('-', first + 1);
  // "2-1-4" has its dashes at 1 and 3. A third dash is refused here; "2--4" fails later on its
  // empty middle field.
  if (second == std::string_view::npos || stored.find('-', second + 1) != std::string_view::npos)
    return std::nullopt;
  const auto car = ReadIndex(stored.substr(0, first));
  const auto colour = ReadIndex(stored.substr(first + 1, second - first - 1));
  const auto level = ReadIndex(stored.substr(second + 1));
  if (!car || !colour || !level) return std::nullopt;
  return CarSelection{*car, *colour, *level};
}

std::string FormatCarSelector(const CarSelection& selection) {
  return fmt::format("{}-{}-{}", selection.car, selection.colour, selection.level);
}

bool FitsCarTable(const CarSelection& selection, std::span<const CarData> table) {
  if (selection.car < 0 || static_cast<std::size_t>(selection.car) >= table.size()) return false;
  const auto colours = table[static_cast<std::size_t>(selection.car)].mats.size();
  return selection.colour >= 0 && static_cast<std::size_t>(selection.colour) < colours;
}

CarSelection ChooseCar(int lvlCount, const CarSelection& stored, std::span<const CarData> table,
                       engine::Random& random) {
  CarSelection chosen{0, 0, lvlCount};
  if (lvlCount == 0) return chosen;
  chosen.car = stored.car;
  chosen.colour = stored.colour;
  if (stored.level == lvlCount) return chosen;
  // A new level: the next car, in a colour other than the last one where it has another.
  const int cars = static_cast<int>(table.size());
  chosen.car = stored.car + 1 < cars ? stored.car + 1 : 0;
  const int colours =
      cars > 0 ? static_cast<int>(table[static_cast<std::size_t>(chosen.car)].mats.size()) : 0;
  chosen.colour = Helper::RandomInt(random, 0, colours);
  // The cap ends the loop for a car whose single colour has the stored index. With three cars,
  // "2-1-4" stored and lvlCount 5, the car wraps to 0 and a colour other than 1 is sought.
  for (int redraw = 0; redraw < 50 && chosen.colour == stored.colour; ++redraw) {
    chosen.colour = Helper::RandomInt(random, 0, colours);
  }
  return chosen;
}

}  // namespace vantrel
