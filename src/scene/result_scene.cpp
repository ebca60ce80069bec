#include "scene/result_scene.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/collected_count_text.h"
#include "feedback/game_audio.h"
#include "flow/managers.h"
#include "flow/result_panels.h"
#include "meta/chest.h"
#include "meta/rank_element.h"
#include "meta/rank_manager.h"
#include "meta/score_txt.h"
#include "meta/settings_panel.h"
#include "platform/input/main_action.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/orientation_layout.h"
#include "platform/ui/ui_factory.h"
#include "scene/canvas_layers.h"
#include "scene/colour.h"
#include "scene/game_content.h"
#include "scene/icon_art.h"
#include "scene/palette.h"
#include "scene/ui_building.h"

namespace scene {

namespace {

using namespace vantrel;
using engine::GameObject;
using engine::ui::Place;

const glm::vec4 kDim = Rgb(30, 34, 52, 0.55f);
const glm::vec4 kChestDim = Rgb(20, 22, 36, 0.7f);
const glm::vec4 kBorder = Rgb(200, 66, 56);

// One chest's colours: body, lid, bands, the lid's underside.
struct ChestLook {
  glm::vec4 body, lid, band, inside;
};

// A colour a share of the way to white (a lit face), or darker (a face turned from the light).
glm::vec4 Lit(const glm::vec4& c, float towardsWhite) {
  return glm::vec4(glm::mix(glm::vec3(c), glm::vec3(1.0f), towardsWhite), c.a);
}
glm::vec4 Shaded(const glm::vec4& c, float factor) {
  return glm::vec4(glm::vec3(c) * factor, c.a);
}

// Where the result screen's boxes go: a column on a tall screen (1080 x 1920 units at every
// phone size); on a wide one (1920 x 1080) the ranking on the left and the panel's card, the
// chest and the button on the right, so that nothing covers the ranking.
constexpr float kColumn = 480.0f;  // a column's middle from the screen's, on a wide screen
const Place kCardPortrait = Place::At({0.5f, 1.0f}, {0.0f, -160.0f}, {900.0f, 330.0f});
const Place kCardLandscape = Place::At({0.5f, 1.0f}, {kColumn, -150.0f}, {900.0f, 330.0f});
const Place kRankPortrait = Place::At({0.5f, 1.0f}, {0.0f, -520.0f}, {900.0f, 0.0f});
const Place kRankLandscape = Place::At({0.5f, 1.0f}, {-kColumn, -150.0f}, {900.0f, 0.0f});
// The chest stands under the ranking, its cards beside it (Chest::kCardPlace).
const Place kChestPortrait = Place::At(glm::vec2(0.5f), {0.0f, -520.0f}, glm::vec2(1.0f));
const Place kChestLandscape = Place::At(glm::vec2(0.5f), {kColumn, -170.0f}, glm::vec2(1.0f));
const Place kButtonPortrait = Place::At({0.5f, 0.0f}, {0.0f, 120.0f}, {460.0f, 140.0f});
const Place kButtonLandscape = Place::At({0.5f, 0.0f}, {kColumn, 60.0f}, {460.0f, 140.0f});

// The same place with another height.
Place WithHeight(Place place, float height) {
  place.size.y = height;
  return place;
}
const ChestLook kChestLooks[3] = {
    {Rgb(232, 168, 40), Rgb(250, 196, 64), Rgb(150, 92, 20), Rgb(122, 70, 18)},   // gold
    {Rgb(150, 160, 178), Rgb(184, 194, 210), Rgb(88, 96, 114), Rgb(70, 76, 92)},  // silver
    {Rgb(176, 104, 58), Rgb(204, 132, 80), Rgb(104, 58, 28), Rgb(84, 46, 22)},    // bronze
};

engine::Text& Label(engine::Scene& scene, const char* name, GameObject& parent, const Place& place,
                    std::string text, float size, const glm::vec4& color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
  engine::Text& label =
      CreateBoldText(scene, name, parent, place, std::move(text), size, color, alignment);
  label.raycastTarget = false;
  return label;
}

GameObject& Icon(engine::Scene& scene, const char* name, GameObject& parent, const Place& place,
                 std::string_view picture, const glm::vec4& background) {
  GameObject& icon = engine::ui::CreateRect(scene, name, parent, place).gameObject();
  DrawIcon(scene, icon, picture, background);
  return icon;
}

// The parts every result panel has: the dimmed screen with a card at the top, its title, the
// money just paid beside the coin the burst starts from, and what was swallowed.
struct PanelParts {
  GameObject* root = nullptr;
  GameObject* card = nullptr;
  engine::Text* title = nullptr;
  engine::Text* money = nullptr;
  engine::Transform* coinStart = nullptr;
};

PanelParts BuildPanelCard(engine::Scene& scene, GameObject& canvas, const std::string& name,
                          engine::OrientationLayout& layout, const std::string& title,
                          float cardHeight, bool besideRanking) {
  PanelParts parts;
  engine::Image& dim = engine::ui::CreateImage(scene, name, canvas, Place::Fill(), kDim);
  parts.root = &dim.gameObject();
  const Place portrait = WithHeight(kCardPortrait, cardHeight);
  engine::Image& card = CreateRoundedImage(scene, "Card", *parts.root, portrait, kPanelCard, 44.0f);
  layout.Add(*card.rectTransform(), portrait,
             besideRanking ? WithHeight(kCardLandscape, cardHeight) : portrait);
  parts.card = &card.gameObject();
  parts.title =
      &Label(scene, "Title", *parts.card, Place::At({0.5f, 1.0f}, {0.0f, -30.0f}, {840.0f, 100.0f}),
             title, 72.0f, kInk);
  GameObject& money =
      engine::ui::CreateRect(scene, "Money", *parts.card,
                             Place::At({0.5f, 1.0f}, {0.0f, -140.0f}, {600.0f, 100.0f}))
          .gameObject();
  GameObject& coin =
      Icon(scene, "Coin", money, Place::At({0.0f, 0.5f}, {60.0f, 0.0f}, glm::vec2(90.0f)), "coin",
           kPanelCard);
  parts.coinStart = &coin.transform();
  parts.money =
      &Label(scene, "Amount", money, Place::At({0.0f, 0.5f}, {170.0f, 0.0f}, {400.0f, 96.0f}), "0",
             80.0f, kInk, engine::TextAnchor::MiddleLeft);
  engine::Text& collected =
      Label(scene, "Collected", *parts.card,
            Place::At({0.5f, 1.0f}, {0.0f, -250.0f}, {700.0f, 60.0f}), "", 44.0f, kSoftInk);
  collected.gameObject().AddComponent<CollectedCountText>(collected);
  return parts;
}

// --- The rank panel -----------------------------------------------------------------------------

constexpr float kRowHeight = 104.0f;
constexpr float kRowGap = 14.0f;
constexpr float kRankTitleHeight = 110.0f;

RankElement& BuildRow(engine::Scene& scene, GameObject& card, int place, const RankData& data) {
  const float y = -kRankTitleHeight - static_cast<float>(place - 1) * (kRowHeight + kRowGap);
  // The border is a slightly larger plate behind the row, seen only round its edge.
  engine::Image& border = CreateRoundedImage(
      scene, "Row " + std::to_string(place), card,
      Place::At({0.5f, 1.0f}, {0.0f, y + 6.0f}, {832.0f, kRowHeight + 12.0f}), kBorder, 32.0f);
  border.raycastTarget = false;
  GameObject& row = border.gameObject();
  engine::Image& bg = CreateRoundedImage(scene, "Background", card,
                                         Place::At({0.5f, 1.0f}, {0.0f, y}, {820.0f, kRowHeight}),
                                         data.normalPlayerNameRankColor, 28.0f);
  bg.raycastTarget = false;
  GameObject& content = bg.gameObject();
  Label(scene, "Place", content, Place::At({0.0f, 0.5f}, {20.0f, 0.0f}, {90.0f, 80.0f}),
        std::to_string(place), 56.0f, kInk);
  engine::Text& name =
      Label(scene, "Name", content, Place::At({0.0f, 0.5f}, {124.0f, 0.0f}, {580.0f, 80.0f}), "",
            40.0f, kInk, engine::TextAnchor::MiddleLeft);
  GameObject& coin =
      Icon(scene, "Coin", content, Place::At({1.0f, 0.5f}, {-24.0f, 0.0f}, glm::vec2(72.0f)),
           "coin", data.normalPlayerNameRankColor);
  return row.AddComponent<RankElement>(border, bg, name, coin.transform());
}

struct RankPanelParts {
  GameObject* panel = nullptr;
  std::vector<RankElement*> rows;
};

RankPanelParts BuildRankPanel(engine::Scene& scene, GameObject& holder,
                              engine::OrientationLayout& layout, const RankData& data) {
  const int places = static_cast<int>(data.rankWiseMoney.size());
  const float height =
      kRankTitleHeight + static_cast<float>(places) * (kRowHeight + kRowGap) + 26.0f;
  RankPanelParts parts;
  engine::Image& card = CreateRoundedImage(scene, "Rank Panel", holder,
                                           WithHeight(kRankPortrait, height), kPanelCard, 44.0f);
  layout.Add(*card.rectTransform(), WithHeight(kRankPortrait, height),
             WithHeight(kRankLandscape, height));
  parts.panel = &card.gameObject();
  Label(scene, "Title", *parts.panel, Place::At({0.5f, 1.0f}, {0.0f, -14.0f}, {840.0f, 84.0f}),
        "RANKING", 56.0f, kInk);
  for (int place = 1; place <= places; ++place) {
    parts.rows.push_back(&BuildRow(scene, *parts.panel, place, data));
  }
  return parts;
}

// --- The chests ---------------------------------------------------------------------------------

// A card that rises out of a chest: a white card with a picture (one child per picture it can
// show) and an amount. Its anchors sit on the chest's opening.
ChestCard& BuildCard(engine::Scene& scene, GameObject& chest, const char* name,
                     const std::vector<std::string>& pictures) {
  engine::Image& card = CreateRoundedImage(
      scene, name, chest, Place::At({0.5f, 0.5f}, {}, {170.0f, 200.0f}), kPanelCard, 26.0f);
  card.raycastTarget = false;
  GameObject& icon =
      engine::ui::CreateRect(scene, "Icon", card.gameObject(),
                             Place::At({0.5f, 1.0f}, {0.0f, -16.0f}, glm::vec2(110.0f)))
          .gameObject();
  for (const std::string& picture : pictures) {
    GameObject& one = engine::ui::CreateRect(scene, picture, icon, Place::Fill()).gameObject();
    DrawIcon(scene, one, picture, kPanelCard);
    one.SetActive(false);
  }
  engine::Text& counts =
      Label(scene, "Count", card.gameObject(),
            Place::At({0.5f, 0.0f}, {0.0f, 10.0f}, {160.0f, 60.0f}), "", 46.0f, kInk);
  card.transform().SetLocalScale(glm::vec3(0.0f));
  return card.gameObject().AddComponent<ChestCard>(icon, counts);
}

// A picture part that takes no taps.
engine::Image& Part(engine::Scene& scene, const char* name, GameObject& parent, const Place& place,
                    const glm::vec4& color,
                    engine::ImageShape shape = engine::ImageShape::Rectangle) {
  engine::Image& part = engine::ui::CreateImage(scene, name, parent, place, color, shape);
  part.raycastTarget = false;
  return part;
}

engine::Image& RoundedPart(engine::Scene& scene, const char* name, GameObject& parent,
                           const Place& place, const glm::vec4& color, float radius) {
  engine::Image& part = CreateRoundedImage(scene, name, parent, place, color, radius);
  part.raycastTarget = false;
  return part;
}

// The chest is drawn as a box seen from the front and a little above, lit from the top: a
// shadow under it, a body whose lower face is in shade, metal straps over its corners and a
// lock, and a lid with a shine along its top. Opening it lights a glow behind it.
Chest& BuildChest(engine::Scene& scene, GameObject& parent, int place,
                  const std::vector<std::string>& boosterPictures) {
  const ChestLook& look = kChestLooks[place - 1];
  GameObject& chest = engine::ui::CreateRect(scene, "Chest " + std::to_string(place), parent,
                                             Place::At(glm::vec2(0.5f), {}, {380.0f, 260.0f}))
                          .gameObject();
  // The glow behind the opening lid: rings of warm light, brightest in the middle.
  GameObject& burst =
      engine::ui::CreateRect(scene, "Burst", chest,
                             Place::At({0.5f, 1.0f}, {0.0f, 60.0f}, glm::vec2(560.0f)))
          .gameObject();
  constexpr float kRings[][2] = {{560.0f, 0.16f}, {430.0f, 0.24f}, {310.0f, 0.36f}, {190.0f, 0.6f}};
  for (const auto& [size, alpha] : kRings) {
    Part(scene, "Glow", burst, Place::At(glm::vec2(0.5f), {}, glm::vec2(size)),
         Rgb(255, 232, 150, alpha), engine::ImageShape::Circle);
  }
  burst.SetActive(false);
  Part(scene, "Shadow", chest, Place::At({0.5f, 0.0f}, {0.0f, -22.0f}, {440.0f, 56.0f}),
       Rgb(0, 0, 0, 0.35f), engine::ImageShape::Circle);
  // The lid hinges on the body's top edge; its plate, pivoted there, shows how far it has turned.
  engine::RectTransform& lid = engine::ui::CreateRect(
      scene, "Lid", chest, Place::At({0.5f, 1.0f}, {0.0f, -70.0f}, {400.0f, 1.0f}));
  engine::Image& plate =
      RoundedPart(scene, "Lid Plate", chest,
                  {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, -80.0f}, {400.0f, 220.0f}},
                  look.lid, 24.0f);
  RoundedPart(scene, "Shine", plate.gameObject(),
              Place::At({0.5f, 1.0f}, {0.0f, -16.0f}, {330.0f, 40.0f}), Lit(look.lid, 0.45f),
              20.0f);
  for (float x : {-168.0f, 168.0f}) {
    Part(scene, "Strap", plate.gameObject(), Place::At({0.5f, 0.5f}, {x, 0.0f}, {30.0f, 220.0f}),
         look.band);
  }
  Part(scene, "Rim", plate.gameObject(), Place::At({0.5f, 0.0f}, {}, {400.0f, 18.0f}), look.band);
  chest.AddComponent<ChestLid>(lid.transform(), plate, look.lid, look.inside);
  // The body: its lower face in shade under the lit front, a light edge along its top.
  engine::Image& body =
      RoundedPart(scene, "Body", chest, Place::At({0.5f, 0.0f}, {0.0f, 0.0f}, {380.0f, 190.0f}),
                  Shaded(look.body, 0.78f), 22.0f);
  GameObject& front =
      RoundedPart(scene, "Front", body.gameObject(),
                  Place::At({0.5f, 1.0f}, {0.0f, 0.0f}, {380.0f, 150.0f}), look.body, 22.0f)
          .gameObject();
  RoundedPart(scene, "Edge", front, Place::At({0.5f, 1.0f}, {0.0f, -6.0f}, {330.0f, 14.0f}),
              Lit(look.body, 0.4f), 7.0f);
  Part(scene, "Band", body.gameObject(), Place::At({0.5f, 0.5f}, {0.0f, 10.0f}, {380.0f, 26.0f}),
       look.band);
  for (float x : {-160.0f, 160.0f}) {
    Part(scene, "Strap", body.gameObject(), Place::At({0.5f, 0.5f}, {x, 0.0f}, {30.0f, 190.0f}),
         look.band);
  }
  GameObject& lock =
      RoundedPart(scene, "Lock", body.gameObject(),
                  Place::At({0.5f, 0.5f}, {0.0f, 10.0f}, {60.0f, 74.0f}), look.band, 12.0f)
          .gameObject();
  Part(scene, "Keyhole", lock, Place::At({0.5f, 0.5f}, {0.0f, 6.0f}, glm::vec2(20.0f)), look.inside,
       engine::ImageShape::Circle);
  // The cards rise from the opening, in front of the lid and behind nothing.
  GameObject& opening =
      engine::ui::CreateRect(scene, "Opening", chest,
                             Place::At({0.5f, 1.0f}, {0.0f, -70.0f}, glm::vec2(1.0f)))
          .gameObject();
  std::vector<std::string> coinPictures = {"coin"};
  ChestCard& boosterCard = BuildCard(scene, opening, "Booster Card", boosterPictures);
  ChestCard& coinCard = BuildCard(scene, opening, "Coin Card", coinPictures);
  chest.SetActive(false);
  return chest.AddComponent<Chest>(
      Chest::Setup{scene.runtime().RequireService<engine::tween::TweenManager>("the chests"),
                   scene.runtime().RequireService<GameAudio>("the chests"), lid.transform(),
                   boosterCard, coinCard, "coin", &burst});
}

// --- The start screen's name field and settings -------------------------------------------------

// The name field, on the start screen until play starts: a plate with its caption on the left
// and the typed name beside it.
engine::InputField& BuildNameField(engine::Scene& scene, GameObject& startCanvas,
                                   const RankData& data) {
  engine::InputField& field = engine::ui::CreateInputField(
      scene, "Name Field", startCanvas, Place::At({0.5f, 1.0f}, {-70.0f, -300.0f}, {640.0f, 96.0f}),
      RankManager::kDefaultName, 34.0f);
  field.characterLimit = data.nameLength;
  Label(scene, "Caption", field.gameObject(),
        Place::At({0.0f, 0.5f}, {26.0f, 0.0f}, {150.0f, 70.0f}), "NAME", 36.0f, kSoftInk,
        engine::TextAnchor::MiddleLeft);
  for (engine::Graphic* shown : {static_cast<engine::Graphic*>(field.placeholder.Get()),
                                 static_cast<engine::Graphic*>(field.textComponent.Get())}) {
    if (!shown) continue;
    auto* rect = shown->gameObject().GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({80.0f, 0.0f});
    rect->SetSizeDelta({-208.0f, -24.0f});
    shown->SetColor(shown == field.placeholder.Get() ? kSoftInk : kInk);
  }
  return field;
}

// One switch of the settings: its name, and a button that shows and flips its state.
engine::Button& BuildSwitch(engine::Scene& scene, GameObject& card, const char* name, float y) {
  Label(scene, name, card, Place::At({0.5f, 1.0f}, {-150.0f, y}, {360.0f, 110.0f}), name, 52.0f,
        kInk, engine::TextAnchor::MiddleLeft);
  return CreateGameButton(scene, std::string(name) + " Switch", card,
                          Place::At({0.5f, 1.0f}, {200.0f, y}, {260.0f, 110.0f}), "ON", kButton);
}

engine::Text& LabelOf(engine::Button& button) {
  return *button.gameObject().FindChild("Label")->GetComponent<engine::Text>();
}

// The settings button beside the name field (so both go when play starts), and the modal
// settings card it opens, on a canvas above the HUD's panels.
void BuildSettings(engine::Scene& scene, GameObject& nameField) {
  engine::Button& open = CreateGameButton(scene, "Settings", nameField,
                                          Place::At({1.0f, 0.5f}, {230.0f, 0.0f}, {200.0f, 96.0f}),
                                          "SETTINGS", kButton);
  LabelOf(open).SetFontSize(32.0f);

  GameObject& canvas =
      engine::ui::CreateCanvas(scene, "SettingsCanvas", canvas_layer::kSettings).gameObject();
  engine::Image& dim =
      engine::ui::CreateImage(scene, "Settings Panel", canvas, Place::Fill(), kDim);
  GameObject& card =
      CreateRoundedImage(scene, "Card", dim.gameObject(),
                         Place::At(glm::vec2(0.5f), {}, {820.0f, 640.0f}), kPanelCard, 44.0f)
          .gameObject();
  Label(scene, "Title", card, Place::At({0.5f, 1.0f}, {0.0f, -40.0f}, {760.0f, 100.0f}), "SETTINGS",
        64.0f, kInk);
  engine::Button& sound = BuildSwitch(scene, card, "SOUND", -180.0f);
  engine::Button& haptic = BuildSwitch(scene, card, "HAPTICS", -320.0f);
  engine::Button& close =
      CreateGameButton(scene, "Close", card,
                       Place::At({0.5f, 0.0f}, {0.0f, 50.0f}, {420.0f, 120.0f}), "CLOSE", kButton);
  close.gameObject().AddComponent<engine::MainAction>();
  auto& settings = canvas.AddComponent<SettingsPanel>(
      SettingsPanel::Setup{scene.runtime().RequireService<engine::PreferenceStore>("the settings"),
                           scene.runtime().RequireService<GameAudio>("the settings"),
                           dim.gameObject(), LabelOf(sound), LabelOf(haptic)});
  const engine::Handle<SettingsPanel> target(&settings);
  open.onClick.AddPersistent([target] {
    if (target) target->Open();
  });
  close.onClick.AddPersistent([target] {
    if (target) target->Close();
  });
  sound.onClick.AddPersistent([target] {
    if (target) target->ToggleSound();
  });
  haptic.onClick.AddPersistent([target] {
    if (target) target->ToggleHaptic();
  });
  dim.gameObject().SetActive(false);
}

// --- The ranking and its buttons ---------------------------------------------------------------

// Sets the game up again on the live scene: the next level after a win, the retry otherwise.
// A second tap before the set-up is done (the panel still shows until the game-init raise) is
// the same press. The managers are built with the scene after the results and stay to its end,
// so a press that finds none is a misassembled game.
void BindSetUpAgain(engine::Button& button) {
  button.onClick.AddPersistent([&scene = button.scene(), name = button.name()] {
    Managers* managers = scene.FindObjectOfType<Managers>();
    if (!managers) {
      throw std::logic_error(
          fmt::format("'{}': no Managers in the scene to set the game up again", name));
    }
    if (!managers->settingUp()) managers->Initialize();
  });
}

// The ranking over the panels: the chest under the rank panel (it flies out from under the
// player's row and stands clear of it), and the buttons over both. backdrop: the chest's dim,
// under the panels, so that it darkens the race behind and never the ranking.
void BuildRanking(engine::Scene& scene, GameContent& content, GameObject& canvas,
                  engine::OrientationLayout& layout, engine::Image& backdrop,
                  GameObject& startCanvas) {
  engine::Runtime& runtime = scene.runtime();
  const RankData& data = content.meta->rank;
  GameObject& holder = engine::ui::CreateRect(scene, "Ranking", canvas, Place::Fill()).gameObject();
  engine::RectTransform& chestPlace =
      engine::ui::CreateRect(scene, "Chest Place", holder, kChestPortrait);
  layout.Add(chestPlace, kChestPortrait, kChestLandscape);
  GameObject& viewHolder = chestPlace.gameObject();
  engine::RectTransform& view = engine::ui::CreateRect(
      scene, "Chest View", viewHolder, Place::At(glm::vec2(0.5f), {}, {600.0f, 600.0f}));
  GameObject& chests =
      engine::ui::CreateRect(scene, "Chests", view.gameObject(), Place::Fill()).gameObject();
  std::vector<std::string> boosterPictures;
  std::vector<BoosterInfoAsset*> boosters;
  for (const auto& booster : content.meta->boosters) {
    boosterPictures.push_back(booster->icon);
    boosters.push_back(booster.get());
  }
  std::vector<Chest*> allChests;
  for (int place = 1; place <= 3; ++place) {
    allChests.push_back(&BuildChest(scene, chests, place, boosterPictures));
  }
  RankPanelParts rank = BuildRankPanel(scene, holder, layout, data);

  engine::Button& next = CreateGameButton(scene, "Next", holder, kButtonPortrait, "NEXT", kButton);
  BindSetUpAgain(next);
  next.gameObject().AddComponent<engine::MainAction>();
  engine::Button& retry =
      CreateGameButton(scene, "Retry", holder, kButtonPortrait, "RETRY", kButton);
  BindSetUpAgain(retry);
  retry.gameObject().AddComponent<engine::MainAction>();
  for (engine::Button* button : {&next, &retry}) {
    layout.Add(*button->gameObject().GetComponent<engine::RectTransform>(), kButtonPortrait,
               kButtonLandscape);
  }

  engine::InputField& field = BuildNameField(scene, startCanvas, data);
  BuildSettings(scene, field.gameObject());

  // Hidden from the start, as each level's set-up leaves them, so nothing of them covers the
  // screen before the first one.
  for (GameObject* hidden :
       {rank.panel, &backdrop.gameObject(), &chests, &next.gameObject(), &retry.gameObject()}) {
    hidden->SetActive(false);
  }
  auto& manager = holder.AddComponent<RankManager>(
      RankManager::Setup{runtime.RequireService<engine::PreferenceStore>("the ranking"),
                         runtime.RequireService<engine::tween::TweenManager>("the ranking"), data,
                         *rank.panel, rank.rows, field, chests, allChests, backdrop.gameObject(),
                         view.transform(), boosters, next.gameObject(), retry.gameObject()});
  field.onValueChanged.AddPersistent(
      [target = engine::Handle<RankManager>(&manager)](const std::string& text) {
        if (target) target->OnValueChanged(text);
      });
}

}  // namespace

GameManager::Panels BuildResults(engine::Scene& scene, GameContent& content,
                                 GameObject& startCanvas) {
  GameObject& canvas =
      engine::ui::CreateCanvas(scene, "ResultCanvas", canvas_layer::kResults).gameObject();
  auto& layout = canvas.AddComponent<engine::OrientationLayout>();
  engine::Image& chestDim =
      engine::ui::CreateImage(scene, "Chest Backdrop", canvas, Place::Fill(), kChestDim);
  PanelParts victory =
      BuildPanelCard(scene, canvas, "Victory Panel", layout, "Level complete!", 330.0f, true);
  PanelParts lose = BuildPanelCard(scene, canvas, "Lose Panel", layout, "You're 2nd", 330.0f, true);
  // A bonus level has no ranking: its card keeps the middle.
  PanelParts bonus =
      BuildPanelCard(scene, canvas, "Bonus Panel", layout, "Bonus level done!", 520.0f, false);
  engine::Text& score = Label(scene, "Score", *bonus.card,
                              Place::At({0.5f, 1.0f}, {170.0f, -320.0f}, {320.0f, 60.0f}), "0",
                              44.0f, kInk, engine::TextAnchor::MiddleLeft);
  // The hole's total score, beside its caption.
  Label(scene, "Score Caption", *bonus.card,
        Place::At({0.5f, 1.0f}, {-170.0f, -320.0f}, {320.0f, 60.0f}), "SCORE", 40.0f, kSoftInk,
        engine::TextAnchor::MiddleRight);
  score.gameObject().AddComponent<ScoreTxt>(score);
  engine::Button& goOn = CreateGameButton(scene, "Continue", *bonus.card,
                                          Place::At({0.5f, 0.0f}, {0.0f, 40.0f}, {460.0f, 120.0f}),
                                          "CONTINUE", kButton);
  BindSetUpAgain(goOn);
  goOn.gameObject().AddComponent<engine::MainAction>();

  for (GameObject* hidden : {victory.root, lose.root, bonus.root}) hidden->SetActive(false);
  GameManager::Panels panels;
  panels.victoryPanel =
      &victory.root->AddComponent<VictoryPanel>(*victory.money, *victory.coinStart);
  panels.losePanel = &lose.root->AddComponent<LosePanel>(*lose.money, *lose.coinStart, *lose.title);
  panels.bonusPanel = &bonus.root->AddComponent<BonusPanel>(*bonus.money, *bonus.coinStart);
  BuildRanking(scene, content, canvas, layout, chestDim, startCanvas);
  return panels;
}

}  // namespace scene
