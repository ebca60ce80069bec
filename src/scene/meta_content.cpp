/*
 * Turns the economy's JSON documents into the structs its screens are built from, checking them on
 * the way. LoadMetaContent runs three documents through the Read functions here and hands back a
 * MetaContent only when none of them left an error. The boosters arrive as plain records, and the
 * list of booster assets stays empty until UseStore is called with a preference store.
 * CheckRankPlaces is a separate step, because the number of cars in a race does not come from the
 * ranking document.
 */
#include "scene/meta_content.h"

#include <fmt/format.h>

#include <set>

#include "core/json_fields.h"
#include "data/content_ranges.h"
#include "meta/booster_data_files.h"
#include "scene/data_checks.h"
#include "scene/icon_art.h"

namespace scene {

namespace {

// Fails on the field's own reader rather than the entry's, so the error is tied to the value that
// holds the bad name.
std::string ReadIconName(const engine::JsonReader& entry, std::string_view field) {
  const engine::JsonReader value = entry.Field(field);
  auto name = value.As<std::string>();
  if (!IsIconName(name)) {
    value.Fail(fmt::format("unknown picture '{}' (expected one of: {})", name, IconNames()));
  }
  return name;
}

std::string ReadLabel(const engine::JsonReader& entry, std::string_view field) {
  const engine::JsonReader value = entry.Field(field);
  auto text = value.As<std::string>();
  if (text.empty()) value.Fail("must not be empty");
  return text;
}

// Characters as a reader counts them (UTF-8 code points), not bytes.
std::size_t CodePointCount(const std::string& text) {
  std::size_t count = 0;
  // A UTF-8 continuation byte has the form 10xxxxxx, so masking it with 0xC0 gives 0x80 and it is
  // not counted. An "é" is the bytes C3 A9: C3 counts, A9 does not, which makes one.
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

}  // namespace

void MetaContent::UseStore(engine::PreferenceStore& prefs) {
  // A second call destroys the assets of the first, so pointers taken to them must not be kept
  // across it. The records stay, so the list can be rebuilt.
  boosters.clear();
  for (const vantrel::BoosterRecord& record : boosterRecords) {
    boosters.push_back(std::make_unique<vantrel::BoosterInfoAsset>(record, prefs));
  }
}

EconomyLook ReadEconomyLook(const engine::JsonReader& document) {
  const engine::JsonReader file =
      vantrel::ContentReader(document, vantrel::content_file::kEconomyUi);
  vantrel::RejectUnknownFields(file, {"upgradeButtons", "upgradeHint", "notEnoughMoney", "coin"});
  EconomyLook look;
  const engine::JsonReader buttons = file.Object("upgradeButtons");
  vantrel::RejectUnknownFields(buttons, {"Time", "Size", "Power"});
  // This order fixes the array's indices: 0 is Time, 1 is Size, 2 is Power. BuildUpgradePanel
  // picks the looks by those numbers.
  const char* kinds[3] = {"Time", "Size", "Power"};
  for (int i = 0; i < 3; ++i) {
    const engine::JsonReader button = buttons.Object(kinds[i]);
    vantrel::RejectUnknownFields(button, {"label", "icon"});
    look.upgradeButtons[i] = {ReadLabel(button, "label"), ReadIconName(button, "icon")};
  }
  const engine::JsonReader hint = file.Object("upgradeHint");
  vantrel::RejectUnknownFields(hint, {"_oldSortOrder", "_newSortOrder", "_handOffset"});
  look.upgradeHint.oldSortOrder = hint.Get<int>("_oldSortOrder");
  look.upgradeHint.newSortOrder = hint.Get<int>("_newSortOrder");
  hint.Field("_handOffset");  // required
  look.upgradeHint.handOffset = vantrel::ReadVec3(hint, "_handOffset", glm::vec3(0.0f));
  const engine::JsonReader notice = file.Object("notEnoughMoney");
  vantrel::RejectUnknownFields(notice, {"text"});
  look.notEnoughMoneyText = ReadLabel(notice, "text");
  const engine::JsonReader coin = file.Object("coin");
  vantrel::RejectUnknownFields(coin, {"size"});
  look.coinSize = coin.Get<float>("size");
  return look;
}

std::vector<vantrel::BoosterRecord> ReadBoosterLooks(const engine::JsonReader& file) {
  std::vector<vantrel::BoosterRecord> boosters = vantrel::ReadBoosters(file);
  const std::vector<engine::JsonReader> entries = file.Array("boosters");
  // The returned name is dropped, as the call is made for its check alone. Using one index for
  // both lists relies on ReadBoosters keeping the order of the array.
  for (std::size_t i = 0; i < boosters.size(); ++i) ReadIconName(entries[i], "_icon");
  return boosters;
}

vantrel::RankData ReadRankData(const engine::JsonReader& document) {
  const engine::JsonReader file = vantrel::ContentReader(document, vantrel::content_file::kRanking);
  vantrel::RejectUnknownFields(file, {"_rankWiseMoney", "_names", "_playerNameBgColor",
                                      "_normalPlayerNameRankColor", "nameLength"});
  vantrel::RankData data;
  const auto rewards = file.Array("_rankWiseMoney");
  if (rewards.empty() || rewards.size() > 9) {
    file.Field("_rankWiseMoney").Fail("expected one reward per place, 1 to 9 places");
  }
  for (const engine::JsonReader& reward : rewards) data.rankWiseMoney.push_back(reward.As<int>());
  // Read before the names, because the loop below measures each of them against it.
  data.nameLength = file.Get<int>("nameLength");
  std::set<std::string> seen;
  for (const engine::JsonReader& entry : vantrel::ReadList(file, "_names", kMaxOpponentNames)) {
    std::string name = entry.As<std::string>();
    if (name.find_first_not_of(" \t") == std::string::npos) entry.Fail("must not be blank");
    if (CodePointCount(name) > static_cast<std::size_t>(data.nameLength)) {
      entry.Fail(fmt::format("'{}' is longer than nameLength ({})", name, data.nameLength));
    }
    // The comparison is exact, so names that differ only in case count as two. The set takes a
    // copy, which leaves name free to be moved into the list afterwards.
    if (!seen.insert(name).second) entry.Fail(fmt::format("'{}' is listed twice", name));
    data.names.push_back(std::move(name));
  }
  // The added one is the player's own row: 5 rewards need 4 names. Inside the branch there are at
  // least 2 rewards, so the subtraction in the message cannot wrap below zero.
  if (data.names.size() + 1 < data.rankWiseMoney.size()) {
    file.Field("_names").Fail(fmt::format("needs at least {} names, one per opponent row",
                                          data.rankWiseMoney.size() - 1));
  }
  data.playerNameBgColor = vantrel::ReadColor(file, "_playerNameBgColor");
  data.normalPlayerNameRankColor = vantrel::ReadColor(file, "_normalPlayerNameRankColor");
  return data;
}

std::optional<std::string> CheckRankPlaces(const vantrel::RankData& rank, std::size_t cars) {
  if (rank.rankWiseMoney.size() >= cars) return std::nullopt;
  return fmt::format("data/ranking.json: _rankWiseMoney: {} places for a race of {} cars",
                     rank.rankWiseMoney.size(), cars);
}

engine::Result<std::unique_ptr<MetaContent>> LoadMetaContent(
    const engine::ResourceStore& resources) {
  using Out = engine::Result<std::unique_ptr<MetaContent>>;
  auto boosters = engine::ReadDocument<std::vector<vantrel::BoosterRecord>>(
      resources.LoadData(vantrel::kBoostersFile), ReadBoosterLooks);
  auto look = engine::ReadDocument<EconomyLook>(resources.LoadData("economy_ui"), ReadEconomyLook);
  auto rank = engine::ReadDocument<vantrel::RankData>(resources.LoadData("ranking"), ReadRankData);
  // Every bad file is reported at once, one line each.
  std::string errors;
  for (const std::string* error : {&boosters.error(), &look.error(), &rank.error()}) {
    if (!error->empty()) errors += (errors.empty() ? "" : "\n") + *error;
  }
  // The values are taken only past this point, once all three results are known to hold no error.
  if (!errors.empty()) return Out::Fail(errors);
  auto content = std::make_unique<MetaContent>();
  content->rank = std::move(rank.value());
  content->boosterRecords = std::move(boosters.value());
  content->look = std::move(look.value());
  return Out::Ok(std::move(content));
}

}  // namespace scene
