#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace vantrel {

// The ranking's content (assets/data/ranking.json): the base coin reward of each place (entry
// p - 1 for place p, one per row of the panel), the opponent names drawn for the other rows,
// the two row colours and the longest player name the rows show.
struct RankData {
  std::vector<int> rankWiseMoney;
  std::vector<std::string> names;
  glm::vec4 playerNameBgColor{1.0f};
  glm::vec4 normalPlayerNameRankColor{1.0f};
  int nameLength = 12;  // in characters (code points)
};

}  // namespace vantrel
