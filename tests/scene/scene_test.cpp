/*
 * Checks the loading of the game's content and the boot that runs on it. The shipped assets have
 * to load as they are, and temp copies damaged in one place have to fail with an error that names
 * the file and the field. The channel wiring is compared with the channels declared in code, both
 * with and without data behind it. The boot tests step the game frame by frame until an event
 * turns up in the trace, then check that the scene, the first level and the sounds are those of
 * the loaded content.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "../platform/store/store_test_util.h"
#include "booted_game.h"
#include "collect/level.h"
#include "feedback/audio_manager.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "platform/audio/audio_source.h"
#include "scene/game_scenes.h"

using testing::HasSubstr;

namespace scene {
namespace {

namespace fs = std::filesystem;

TEST(GameContentTest, ShippedAssetsLoad) {
  engine::ResourceStore resources(SourceAssets());
  auto content = LoadGameContent(resources);
  ASSERT_TRUE(content) << content.error();
  const GameContent& c = *content.value();
  // The number of rows and the first field are pinned, so a change to the shipped wiring has to be
  // matched here.
  EXPECT_EQ(c.wiring.rows().size(), 24u);
  EXPECT_EQ(c.wiring.rows().front().field, "_OnGameInit_SO_Void");
  ASSERT_FALSE(c.levelTemplates.empty());
  EXPECT_EQ(c.levelTemplates.front().path, "Levels/Level_1 Variant");
  EXPECT_GE(c.levelSequence.repeatLvlCount, 1);
  // The race gets harder over the levels: the first level's rivals are the bounds' own (it
  // names no pace), the last level's the fastest.
  EXPECT_FLOAT_EQ(c.levelTemplates.front().rivalPace, 1.0f);
  // Carries the pace of the last level that was not a bonus one. Each such level must at least
  // equal it, so paces of 1, 1 and 1.05 pass, while 1.05 followed by 1 fails.
  float lastPace = 1.0f;
  for (const LevelTemplate& level : c.levelTemplates) {
    // Bonus levels have no race, so their pace says nothing about how hard the game gets.
    if (level.bonus) continue;
    EXPECT_GE(level.rivalPace, lastPace) << level.path;
    lastPace = level.rivalPace;
  }
  // The loop alone would accept the same pace for all levels; this asks for a real rise by the
  // end.
  EXPECT_GT(lastPace, 1.1f);
}

// A copy of the shipped assets in a temp folder with one file changed.
class BrokenAssetsTest : public testing::Test {
 protected:
  // googletest makes a new fixture for each test, so each one damages a copy of its own.
  store_test::TempDir dir_;

  // The recursive option is needed because the files the tests change lie in subfolders such as
  // data and levels.
  BrokenAssetsTest() { fs::copy(SourceAssets(), dir_.path(), fs::copy_options::recursive); }

  nlohmann::json Read(const std::string& file) {
    std::ifstream in(dir_.path() / file);
    // A file that is missing or is not JSON makes parse throw, which fails the test at once
    // instead of patching an empty document.
    return nlohmann::json::parse(in);
  }
  void Write(const std::string& file, const nlohmann::json& value) {
    store_test::WriteBytes(dir_.path() / file, value.dump(2));
  }
  // Sets the value at a JSON pointer and writes the whole file back. The indexing creates a key
  // that is not there: "/_totalLevel" adds a new field beside _totalLevels, which is how the
  // misspelt cases come about, while "/_totalLevels" replaces the shipped value.
  void Patch(const std::string& file, const std::string& pointer, const nlohmann::json& value) {
    nlohmann::json doc = Read(file);
    doc[nlohmann::json::json_pointer(pointer)] = value;
    Write(file, doc);
  }
  // Loads everything from the temp folder again, so it sees what was written up to this call. When
  // the load succeeds there is no error text, and the caller's substring check fails.
  std::string LoadError() {
    engine::ResourceStore resources(dir_.path());
    auto content = LoadGameContent(resources);
    return content ? "" : content.error();
  }
};

struct BrokenCase {
  // Shown when a check fails and also turned into the test's name, so it has to differ between
  // cases even after its spaces become underscores.
  const char* what;
  const char* file;
  const char* pointer;  // empty: remove the file
  // Not used when the file is removed; such a case passes nullptr, which is a JSON null.
  nlohmann::json value;
  // A part of the expected error is enough.
  const char* message;
};

// The fixture already derives from testing::Test, so the parameter is added through
// WithParamInterface; TestWithParam would bring in Test a second time.
class BrokenAssetsCaseTest : public BrokenAssetsTest,
                             public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenAssetsCaseTest, ErrorNamesTheFileAndTheField) {
  const BrokenCase& c = GetParam();
  if (std::string(c.pointer).empty()) {
    fs::remove(dir_.path() / c.file);
  } else {
    Patch(c.file, c.pointer, c.value);
  }
  const std::string error = LoadError();
  // Only the bare name is looked for: for "levels/Levels/Level_2 Variant.json" the error has to
  // contain "Level_2 Variant.json".
  EXPECT_THAT(error, HasSubstr(fs::path(c.file).filename().string())) << c.what;
  EXPECT_THAT(error, HasSubstr(c.message)) << c.what;
}

// Each case damages one place and leaves the rest as shipped, so the expected texts lean on the
// shipped values. A repeat of 21 is refused because the shipped total is 20, and the end of a prop
// row at 900 is inside the plain range of [-1000, 3000] but past the road's -38..225. Pointers
// such as /wiring/17/bindings/2 go by position, so reordering channels.json moves these cases onto
// other entries. An empty object for /camera shows that the first missing field is the one named.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenAssetsCaseTest,
    testing::Values(
        BrokenCase{"missing file", "data/channels.json", "", nullptr, "file not found"},
        BrokenCase{"wrong type", "data/level_manager.json", "/_totalLevels", "20",
                   "_totalLevels: expected an integer"},
        BrokenCase{"no levels", "data/level_manager.json", "/_totalLevels", 0,
                   "_totalLevels: 0 is out of range [1, 1000]"},
        BrokenCase{"more levels than are looked for", "data/level_manager.json", "/_totalLevels",
                   2000000000, "_totalLevels: 2000000000 is out of range [1, 1000]"},
        BrokenCase{"repeat out of range", "data/level_manager.json", "/_repeatLvlCount", 21,
                   "_repeatLvlCount: must be in 1.._totalLevels (1..20)"},
        BrokenCase{"bonus twice",
                   "data/level_manager.json",
                   "/_bonusLvlCounts",
                   {3, 3},
                   "_bonusLvlCounts[1]: bonus index 3 is listed twice"},
        BrokenCase{"bonus outside",
                   "data/level_manager.json",
                   "/_bonusLvlCounts",
                   {0},
                   "_bonusLvlCounts[0]: 0 is out of range [1, 1000]"},
        BrokenCase{"misspelt field", "data/level_manager.json", "/_totalLevel", 3,
                   "_totalLevel: unknown field"},
        BrokenCase{"unknown response", "data/channels.json", "/wiring/0/bindings/0/responses/1",
                   "Level.Setup",
                   "wiring[0].bindings[0].responses[1]: unknown response 'Level.Setup'"},
        BrokenCase{"payload mismatch", "data/channels.json", "/wiring/1/bindings/0/responses/0",
                   "ProgressController.SetProgress",
                   "'ProgressController.SetProgress' answers a FloatEventChannel_SO"},
        BrokenCase{"channel of another class", "data/channels.json", "/wiring/0/bindings/0/channel",
                   "GameFinish",
                   "wiring[0].bindings[0].channel: 'GameFinish' is a BoolEventChannel_SO"},
        BrokenCase{"unknown channel", "data/channels.json", "/wiring/2/bindings/0/channel", "Nope",
                   "wiring[2].bindings[0].channel: no channel named 'Nope'"},
        BrokenCase{"unknown channel class", "data/channels.json", "/channels/0/class",
                   "LongEventChannel_SO", "channels[0].class: unknown channel class"},
        BrokenCase{"binding of the wrong kind", "data/channels.json",
                   "/wiring/17/bindings/2/instance", "Speed",
                   "wiring[17].bindings[2].instance: 'PowerUpgraded' is the channel of the kind "
                   "'Power', not 'Speed'"},
        BrokenCase{
            "kind twice", "data/channels.json", "/wiring/17/bindings/2/instance", "Time",
            "wiring[17].bindings[2]: UpgradeButton._OnUpgrade_SO_Void binds that kind twice"},
        BrokenCase{"channel of another holder", "data/channels.json",
                   "/wiring/0/bindings/0/channel", "GameStart",
                   "wiring[0].bindings[0].channel: 'GameStart' is held by "
                   "StartButton._OnGameStartEvent, not by Managers._OnGameInit_SO_Void"},
        BrokenCase{"channel the game does not declare", "data/channels.json", "/channels/0/name",
                   "GameReset", "channels[0].name: 'GameReset' is not a channel of the game"},
        BrokenCase{"channel listed of another class", "data/channels.json", "/channels/0/class",
                   "IntEventChannel_SO",
                   "channels[0].class: 'GameInit' is declared a VoidEventChannel_SO, not a "
                   "IntEventChannel_SO"},
        BrokenCase{"field the game does not have", "data/channels.json", "/wiring/0/field",
                   "_OnGameReset", "wiring[0].field: Managers._OnGameReset is not a channel field"},
        BrokenCase{"money negative", "data/level_info.json",
                   "/Level_SO/0/_baseMoneyOnGameCompletion", -1,
                   "Level_SO[0]._baseMoneyOnGameCompletion: -1 is out of range [0, 10000]"},
        BrokenCase{"money rising too fast", "data/level_info.json", "/Level_SO/0/moneyRisePerLevel",
                   1.0, "Level_SO[0].moneyRisePerLevel: 1 is out of range [0, 0.1]"},
        BrokenCase{"rivals too fast", "levels/Levels/Level_2 Variant.json", "/rival_pace", 5.0,
                   "rival_pace: 5 is out of range [0.5, 2]"},
        BrokenCase{"rivals standing still", "levels/Levels/Level_2 Variant.json", "/rival_pace",
                   0.0, "rival_pace: 0 is out of range [0.5, 2]"},
        BrokenCase{"unknown hole object", "levels/Levels/Level_1 Variant.json", "/hole_object",
                   "Nope", "hole_object: no object named 'Nope'"},
        BrokenCase{"unknown money settings", "levels/Levels/Level_1 Variant.json", "/level_info",
                   "Nope", "level_info: no Level_SO named 'Nope'"},
        BrokenCase{"bad position",
                   "levels/Levels/Level_1 Variant.json",
                   "/objects/0/position",
                   {1, 2},
                   "objects[0].position: expected 3 numbers (x, y, z)"},
        BrokenCase{"tuning of the wrong type", "data/collect_tuning.json",
                   "/boosters/magnet/_secForMagnet", "six",
                   "boosters.magnet._secForMagnet: expected a number"},
        BrokenCase{"tuning misspelt", "data/collect_tuning.json", "/hole/wellDept", 2.0,
                   "hole.wellDept: unknown field"},
        BrokenCase{"race speeds the wrong way round", "data/race_tuning.json",
                   "/handOver/_maxCarSpeed", 5.0,
                   "handOver._maxCarSpeed: must not be below _minOfCarSpeed"},
        BrokenCase{"a track too long to lay", "data/race_tuning.json", "/track/length", 1e30,
                   "track.length: 1e+30 is out of range [1, 2000]"},
        BrokenCase{"a start line far from the spawn", "data/race_tuning.json",
                   "/handOver/_startPosOffset", 1e9,
                   "handOver._startPosOffset: 1000000000 is out of range [0, 500]"},
        BrokenCase{"a road too wide to chequer", "data/race_tuning.json", "/track/roadMargin", 1e30,
                   "track.roadMargin: 1e+30 is out of range [0, 50]"},
        BrokenCase{"props a hair apart", "data/race_tuning.json", "/track/rows/0/every", 1e-6,
                   "track.rows[0].every: 1e-06 is out of range [0.5, 1000]"},
        BrokenCase{"props far down the road", "data/race_tuning.json", "/track/rows/3/to", 1e9,
                   "track.rows[3].to: 1000000000 is out of range [-1000, 3000]"},
        BrokenCase{"props off the road", "data/race_tuning.json", "/track/rows/3/to", 900,
                   "track.rows[3].to: must be along the road (-38..225), got 900"},
        BrokenCase{"tuning view missing", "data/collect_tuning.json", "/camera",
                   nlohmann::json::object(), "camera.damping: missing required field"}),
    [](const testing::TestParamInfo<BrokenCase>& p) {
      // googletest allows only letters, digits and underscores in a parameter name, so "missing
      // file" becomes "missing_file".
      std::string name = p.param.what;
      for (char& ch : name) {
        // The cast is needed because isalnum is undefined for a negative value, which a plain char
        // may hold.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(BrokenAssetsTest, AFieldIsWiredOnceAndADeclaredChannelTheDataLeavesOutHasNoListener) {
  const nlohmann::json shipped = Read("data/channels.json");
  nlohmann::json doc = shipped;
  // The added row is an exact copy of a valid one, so the repetition is the only thing wrong with
  // it.
  doc["wiring"].push_back(doc["wiring"][0]);
  Write("data/channels.json", doc);
  EXPECT_THAT(LoadError(), HasSubstr("Managers._OnGameInit_SO_Void is wired twice"));

  // Starts again from the shipped document, or the doubled row would still be there and stop the
  // load.
  doc = shipped;
  // The row and its channel are both taken out, by position, so the file no longer mentions this
  // channel at all.
  doc["wiring"].erase(doc["wiring"].begin() + 3);  // HoleController._ignoreColl_SO
  doc["channels"].erase(doc["channels"].begin() + 3);
  Write("data/channels.json", doc);
  engine::ResourceStore resources(dir_.path());
  auto content = LoadGameContent(resources);
  ASSERT_TRUE(content) << content.error();
  const ChannelWiring& wiring = content.value()->wiring;
  const std::vector<ChannelRoute> routes = wiring.Routes();
  // The routes cover the declared channels and not just those in the file, so the count does not
  // drop and index 3 is still IgnoreCollision.
  ASSERT_EQ(routes.size(), vantrel::channel::kDeclared.size());
  const ChannelRoute& ignore = routes[3];
  EXPECT_EQ(ignore.channel, "IgnoreCollision");
  ASSERT_EQ(ignore.raisers.size(), 1u);
  // The raiser is known without the data, since the declaration names the holder; only the
  // listeners came from the removed row.
  EXPECT_EQ(ignore.raisers[0].holder, "HoleController");
  EXPECT_TRUE(ignore.listeners.empty());
  // The channel itself is still made and can be looked up by its type.
  EXPECT_TRUE(wiring.Channel<vantrel::channel::IgnoreCollision>().onEventRaise.has_value());
}

TEST(ChannelWiringTest, EveryDeclaredChannelIsMadeOfItsClassAndRoutedFromItsHolder) {
  // Made without reading any file, so what the test finds comes from the declarations alone.
  const ChannelWiring wiring;
  const std::vector<ChannelRoute> routes = wiring.Routes();
  ASSERT_EQ(routes.size(), vantrel::channel::kDeclared.size());
  for (std::size_t i = 0; i < routes.size(); ++i) {
    // Routes are matched with declarations by index, so both have to keep the same order.
    const vantrel::channel::Declaration& d = vantrel::channel::kDeclared[i];
    EXPECT_EQ(routes[i].channel, d.name);
    EXPECT_EQ(routes[i].channelClass, d.channelClass);
    // The size is asserted before the first raiser is read; an empty list would otherwise be
    // indexed out of bounds.
    ASSERT_EQ(routes[i].raisers.size(), 1u) << d.name;
    EXPECT_EQ(routes[i].raisers[0].holder, d.holder);
    EXPECT_EQ(routes[i].raisers[0].field, d.field);
    EXPECT_EQ(routes[i].raisers[0].instance, d.kind);
    const vantrel::ChannelAsset* asset = wiring.assets().Find(std::string(d.name));
    ASSERT_NE(asset, nullptr) << d.name;
    // Wrapped in a string_view so that the text is compared.
    EXPECT_EQ(std::string_view(asset->className()), d.channelClass);
  }
  // The typed lookup reaches the asset of that name.
  EXPECT_EQ(wiring.Channel<vantrel::channel::TimeUpgraded>().name(), "TimeUpgraded");
  EXPECT_EQ(wiring.Channel<vantrel::channel::GameFinish>().name(), "GameFinish");
}

TEST(ChannelWiringTest, AResponderMissingFromTheSceneStopsTheBuild) {
  engine::ResourceStore resources(SourceAssets());
  auto content = LoadGameContent(resources);
  ASSERT_TRUE(content) << content.error();
  engine::Runtime runtime;
  engine::GameObject& host = runtime.scene().CreateObject("EventListeners");
  // The data is valid and loads; the fault appears only here, when a response looks for its
  // component in a scene that holds nothing but the host object.
  EXPECT_THROW(content.value()->wiring.BindSceneResponses(host, runtime.scene()), std::logic_error);
}

// The whole boot: SDK, the game scene behind the loader, level 1 and its init raise.
class BootTest : public BootedGame {
 protected:
  // Runs frames until an event with that ev and name shows up; its frame, or -1.
  std::int64_t RunUntil(const std::string& ev, const std::string& key, const std::string& value,
                        int maxFrames = 300) {
    // Looks through the trace before each step, so an event that is already there is found without
    // running a frame. The search starts at the beginning each time and gives the first match, not
    // the latest. The default of 300 frames at 1/60 s is five seconds of game time.
    for (int i = 0; i < maxFrames; ++i) {
      for (const auto& e : trace_.events) {
        if (e["ev"] == ev && e[key] == value) return e["frame"].get<std::int64_t>();
      }
      runtime_.Frame(1.0f / 60.0f);
    }
    return -1;
  }
};

TEST_F(BootTest, BootsIntoTheGameSceneAndInitialisesLevelOne) {
  // No frame has been run by the test yet, so the boot scene is still the current one.
  EXPECT_EQ(runtime_.scene().buildIndex(), kBootSceneIndex);
  EXPECT_EQ(runtime_.time().targetFrameRate, 60);
  const auto ready = RunUntil("sdk", "what", "ready");
  // Also catches the -1 that RunUntil gives when the event never came.
  ASSERT_GT(ready, 0);
  const auto init = RunUntil("phase", "name", "init");
  // Strictly later: the level may not be initialised in the same frame in which the SDK became
  // ready.
  ASSERT_GT(init, ready);
  EXPECT_EQ(runtime_.scene().buildIndex(), kGameSceneIndex);
  EXPECT_EQ(trace_.events.front()["what"], "init");
  const nlohmann::json* phase = nullptr;
  for (const auto& e : trace_.events) {
    // Overwritten at each match, so the pointer ends on the last phase event of the trace. It
    // points into the trace, so no frame may run while it is in use.
    if (e["ev"] == "phase") phase = &e;
  }
  ASSERT_NE(phase, nullptr);
  EXPECT_EQ((*phase)["detail"], "level 1, Levels/Level_1 Variant, attempt 1");
  auto* levels = vantrel::Managers::levelManager(runtime_);
  ASSERT_NE(levels, nullptr);
  ASSERT_TRUE(levels->currentLvl);
  EXPECT_EQ(levels->currentLvl->gameObject().name(), "Level_1 Variant");
  // Level.SetUp answered the init raise: the template's hole marker is hidden.
  EXPECT_EQ(runtime_.scene().Find("Level_1 Variant/Field/HoleMarker"), nullptr);
}

TEST_F(BootTest, TheGameScenesSoundsAreTheOnesTheLoadingRead) {
  // The audio manager is looked up only once the level is initialised, when the game scene is
  // loaded.
  ASSERT_GT(RunUntil("phase", "name", "init"), 0);
  const auto* audio = game_.Find<vantrel::AudioManager>();
  ASSERT_NE(audio, nullptr);
  const vantrel::AudioData& read = game_.content().sounds;
  // The same clips, not a second reading of the files.
  ASSERT_NE(read.music.clip, nullptr);
  // Both sides have to be the same clip object; an equal clip read again from the file would not
  // pass.
  EXPECT_EQ(audio->audioSource()->clip(), read.music.clip);
  for (const vantrel::AudioManager::Clip& clip : {audio->win, audio->button, audio->timerTick}) {
    ASSERT_NE(clip, nullptr);
    // The three clips are found by identity among the cues that the loading read, whatever their
    // order there.
    EXPECT_TRUE(std::any_of(read.cues.begin(), read.cues.end(),
                            [&](const vantrel::AudioData::Sound& s) { return s.clip == clip; }))
        << clip->name;
  }
}

}  // namespace
}  // namespace scene
