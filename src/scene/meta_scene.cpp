/*
 * Builds the economy's interface out of scene objects: upgrade cards, booster buttons, a coin
 * counter, two hint overlays, and templates for objects created later. The builders make the
 * rectangles, images and texts first and then add the component that runs them, handing it
 * references to the parts it works with. A press goes from the engine's button through a handle to
 * a component on the same object. The booster bar is filled from content.meta->boosters, so
 * MetaContent::UseStore has to run before BuildMeta, or the bar comes out with no buttons.
 */
#include "scene/meta_scene.h"

#include <stdexcept>
#include <string>

#include "core/not_enough_money.h"
#include "feedback/game_audio.h"
#include "meta/booster_element.h"
#include "meta/booster_info_asset.h"
#include "meta/booster_manager.h"
#include "meta/coin.h"
#include "meta/upgrade_assets.h"
#include "meta/upgrade_button.h"
#include "meta/upgrade_type.h"
#include "platform/input/main_action.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/templates.h"
#include "platform/services/analytics.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_factory.h"
#include "scene/canvas_layers.h"
#include "scene/colour.h"
#include "scene/game_content.h"
#include "scene/icon_art.h"
#include "scene/meta_content.h"
#include "scene/palette.h"
#include "scene/ui_building.h"

namespace scene {

namespace {

using namespace vantrel;
using engine::GameObject;
using engine::ui::Place;

// Also handed to the icons on the cards as the colour behind them, so a change here reaches both.
const glm::vec4 kMetaCard = Rgb(255, 255, 255, 0.96f);
// Orange under the ink of the price: 4.8:1.
const glm::vec4 kPriceTag = Rgb(255, 150, 60);
const glm::vec4 kBadge = Rgb(255, 96, 96);
const glm::vec4 kOverlay = Rgb(0, 0, 0, 0.6f);

// A box inside its parent, margins from the parent's edges: left, right, bottom, top.
Place InsetBox(float left, float right, float bottom, float top) {
  // The anchors stretch the box with its parent, so the last pair is a difference from the
  // parent's size, not a size. For margins of 100 left and 24 right in a pill 300 wide, the centre
  // shifts by 38 and the width is 300 - 124 = 176, so the box runs from 100 to 276.
  return {glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f),
          glm::vec2((left - right) * 0.5f, (bottom - top) * 0.5f),
          glm::vec2(-(left + right), -(bottom + top))};
}

engine::Text& MetaLabel(engine::Scene& scene, const char* name, GameObject& parent,
                        const Place& place, std::string text, float size, const glm::vec4& color) {
  engine::Text& label = CreateBoldText(scene, name, parent, place, std::move(text), size, color);
  // Labels lie on top of cards that are pressed as a whole, and a label that took raycasts would
  // get the tap in the card's place.
  label.raycastTarget = false;
  return label;
}

GameObject& MetaIcon(engine::Scene& scene, GameObject& parent, const Place& place,
                     const std::string& name, const glm::vec4& background) {
  GameObject& icon = engine::ui::CreateRect(scene, "Icon", parent, place).gameObject();
  DrawIcon(scene, icon, name, background);
  return icon;
}

// A pill with a coin and a price in it.
struct PriceTagParts {
  GameObject* pill = nullptr;
  engine::Text* value = nullptr;
};

// The returned pointers refer to objects in the scene and are valid only as long as those exist.
// The text starts as "0" and the caller, or a component it passes the text to, has to write the
// real price.
PriceTagParts PriceTag(engine::Scene& scene, GameObject& parent, const Place& place) {
  engine::Image& pill = CreateRoundedImage(scene, "Price", parent, place, kPriceTag, 30.0f);
  pill.raycastTarget = false;
  // Everything in the tag scales with its height, so one function serves both the upgrade cards
  // and the boosters. At a height of 66 the coin is 47.5 across and the text begins 59.4 from the
  // left, since the coin's offset and width add up to 0.18 + 0.72 = 0.9 of the height.
  const float height = place.size.y;
  MetaIcon(scene, pill.gameObject(),
           Place::At({0.0f, 0.5f}, {height * 0.18f, 0.0f}, glm::vec2(height * 0.72f)), "coin",
           kPriceTag);
  engine::Text& value =
      MetaLabel(scene, "Value", pill.gameObject(), InsetBox(height * 0.9f, 12.0f, 0.0f, 0.0f), "0",
                height * 0.62f, kInk);
  return {&pill.gameObject(), &value};
}

// A dark overlay over the whole canvas for a hint, with the pointing hand in it. Taps go through
// it (the start object and the other buttons stay usable), and the hand bobs towards what it
// points at. Hidden until its hint shows it. With keysPressIt, space, Enter and a pad's A press the
// button the hint lifts into the overlay.
engine::Image& HintOverlay(engine::Scene& scene, GameObject& canvas, const char* name,
                           engine::Transform*& hand, bool keysPressIt) {
  engine::Image& overlay = engine::ui::CreateImage(scene, name, canvas, Place::Fill(), kOverlay);
  overlay.raycastTarget = false;
  // The hand is two nested boxes. The outer one is what the caller gets and may move to its
  // target, while the tween below moves only the inner picture. With a single box the bobbing and
  // the placing would overwrite each other's position.
  engine::RectTransform& handBox = engine::ui::CreateRect(
      scene, "Hand", overlay.gameObject(), Place::At(glm::vec2(0.5f), {}, {170.0f, 170.0f}));
  engine::RectTransform& picture =
      engine::ui::CreateRect(scene, "Picture", handBox.gameObject(), Place::Fill());
  DrawIcon(scene, picture.gameObject(), "hand", kOverlay);
  auto& tweens = scene.runtime().RequireService<engine::tween::TweenManager>("the hints' hands");
  // The picture travels 26 units in 0.45 seconds and Yoyo plays the next pass backwards, so a full
  // bob takes 0.9 seconds. A loop count of -1 repeats it without end.
  engine::tween::AnchorPos(tweens, picture, {0.0f, 26.0f}, 0.45f)
      .SetEase(engine::tween::Ease::InOutSine)
      .SetLoops(-1, engine::tween::LoopType::Yoyo)
      .SetUpdate(true);
  hand = &handBox.transform();
  // BuildUpgradePanel passes false here and BuildBoosterBar passes true, so only the magnet hint
  // answers to keys.
  if (keysPressIt) overlay.gameObject().AddComponent<engine::MainAction>();
  // Switched off last, when the hand and the optional key action are already in place.
  overlay.gameObject().SetActive(false);
  return overlay;
}

// --- Coins -------------------------------------------------------------------------------------

void BuildCoinCounter(engine::Scene& scene, MetaParts& parts) {
  GameObject& canvas =
      engine::ui::CreateCanvas(scene, "CoinCanvas", canvas_layer::kCoins).gameObject();
  // Anchored to the canvas's top right corner, so the negative offsets move the pill inwards, 24
  // from the side and 34 from the top.
  engine::Image& pill = CreateRoundedImage(
      scene, "CoinCounter", canvas, Place::At({1.0f, 1.0f}, {-24.0f, -34.0f}, {300.0f, 100.0f}),
      Rgb(255, 255, 255, 0.92f), 50.0f);
  pill.raycastTarget = false;
  GameObject& icon =
      MetaIcon(scene, pill.gameObject(), Place::At({0.0f, 0.5f}, {12.0f, 0.0f}, {80.0f, 80.0f}),
               "coin", Rgb(255, 255, 255));
  // The coins land on the icon's centre, over it.
  parts.coinParent = &engine::ui::CreateRect(scene, "Landing", icon,
                                             Place::At(glm::vec2(0.5f), {}, glm::vec2(8.0f)))
                          .transform();
  // The left margin of 100 keeps the digits clear of the coin, which starts at 12 and is 80 wide
  // and so ends at 92.
  parts.coinText = &MetaLabel(scene, "Coins", pill.gameObject(),
                              InsetBox(100.0f, 24.0f, 0.0f, 0.0f), "0", 58.0f, kInk);
  parts.coinText->shrinkToFit = true;  // a balance of many digits stays inside the pill
}

// --- The upgrade panel -------------------------------------------------------------------------

struct UpgradeCard {
  // What SellWith needs once the card stands: the object that gets the upgrade kind's component,
  // the button that component drives, and the press that sets it off. BuildUpgradeCard fills all
  // three.
  GameObject* root = nullptr;
  UpgradeButton* button = nullptr;
  engine::Button* press = nullptr;
};

// Builds the part that is the same for each upgrade kind. The card does nothing when pressed until
// SellWith adds the kind's component and connects it, so the two calls belong together. x is the
// card's offset from the middle of the row.
UpgradeCard BuildUpgradeCard(engine::Scene& scene, GameObject& row, float x,
                             const UpgradeButtonLook& look) {
  auto& tweens = scene.runtime().RequireService<engine::tween::TweenManager>("the upgrade panel");
  engine::Image& card =
      CreateRoundedImage(scene, look.label + " Upgrade", row,
                         Place::At({0.5f, 0.5f}, {x, 0.0f}, {318.0f, 300.0f}), kMetaCard, 36.0f);
  GameObject& root = card.gameObject();
  auto& alpha = root.AddComponent<engine::CanvasGroup>();
  MetaLabel(scene, "Name", root, Place::At({0.5f, 1.0f}, {0.0f, -20.0f}, {300.0f, 50.0f}),
            look.label, 40.0f, kInk);
  MetaIcon(scene, root, Place::At({0.5f, 1.0f}, {0.0f, -74.0f}, {96.0f, 96.0f}), look.icon,
           kMetaCard);

  // The caption and the number share one parent, so UpgradeButton is given a single object that
  // stands for the whole level line.
  GameObject& level =
      engine::ui::CreateRect(scene, "Level", root,
                             Place::At({0.5f, 0.0f}, {0.0f, 96.0f}, {280.0f, 52.0f}))
          .gameObject();
  MetaLabel(scene, "Caption", level, Place::At({0.5f, 0.5f}, {-34.0f, 0.0f}, {80.0f, 52.0f}), "LV",
            32.0f, kSoftInk);
  engine::Text& levelValue =
      MetaLabel(scene, "Value", level, Place::At({0.5f, 0.5f}, {30.0f, 0.0f}, {90.0f, 52.0f}), "0",
                40.0f, kInk);

  const PriceTagParts price =
      PriceTag(scene, root, Place::At({0.5f, 0.0f}, {0.0f, 22.0f}, {230.0f, 66.0f}));
  // The plate spans heights 30 to 130 of the card and so overlaps both the price (22 to 88) and
  // the level line (96 to 148). It starts hidden, and UpgradeButton receives it along with those
  // two.
  engine::Image& max = CreateRoundedImage(
      scene, "Max", root, Place::At({0.5f, 0.0f}, {0.0f, 30.0f}, {230.0f, 100.0f}), kInk, 30.0f);
  max.raycastTarget = false;
  MetaLabel(scene, "Text", max.gameObject(), Place::Fill(), "MAX", 56.0f, Rgb(255, 236, 140));
  max.gameObject().SetActive(false);

  UpgradeCard made;
  made.root = &root;
  // The fields of Setup are filled by position, so this list has to follow the order in which the
  // struct declares them. The texts, plates and canvas group must exist by now, as they are passed
  // by reference.
  made.button = &root.AddComponent<UpgradeButton>(UpgradeButton::Setup{
      tweens, alpha, levelValue, *price.value, max.gameObject(), *price.pill, level});
  made.press = &root.AddComponent<engine::Button>();
  // The card's background is the graphic the button works on, which makes the whole card the
  // button rather than one part of it.
  made.press->targetGraphic = &card;
  AddButtonFeedback(*made.press);
  return made;
}

// Kind is named by the caller, while T is deduced from the data asset. The asset, the channel and
// the services go to the component by way of its Setup, so a new upgrade kind needs a component
// with the same Setup fields and a ButtonPress method.
template <class Kind, class T>
void SellWith(UpgradeCard& card, UpgradeDataAsset<T>& data, VoidEventChannelAsset& channel,
              engine::PreferenceStore& prefs, GameAudio& audio) {
  auto& kind = card.root->AddComponent<Kind>(
      typename Kind::Setup{*card.button, data, channel, prefs, audio});
  // The callback holds a handle instead of a reference, so a press that comes after the component
  // is gone does nothing instead of reaching a dead object.
  card.press->onClick.AddPersistent([target = engine::Handle<Kind>(&kind)] {
    if (target) target->ButtonPress();
  });
}

UpgradeManager::Panel BuildUpgradePanel(engine::Scene& scene, GameContent& content) {
  engine::Runtime& runtime = scene.runtime();
  auto& prefs = runtime.RequireService<engine::PreferenceStore>("the upgrade panel");
  const EconomyLook& look = content.meta->look;
  UpgradeAssets& upgrades = content.collect->upgrades;
  const ChannelWiring& wiring = content.wiring;

  // The canvas takes its sorting order from the hint's oldSortOrder in the content, not from a
  // canvas_layer constant as the other two canvases here do.
  engine::Canvas& canvas =
      engine::ui::CreateCanvas(scene, "UpgradeCanvas", look.upgradeHint.oldSortOrder);
  // In the lower half, over the start object's top and under the hole's place.
  GameObject& panel =
      engine::ui::CreateRect(scene, "UpgradePanel", canvas.gameObject(),
                             Place::At({0.5f, 0.0f}, {0.0f, 640.0f}, {1020.0f, 300.0f}))
          .gameObject();
  GameObject& row = engine::ui::CreateRect(scene, "Buttons", panel, Place::Fill()).gameObject();
  // The cards are 318 wide and stand 340 apart, which leaves gaps of 22. Together they take 998 of
  // the panel's 1020. The look indices follow the order set in ReadEconomyLook.
  UpgradeCard time = BuildUpgradeCard(scene, row, -340.0f, look.upgradeButtons[0]);
  UpgradeCard size = BuildUpgradeCard(scene, row, 0.0f, look.upgradeButtons[1]);
  UpgradeCard power = BuildUpgradeCard(scene, row, 340.0f, look.upgradeButtons[2]);
  auto& audio = runtime.RequireService<GameAudio>("the upgrade panel");
  SellWith<TimerUpgradeType>(time, *upgrades.time, wiring.Channel<channel::TimeUpgraded>(), prefs,
                             audio);
  SellWith<SizeUpgradeType>(size, *upgrades.size, wiring.Channel<channel::SizeUpgraded>(), prefs,
                            audio);
  SellWith<PowerUpgradeType>(power, *upgrades.power, wiring.Channel<channel::PowerUpgraded>(),
                             prefs, audio);

  UpgradeManager::Panel parts;
  parts.upgradeCanvas = &canvas;
  // The upgrade hint is an offer, not the way on: a key press still starts play (each press would
  // otherwise buy again while anything is affordable).
  parts.blackImg =
      &HintOverlay(scene, canvas.gameObject(), "HintOverlay", parts.hand, false).transform();
  // Listed as time, size, power, the same order as the cards from left to right and the looks in
  // the content.
  parts.upgradeBtns = {time.button, size.button, power.button};
  return parts;
}

// --- The booster bar ---------------------------------------------------------------------------

BoosterElement& BuildBoosterButton(engine::Scene& scene, GameObject& bar, float x,
                                   BoosterInfoAsset& info, VoidEventChannelAsset& channel) {
  engine::Runtime& runtime = scene.runtime();
  engine::Image& card =
      CreateRoundedImage(scene, info.name(), bar,
                         Place::At({0.5f, 0.5f}, {x, 0.0f}, {230.0f, 230.0f}), kMetaCard, 40.0f);
  GameObject& root = card.gameObject();
  auto& group = root.AddComponent<engine::CanvasGroup>();
  MetaIcon(scene, root, Place::At({0.5f, 1.0f}, {0.0f, -18.0f}, {104.0f, 104.0f}), info.icon,
           kMetaCard);
  MetaLabel(scene, "Label", root, Place::At({0.5f, 0.0f}, {0.0f, 70.0f}, {220.0f, 40.0f}),
            info.text, 34.0f, kInk);
  const PriceTagParts price =
      PriceTag(scene, root, Place::At({0.5f, 0.0f}, {0.0f, 14.0f}, {170.0f, 52.0f}));
  // The price is written once, here. BoosterElement is handed the pill but not this text, unlike
  // UpgradeButton, which gets both.
  price.value->SetText(std::to_string(info.price));
  // Offset by 16 both ways from the top right corner, so the badge sticks out over the card's
  // edge.
  engine::Image& badge = engine::ui::CreateImage(
      scene, "Badge", root, Place::At({1.0f, 1.0f}, {16.0f, 16.0f}, {76.0f, 76.0f}), kBadge,
      engine::ImageShape::Circle);
  badge.raycastTarget = false;
  engine::Text& count =
      MetaLabel(scene, "Count", badge.gameObject(), Place::Fill(), "0", 40.0f, Rgb(255, 255, 255));

  // Setup is filled by position here too. The element keeps to the info it is given, so the
  // button's icon, label and price above must come from that same info.
  auto& element = root.AddComponent<BoosterElement>(BoosterElement::Setup{
      info, count, group, channel,
      runtime.RequireService<engine::PreferenceStore>("the booster bar"),
      runtime.RequireService<engine::tween::TweenManager>("the booster bar"),
      runtime.RequireService<engine::Analytics>("the booster bar"), price.pill});
  auto& press = root.AddComponent<engine::Button>();
  press.targetGraphic = &card;
  AddButtonFeedback(press);
  // A handle again, so that a late press on a destroyed element is ignored.
  press.onClick.AddPersistent([target = engine::Handle<BoosterElement>(&element)] {
    if (target) target->OnClickButton();
  });
  return element;
}

// The channel a booster's button raises when it is used.
VoidEventChannelAsset& BoosterUsedChannel(const ChannelWiring& wiring, BoosterEffect effect) {
  // There is no default case, which lets a compiler that checks enum switches point out an effect
  // added without a channel. A value outside the three listed ends in the throw below.
  switch (effect) {
    case BoosterEffect::Time:
      return wiring.Channel<channel::TimeBoosterUsed>();
    case BoosterEffect::Magnet:
      return wiring.Channel<channel::MagnetBoosterUsed>();
    case BoosterEffect::Speed:
      return wiring.Channel<channel::SpeedBoosterUsed>();
  }
  throw std::logic_error("a booster of no known effect");
}

void BuildBoosterBar(engine::Scene& scene, GameContent& content) {
  GameObject& canvas =
      engine::ui::CreateCanvas(scene, "BoosterCanvas", canvas_layer::kBoosters).gameObject();
  // Holds the bar and, further down, the BoosterManager. The hint's overlay is made beside it
  // under the canvas, not inside it.
  GameObject& holder =
      engine::ui::CreateRect(scene, "Boosters", canvas, Place::Fill()).gameObject();
  // Along the bottom, well under the joystick's centre, with room below for the hint's hand.
  GameObject& bar = engine::ui::CreateRect(scene, "Bar", holder,
                                           Place::At({0.5f, 0.0f}, {0.0f, 70.0f}, {790.0f, 236.0f}))
                        .gameObject();
  std::vector<BoosterElement*> elements;
  const auto& boosters = content.meta->boosters;
  for (std::size_t i = 0; i < boosters.size(); ++i) {
    BoosterInfoAsset& info = *boosters[i];
    // Centred for three boosters: indices 0, 1 and 2 give -270, 0 and 270. At 230 wide they span
    // 770 of the bar's 790. Another number of boosters would sit off centre or run past the bar,
    // so this line and the bar's width change together.
    const float x = (static_cast<float>(i) - 1.0f) * 270.0f;
    elements.push_back(&BuildBoosterButton(scene, bar, x, info,
                                           BoosterUsedChannel(content.wiring, info.effect())));
  }
  engine::Transform* hand = nullptr;
  // HintOverlay fills in hand, so it has to run before the manager's Setup dereferences the
  // pointer.
  engine::Image& overlay = HintOverlay(scene, canvas, "MagnetHint", hand, true);
  holder.AddComponent<BoosterManager>(
      BoosterManager::Setup{bar, std::move(elements), overlay.transform(), *hand});
}

}  // namespace

MetaParts BuildMeta(engine::Scene& scene, GameContent& content) {
  MetaParts parts;
  // The upgrade panel comes back as a value and the coin counter writes its two pointers into
  // parts, while the booster bar returns nothing because its manager is already in the scene.
  parts.upgradePanel = BuildUpgradePanel(scene, content);
  BuildBoosterBar(scene, content);
  BuildCoinCounter(scene, parts);
  return parts;
}

void RegisterMetaTemplates(engine::TemplateRegistry& registry, const GameContent& content) {
  const EconomyLook& look = content.meta->look;
  // The function runs later, whenever a coin is created, not during registration. look is itself a
  // reference, so capturing it binds to the EconomyLook inside content.meta, and replacing
  // content.meta after this call would leave both templates with a dangling look.
  registry.Register(kCoinTemplate, [&look, &content](engine::Scene& scene) -> GameObject& {
    GameObject& root = scene.CreateObject("Coin");
    auto& rect = root.AddComponent<engine::RectTransform>();
    // One number gives both sides, so a coinSize of 70 makes a square of 70 by 70.
    rect.SetSizeDelta(glm::vec2(look.coinSize));
    DrawIcon(scene, root, "coin", Rgb(255, 255, 255));
    auto& coin = root.AddComponent<Coin>(
        scene.runtime().RequireService<engine::tween::TweenManager>("the flying coins"),
        scene.runtime().RequireService<GameAudio>("the flying coins"));
    // Comes after the Coin is added, because the responses are bound to that component.
    content.wiring.BindTemplateResponses("Coin", root, coin);
    return root;
  });
  registry.Register(kNotEnoughMoneyNotice, [&look](engine::Scene& scene) -> GameObject& {
    GameObject& root = scene.CreateObject("NotEnoughMoney");
    auto& rect = root.AddComponent<engine::RectTransform>();
    // Above the middle of what it is made under: the panel, or the bar's canvas.
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetSizeDelta({460.0f, 80.0f});
    // Measured from the parent's bottom edge. Under the upgrade panel, which is 300 high, 360 puts
    // the notice over the panel's top edge.
    rect.SetAnchoredPosition({0.0f, 360.0f});
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // The notice can lie over buttons, and with this off the taps go through to them.
    group.blocksRaycasts = false;
    engine::Image& back =
        CreateRoundedImage(scene, "Background", root, Place::Fill(), Rgb(54, 63, 92, 0.92f), 40.0f);
    back.raycastTarget = false;
    MetaLabel(scene, "Text", root, Place::Fill(), look.notEnoughMoneyText, 34.0f,
              Rgb(255, 255, 255));
    return root;
  });
}

}  // namespace scene
