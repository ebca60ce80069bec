#include "feedback/audio_manager_data.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/audio/wav_file.h"
#include "platform/runtime/log.h"

namespace VANTREL {

namespace {

struct CueField {
  const char* name;
  AudioManager::Clip AudioManager::*clip;
  float AudioManager::*volume;
};

constexpr std::array<CueField, 16> kCueFields{{
    {"_fallInHole", &AudioManager::_fallInHole, &AudioManager::_fallInHoleVol},
    {"_outFromHole", &AudioManager::_outFromHole, &AudioManager::_outFromHoleVol},
    {"_button", &AudioManager::_button, &AudioManager::_buttonVol},
    {"_count3", &AudioManager::_count3, &AudioManager::_count3Vol},
    {"_count2", &AudioManager::_count2, &AudioManager::_count2Vol},
    {"_count1", &AudioManager::_count1, &AudioManager::_count1Vol},
    {"_go", &AudioManager::_go, &AudioManager::_goVol},
    {"_carAssemmble", &AudioManager::_carAssemmble, &AudioManager::_carAssemmbleVol},
    {"_powerUpgrade", &AudioManager::_powerUpgrade, &AudioManager::_powerUpgradeVol},
    {"_timeUpgrade", &AudioManager::_timeUpgrade, &AudioManager::_timeUpgradeVol},
    {"_sizeUpgrade", &AudioManager::_sizeUpgrade, &AudioManager::_sizeUpgradeVol},
    {"_coinReach", &AudioManager::_coinReach, &AudioManager::_coinReachVol},
    {"_win", &AudioManager::_win, &AudioManager::_winVol},
    {"_lose", &AudioManager::_lose, &AudioManager::_loseVol},
    {"_gearShift", &AudioManager::_gearShift, &AudioManager::_gearShiftVol},
    {"_openChest", &AudioManager::_openChest, &AudioManager::_openChestVol},
}};

// One sound entry {"clip": file, "volume": 0..1}. Reports problems under `field`.
class EntryReader {
 public:
  EntryReader(const std::filesystem::path& file) : file_(file) {}

  bool ok() const { return ok_; }

  std::pair<AudioManager::Clip, float> Read(const nlohmann::json& entry, const std::string& field) {
    if (!entry.is_object()) {
      Fail(field, "missing or not an object");
      return {nullptr, 1.0f};
    }
    AudioManager::Clip clip;
    auto name = entry.find("clip");
    if (name == entry.end() || !name->is_string()) {
      Fail(field + ".clip", "missing or not a string");
    } else {
      clip = engine::LoadClip(file_.parent_path() / name->get<std::string>());
      if (!clip) ok_ = false;  // LoadClip has said why
    }
    float volume = 1.0f;
    auto v = entry.find("volume");
    if (v == entry.end() || !v->is_number()) {
      Fail(field + ".volume", "missing or not a number");
    } else {
      volume = v->get<float>();
      if (volume < 0.0f || volume > 1.0f) {
        Fail(field + ".volume", "must be between 0 and 1");
        volume = std::clamp(volume, 0.0f, 1.0f);
      }
    }
    return {clip, volume};
  }

  void Fail(const std::string& field, const std::string& what) {
    engine::log::Error("{}: {}: {}", file_.string(), field, what);
    ok_ = false;
  }

 private:
  std::filesystem::path file_;
  bool ok_ = true;
};

}  // namespace

bool LoadAudioManagerData(AudioManager& manager, const std::filesystem::path& file) {
  EntryReader reader(file);
  std::ifstream in(file);
  if (!in) {
    reader.Fail("(file)", "cannot open; every sound stays silent");
    return false;
  }
  const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
  if (data.is_discarded() || !data.is_object()) {
    reader.Fail("(file)", "not a JSON object; every sound stays silent");
    return false;
  }
  static const nlohmann::json kNone;
  auto member = [&](const nlohmann::json& obj, const char* key) -> const nlohmann::json& {
    return obj.is_object() && obj.contains(key) ? obj.at(key) : kNone;
  };

  const nlohmann::json& cues = member(data, "cues");
  if (!cues.is_object()) reader.Fail("cues", "missing or not an object");
  for (const CueField& field : kCueFields) {
    auto [clip, volume] = reader.Read(member(cues, field.name), std::string("cues.") + field.name);
    manager.*field.clip = clip;
    manager.*field.volume = volume;
  }

  auto [music, musicVolume] = reader.Read(member(data, "music"), "music");
  if (auto* source = manager.GetComponent<engine::AudioSource>()) {
    source->SetClip(music);
    source->SetVolume(musicVolume);
    source->SetLoop(true);
  } else {
    reader.Fail("music", "the AudioManager's object has no sound source");
  }
  return reader.ok();
}

AudioManager& AddAudioManager(engine::GameObject& object, const std::filesystem::path& file) {
  if (!object.GetComponent<engine::AudioSource>()) object.AddComponent<engine::AudioSource>();
  auto& manager = object.AddComponent<AudioManager>();
  LoadAudioManagerData(manager, file);
  return manager;
}

}  // namespace VANTREL
