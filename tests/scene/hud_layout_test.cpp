// The game's screens at the phone sizes they must fit (360x640, 540x960, 1080x1920, and the race's
// labels and the result screens at 960x540 too): every label's
// text lies inside its box and every box inside its parent's, the collect HUD's boxes stand
// beside one another, and every label reads at a contrast of 4.5:1 or better on what is drawn
// under it (a plate, a card, a button), or, over the scene, on its own outline.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "collect/hole_parent.h"
#include "flow/game_manager.h"
#include "flow/hole_race.h"
#include "flow/managers.h"
#include "meta/chest.h"
#include "platform/render/camera.h"
#include "platform/render/overlay.h"
#include "platform/store/preference_store.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "race/player_car.h"
#include "scene/game_content.h"
#include "support/booted_game.h"
#include "support/race_labels.h"

namespace scene {
namespace {

struct Box {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  bool Contains(const Box& b, float slack) const {
    return b.min.x >= min.x - slack && b.min.y >= min.y - slack && b.max.x <= max.x + slack &&
           b.max.y <= max.y + slack;
  }
  bool Overlaps(const Box& b) const {
    return b.min.x < max.x && min.x < b.max.x && b.min.y < max.y && min.y < b.max.y;
  }
  glm::vec2 centre() const { return 0.5f * (min + max); }
};

std::string Describe(const Box& b) {
  return fmt::format("({:.0f},{:.0f})-({:.0f},{:.0f})", b.min.x, b.min.y, b.max.x, b.max.y);
}

Box BoxOf(const engine::RectTransform& rect) {
  const auto corners = rect.screenCorners();
  Box b{corners[0], corners[0]};
  for (const glm::vec2& c : corners) {
    b.min = glm::min(b.min, c);
    b.max = glm::max(b.max, c);
  }
  return b;
}

// Where the text's glyphs are drawn in its box, as the label lays them out: each alignment's
// place in the box, in the order of engine::TextAnchor (x from the left, y from the bottom).
Box DrawnBox(const engine::Text& text) {
  constexpr glm::vec2 kAlign[] = {{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f},
                                  {0.0f, 0.5f}, {0.5f, 0.5f}, {1.0f, 0.5f},
                                  {0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.0f}};
  const Box box = BoxOf(*text.rectTransform());
  const glm::vec2 size(text.rasterSize());
  const glm::vec2 origin =
      box.min + (box.max - box.min - size) * kAlign[static_cast<int>(text.alignment)];
  return {origin, origin + size};
}

// Relative luminance of an sRGB colour.
float Luminance(const glm::vec3& c) {
  auto linear = [](float v) {
    return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(const glm::vec3& a, const glm::vec3& b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A colour with alpha over what is under it.
glm::vec3 Over(const glm::vec4& top, const glm::vec3& under) {
  return glm::mix(under, glm::vec3(top), top.a);
}

class HudLayoutTest : public testing::TestWithParam<glm::ivec2> {
 protected:
  void SetUp() override {
    const glm::ivec2 size = GetParam();
    game_ =
        std::make_unique<test_support::BootedGame>(nullptr, engine::Screen{size.x, size.y, 1.0f});
  }

  // Lays the screen out and paints it, so that every label has its glyphs.
  std::vector<engine::UiSystem::Drawn> Paint() {
    engine::UiSystem& ui = game_->frontEnd().ui();
    ui.Layout();
    engine::OverlayList painted;
    ui.Paint(painted);
    return ui.GraphicsInDrawOrder();
  }

  // Every shown label fits its box, its box fits its parent's, and it reads on what is under it.
  // Only the labels under `under` (an object's path) when it is given.
  void CheckLabels(const std::string& screen, const std::string& under = "") {
    SCOPED_TRACE(screen);
    const engine::GameObject* root = under.empty() ? nullptr : game_->runtime().scene().Find(under);
    ASSERT_TRUE(under.empty() || root) << under;
    const auto drawn = Paint();
    const Box whole = WholeScreen();
    int labels = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const auto* text = dynamic_cast<const engine::Text*>(drawn[i].graphic);
      if (!text || text->text().empty() || drawn[i].group.alpha < 0.5f) continue;
      if (root && !text->gameObject().IsChildOf(*root)) continue;
      ++labels;
      CheckLabel(drawn, i, whole);
    }
    EXPECT_GT(labels, 3);
  }

  // The label drawn at index fits its box, its box its parent's, its text the screen, and it
  // reads on what is under it.
  void CheckLabel(const std::vector<engine::UiSystem::Drawn>& drawn, std::size_t i,
                  const Box& whole) {
    const auto& text = dynamic_cast<const engine::Text&>(*drawn[i].graphic);
    const std::string name =
        text.gameObject().parent()->name() + "/" + text.name() + " \"" + text.text() + "\"";
    const Box box = BoxOf(*text.rectTransform());
    const Box glyphs = DrawnBox(text);
    EXPECT_TRUE(box.Contains(glyphs, 1.0f))
        << name << ": its text " << Describe(glyphs) << " leaves its box " << Describe(box);
    const engine::RectTransform* parent = text.rectTransform()->parentRect();
    const Box outer = parent ? BoxOf(*parent) : whole;
    EXPECT_TRUE(outer.Contains(box, 1.0f))
        << name << ": its box " << Describe(box) << " leaves its parent's " << Describe(outer);
    EXPECT_TRUE(whole.Contains(glyphs, 1.0f))
        << name << " is cut by the screen's edge: " << Describe(glyphs);
    // A dimmed control (an upgrade the balance does not cover) is inactive: it is meant to
    // read as such, so only what is shown in full must meet the contrast.
    if (drawn[i].group.alpha >= 0.9f) CheckContrast(drawn, i, text, glyphs, name);
  }

  Box WholeScreen() const {
    const engine::Screen& s = game_->frontEnd().screen();
    return {{0.0f, 0.0f}, {static_cast<float>(s.width), static_cast<float>(s.height)}};
  }

  // What a label reads against: its outline when it has one (it carries its own edge wherever
  // it lies, like the icons' symbols), else the last opaque-enough image before it that covers
  // the middle of its text; with neither it is lost on the scene.
  void CheckContrast(const std::vector<engine::UiSystem::Drawn>& drawn, std::size_t index,
                     const engine::Text& text, const Box& glyphs, const std::string& name) {
    glm::vec4 ink = text.color();
    ink.a *= drawn[index].group.alpha;
    if (text.outline) {
      const glm::vec3 edge = Over(text.outlineColor, glm::vec3(0.5f));
      EXPECT_GE(Contrast(glm::vec3(ink), edge), 4.5f) << name << " against its outline";
      return;
    }
    for (std::size_t j = index; j-- > 0;) {
      const auto* image = dynamic_cast<const engine::Image*>(drawn[j].graphic);
      if (!image) continue;
      glm::vec4 under = image->color();
      under.a *= drawn[j].group.alpha;
      if (under.a < 0.85f) continue;
      const Box behind = BoxOf(*image->rectTransform());
      if (!behind.Contains({glyphs.centre(), glyphs.centre()}, 0.0f)) continue;
      // Whatever shows through a plate that is not quite opaque: the worst of black and white.
      float worst = 1e9f;
      for (const glm::vec3 scene : {glm::vec3(0.0f), glm::vec3(1.0f)}) {
        const glm::vec3 plate = Over(under, scene);
        worst = std::min(worst, Contrast(Over(ink, plate), plate));
      }
      EXPECT_GE(worst, 4.5f) << name << " on " << image->name();
      return;
    }
    ADD_FAILURE() << name << " lies on the scene with nothing under it";
  }

  // The box around the hole's rim as the camera shows it.
  Box RimOnScreen() {
    const engine::Camera* camera = engine::Camera::main(game_->runtime().scene());
    const glm::vec3 at = game_->hole->transform().position();
    const float radius = 0.63f * game_->hole->transform().localScale().x;
    Box b{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (int i = 0; i < 32; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / 32.0f;
      const glm::vec3 p = camera->WorldToScreenPoint(
          at + radius * glm::vec3(std::cos(a), 0.0f, std::sin(a)), game_->frontEnd().screen());
      b.min = glm::min(b.min, glm::vec2(p));
      b.max = glm::max(b.max, glm::vec2(p));
    }
    return b;
  }

  Box Named(const std::string& path) {
    engine::GameObject* go = game_->runtime().scene().Find(path);
    EXPECT_NE(go, nullptr) << path;
    return go ? BoxOf(*go->GetComponent<engine::RectTransform>()) : Box{};
  }

  std::unique_ptr<test_support::BootedGame> game_;
};

TEST_P(HudLayoutTest, TheFirstLevelBeforePlay) {
  ASSERT_TRUE(game_->StartGame());
  game_->Frames(2);
  ASSERT_NE(game_->runtime().scene().Find("Game Canvas/ControlTutorial"), nullptr);
  CheckLabels("the first level's start");
  // The steering hint stays clear of the hole's rim, and of the start object's label.
  const Box hint = Named("Game Canvas/ControlTutorial/Text Anchor/Text");
  EXPECT_FALSE(hint.Overlaps(RimOnScreen())) << Describe(hint) << " " << Describe(RimOnScreen());
  EXPECT_FALSE(hint.Overlaps(Named("Game Canvas/Start Label/Text")));
  // The hand presses beside the label, never on its letters, all the way up and back.
  for (int frame = 0; frame < 120; frame += 6) {
    game_->Frames(6);
    Paint();
    const auto* label = game_->runtime().scene().Find("Game Canvas/Start Label/Text");
    ASSERT_NE(label, nullptr);
    const Box letters = DrawnBox(*label->GetComponent<engine::Text>());
    const Box hand = Named("Game Canvas/ControlTutorial/Finger Anchor/Drag");
    EXPECT_FALSE(hand.Overlaps(letters)) << Describe(hand) << " covers " << Describe(letters);
  }
}

// A player who can afford everything sees every upgrade card in full, and the largest balance
// the counter is made for.
TEST_P(HudLayoutTest, ARichPlayersUpgradePanel) {
  game_->prefs().SetInt("Coin", 999999);
  game_->prefs().SetInt("LevelCount", 3);
  game_->prefs().SetInt("TempLvl", 4);
  ASSERT_TRUE(game_->StartGame());
  game_->Frames(120);  // the counter has counted up and the panel is in
  CheckLabels("the upgrade panel with every card affordable");
}

TEST_P(HudLayoutTest, AFarLevelWithTheTimerAndTheOffer) {
  // The widest labels the HUD shows: a three-digit level, a two-digit attempt, a big level.
  game_->prefs().SetInt("LevelCount", 998);
  game_->prefs().SetInt("TempLvl", 20);
  game_->prefs().SetInt("AttemptCount", 99);
  ASSERT_TRUE(game_->StartGame());
  game_->Frames(2);
  ASSERT_NE(game_->runtime().scene().Find("Game Canvas/Timer"), nullptr);
  ASSERT_NE(game_->runtime().scene().Find("OfferCanvas/TooDifficultPanel/Panel"), nullptr);
  CheckLabels("level 999 with the offer open");
  game_->TapUi("OfferCanvas/TooDifficultPanel/Panel/Card/Close");
  CheckLabels("level 999 before play");

  // The HUD's boxes, placed by their edges, stand beside one another.
  const std::vector<std::string> boxes = {"Growth", "Level Plate", "Level Progress", "Info Plate",
                                          "Timer"};
  for (std::size_t a = 0; a < boxes.size(); ++a) {
    for (std::size_t b = a + 1; b < boxes.size(); ++b) {
      EXPECT_FALSE(Named("Game Canvas/" + boxes[a]).Overlaps(Named("Game Canvas/" + boxes[b])))
          << boxes[a] << " covers " << boxes[b];
    }
  }
  // The coin counter, on its own canvas, keeps a visible gap from the level's plate.
  const float gap = 0.01f * static_cast<float>(game_->frontEnd().screen().width);
  Box coins = Named("CoinCanvas/CoinCounter");
  coins.min -= glm::vec2(gap);
  EXPECT_FALSE(coins.Overlaps(Named("Game Canvas/Level Plate"))) << Describe(coins);
  // Nor does the ring cover the bar's knob at either end.
  const Box ring = Named("Game Canvas/Growth");
  EXPECT_FALSE(ring.Overlaps(Named("Game Canvas/Level Progress/Fill Area/Handle")));
}

TEST_P(HudLayoutTest, TheResultWithWhatWasCollected) {
  ASSERT_TRUE(game_->StartGame());
  vantrel::Managers::gameManager(game_->runtime())->Result(true);
  game_->Frames(65);
  ASSERT_NE(game_->runtime().scene().Find("ResultCanvas/Victory Panel"), nullptr);
  CheckLabels("the victory panel");
}

TEST_P(HudLayoutTest, TheRanksTheChestAndTheSettings) {
  // The widest name the field takes, and a lose panel with the widest header.
  game_->prefs().SetString(
      "PlayerName",
      std::string(static_cast<std::size_t>(game_->content().meta->rank.nameLength), 'W'));
  game_->prefs().SetInt("LevelCount", 998);
  game_->prefs().SetInt("TempLvl", 4);
  ASSERT_TRUE(game_->StartGame());
  game_->TapUi("Game Canvas/Name Field/Settings");
  CheckLabels("the settings");
  game_->TapUi("SettingsCanvas/Settings Panel/Card/Close");
  CheckLabels("the start screen with the name field");
  vantrel::PlayerCar* car = game_->SkipToRace();
  ASSERT_NE(car, nullptr);
  car->SetRank(3);
  game_->Frames(70);
  ASSERT_NE(game_->runtime().scene().Find("ResultCanvas/Ranking/Rank Panel"), nullptr);
  // The race's own labels stay under the dimmed screen (here the cars, lined up as the race
  // settled at once, go on to the line): only the result screens' are looked at.
  CheckLabels("the lose panel and the ranks", "ResultCanvas");
  for (int i = 0; i < 600 && !game_->runtime().scene().Find("ResultCanvas/Ranking/Retry"); ++i) {
    game_->Frames(1);
  }
  ASSERT_NE(game_->runtime().scene().Find("ResultCanvas/Ranking/Retry"), nullptr);
  CheckLabels("the chest's card and the retry", "ResultCanvas");
}

// The result screens also at a phone held sideways, where the canvas is wide and short.
class ResultLayoutTest : public HudLayoutTest {
 protected:
  bool IsShown(const std::string& path) {
    const engine::GameObject* go = game_->runtime().scene().Find(path);
    return go && go->activeInHierarchy();
  }
  // What covers the player's row: anything drawn over it that is not the rank panel's own.
  void CheckNothingOver(const Box& row, const engine::GameObject& panel) {
    const auto drawn = Paint();
    bool afterPanel = false;
    for (const auto& d : drawn) {
      const engine::GameObject& go = d.graphic->gameObject();
      if (&go == &panel) {
        afterPanel = true;
        continue;
      }
      if (!afterPanel || go.IsChildOf(panel) || d.group.alpha * d.graphic->color().a < 0.05f) {
        continue;
      }
      const Box box = BoxOf(*d.graphic->rectTransform());
      EXPECT_FALSE(box.Overlaps(row)) << go.name() << " " << Describe(box)
                                      << " is drawn over the player's row " << Describe(row);
    }
    EXPECT_TRUE(afterPanel) << "the rank panel is not drawn";
  }

  // Plays to a place and looks at the result screens until the button after the chest shows:
  // every box on the screen, the cards, the chest and the button clear of the ranking, the
  // panel's card and one another, nothing over the player's row, and every label readable.
  void CheckResultsAt(int place, int levelCount) {
    game_->prefs().SetInt("LevelCount", levelCount);
    game_->prefs().SetInt("TempLvl", levelCount + 1);
    ASSERT_TRUE(game_->StartGame());
    vantrel::PlayerCar* car = game_->SkipToRace();
    ASSERT_NE(car, nullptr);
    car->SetRank(place);
    const std::string panel =
        place == 1 ? "ResultCanvas/Victory Panel/Card" : "ResultCanvas/Lose Panel/Card";
    const std::string ranking = "ResultCanvas/Ranking/Rank Panel";
    const std::string row = ranking + "/Row " + std::to_string(place);
    const std::string chests = "ResultCanvas/Ranking/Chest Place/Chest View";
    const std::string chest = chests + "/Chests/Chest " + std::to_string(place);
    const std::string button =
        std::string("ResultCanvas/Ranking/") + (place == 1 ? "Next" : "Retry");
    const engine::Screen& s = game_->frontEnd().screen();
    const Box whole{{0.0f, 0.0f}, {static_cast<float>(s.width), static_cast<float>(s.height)}};
    int looked = 0, withCards = 0;
    for (int frame = 0; frame < 60 * 8; frame += 5) {
      game_->Frames(5);
      if (!IsShown(ranking)) continue;
      ++looked;
      game_->frontEnd().ui().Layout();
      const Box rankBox = Named(ranking), rowBox = Named(row), title = Named(panel);
      SCOPED_TRACE(fmt::format("{} frames after the finish", frame));
      EXPECT_TRUE(whole.Contains(rankBox, 1.0f)) << "the ranking " << Describe(rankBox);
      EXPECT_TRUE(whole.Contains(title, 1.0f)) << "the panel's card " << Describe(title);
      EXPECT_FALSE(rankBox.Overlaps(title)) << Describe(rankBox) << " " << Describe(title);
      CheckNothingOver(rowBox, *game_->runtime().scene().Find(ranking));
      std::vector<std::pair<std::string, Box>> clear;
      engine::GameObject* chestObject = game_->runtime().scene().Find(chest);
      const engine::GameObject* view = game_->runtime().scene().Find(chests);
      const bool settled = chestObject && chestObject->activeInHierarchy() && view &&
                           view->transform().localScale().x > 0.999f;
      if (settled) clear.emplace_back("the chest", Named(chest));
      for (const char* card : {"Coin Card", "Booster Card"}) {
        const std::string path = chest + "/Opening/" + card;
        engine::GameObject* go = game_->runtime().scene().Find(path);
        // A card is looked at where it settles (it rises out of the chest on its way there).
        const auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
        if (!settled || !rect || !go->activeInHierarchy() ||
            go->transform().localScale().x < 0.99f * vantrel::Chest::kCardScale ||
            std::abs(std::abs(rect->anchoredPosition().x) - vantrel::Chest::kCardPlace.x) > 1.0f) {
          continue;
        }
        clear.emplace_back(card, Named(path));
        ++withCards;
      }
      if (IsShown(button)) clear.emplace_back("the button", Named(button));
      for (std::size_t a = 0; a < clear.size(); ++a) {
        const auto& [name, box] = clear[a];
        EXPECT_TRUE(whole.Contains(box, 1.0f)) << name << " " << Describe(box);
        EXPECT_FALSE(box.Overlaps(rankBox))
            << name << " " << Describe(box) << " covers the ranking";
        EXPECT_FALSE(box.Overlaps(title)) << name << " " << Describe(box) << " covers the title";
        for (std::size_t b = a + 1; b < clear.size(); ++b) {
          EXPECT_FALSE(box.Overlaps(clear[b].second)) << name << " covers " << clear[b].first;
        }
      }
    }
    EXPECT_GT(looked, 40);
    EXPECT_GT(withCards, 3) << "the chest's cards were never seen";
    ASSERT_TRUE(IsShown(button));
    CheckLabels("the ranking after the chest", "ResultCanvas");
  }
};

TEST_P(ResultLayoutTest, AWinsChestKeepsTheRankingInView) {
  CheckResultsAt(1, 0);
}
TEST_P(ResultLayoutTest, AThirdPlacesChestKeepsTheRankingInView) {
  CheckResultsAt(3, 4);
}

// The race's labels over the world, each with every text the game gives it and at its fullest
// (the countdown, the gauge's verdicts and tap hint, the finish banner, "READY!"), at every size
// the phone may be held: each fits its box and the screen, stays clear of the HUD's top plates,
// and reads on its own edge.
class RaceLabelLayoutTest : public HudLayoutTest {};

TEST_P(RaceLabelLayoutTest, EveryRaceLabelFitsAndReadsOverTheWorld) {
  ASSERT_TRUE(game_->StartGame());
  ASSERT_NE(game_->SkipToRace(), nullptr) << "the race is laid out";
  const engine::Scene& scene = game_->runtime().scene();
  for (const test_support::RaceLabel& row : test_support::RaceLabels()) {
    SCOPED_TRACE(row.path + " \"" + row.text + "\"");
    engine::Text* text = test_support::ShowAtFullest(scene, row);
    ASSERT_NE(text, nullptr);
    const auto drawn = Paint();
    const auto at = std::find_if(drawn.begin(), drawn.end(),
                                 [text](const auto& d) { return d.graphic == text; });
    ASSERT_NE(at, drawn.end()) << "not drawn";
    EXPECT_GE(at->group.alpha, 0.9f) << "shown dimmed";
    EXPECT_TRUE(text->outline) << "over the world a label carries its own edge";
    CheckLabel(drawn, static_cast<std::size_t>(at - drawn.begin()), WholeScreen());
    // Nor does it cover the plates the HUD keeps at the top.
    const Box glyphs = DrawnBox(*text);
    for (const char* plate : {"Game Canvas/Level Plate", "CoinCanvas/CoinCounter"}) {
      EXPECT_FALSE(glyphs.Overlaps(Named(plate))) << Describe(glyphs) << " covers " << plate;
    }
    text->gameObject().SetActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(EverySize, RaceLabelLayoutTest,
                         testing::Values(glm::ivec2(360, 640), glm::ivec2(540, 960),
                                         glm::ivec2(1080, 1920), glm::ivec2(960, 540)),
                         [](const testing::TestParamInfo<glm::ivec2>& p) {
                           return fmt::format("{}x{}", p.param.x, p.param.y);
                         });

INSTANTIATE_TEST_SUITE_P(EverySize, ResultLayoutTest,
                         testing::Values(glm::ivec2(360, 640), glm::ivec2(540, 960),
                                         glm::ivec2(1080, 1920), glm::ivec2(960, 540)),
                         [](const testing::TestParamInfo<glm::ivec2>& p) {
                           return fmt::format("{}x{}", p.param.x, p.param.y);
                         });

INSTANTIATE_TEST_SUITE_P(PhoneSizes, HudLayoutTest,
                         testing::Values(glm::ivec2(360, 640), glm::ivec2(540, 960),
                                         glm::ivec2(1080, 1920)),
                         [](const testing::TestParamInfo<glm::ivec2>& p) {
                           return fmt::format("{}x{}", p.param.x, p.param.y);
                         });

}  // namespace
}  // namespace scene
