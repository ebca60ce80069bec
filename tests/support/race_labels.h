#pragma once

// The race's labels over the world, one row for every text the game gives each of them: the
// countdown, the gauge's verdicts and its tap hint, the finish banner with every place, and the
// complete car's "READY!". The layout test and the rendered contrast test go through the same
// rows.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/transform.h"
#include "platform/ui/text.h"
#include "race/assembly_payoff.h"
#include "race/finish_celebration.h"
#include "race/needle_zones.h"

namespace test_support {

struct RaceLabel {
  std::string path;  // from its canvas: "Game Canvas/CountingPanel/Count"
  std::string text;
  std::optional<glm::vec4> colour;  // when the game gives this text a colour of its own
};

inline std::vector<RaceLabel> RaceLabels() {
  std::vector<RaceLabel> rows;
  for (const char* step : {"3", "2", "1", "GO!"}) {
    rows.push_back({"Game Canvas/CountingPanel/Count", step, std::nullopt});
  }
  using vantrel::Verdict;
  for (Verdict v :
       {Verdict::TooEarly, Verdict::Early, Verdict::Good, Verdict::Perfect, Verdict::TooLate}) {
    rows.push_back({"Game Canvas/AccelerationSystem/AcceleratorMeter/Verdict/Text",
                    vantrel::VerdictText(v), std::nullopt});
  }
  rows.push_back({"Game Canvas/TapHint/TapTap/Text", "TAP!", std::nullopt});
  for (int place = 1; place <= 5; ++place) {
    rows.push_back({"Game Canvas/FinishBanner/Place", vantrel::FinishCelebration::BannerText(place),
                    vantrel::FinishCelebration::BannerColour(place)});
  }
  rows.push_back(
      {"Game Canvas/AssemblyPayoff/Ready", vantrel::AssemblyPayoff::kLabelText, std::nullopt});
  return rows;
}

// The object at a path from a canvas, shown or not.
inline engine::GameObject* FindHidden(const engine::Scene& scene, std::string_view path) {
  std::size_t slash = path.find('/');
  engine::GameObject* at = scene.Find(path.substr(0, slash));
  while (at && slash != std::string_view::npos) {
    const std::size_t next = path.find('/', slash + 1);
    at = at->FindChild(
        path.substr(slash + 1, next == std::string_view::npos ? next : next - slash - 1));
    slash = next;
  }
  return at;
}

// Shows the row's label as it is at its fullest (its parents shown too, full size and opaque,
// with the row's text and colour); null when the label is not there.
inline engine::Text* ShowAtFullest(const engine::Scene& scene, const RaceLabel& row) {
  engine::GameObject* go = FindHidden(scene, row.path);
  engine::Text* text = go ? go->GetComponent<engine::Text>() : nullptr;
  if (!text) return nullptr;
  for (engine::GameObject* up = go; up; up = up->parent()) up->SetActive(true);
  go->transform().SetLocalScale(glm::vec3(1.0f));
  text->SetText(row.text);
  if (row.colour) text->SetColor(*row.colour);
  text->SetAlpha(1.0f);
  return text;
}

}  // namespace test_support
