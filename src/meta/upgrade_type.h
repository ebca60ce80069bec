#pragma once

#include "core/channels/event_channel.h"
#include "core/upgrade_data_asset.h"
#include "core/upgrade_records.h"
#include "platform/runtime/component.h"

namespace engine {
class PreferenceStore;
}

namespace vantrel {

class GameAudio;
class UpgradeButton;

// What the panel refreshes its buttons through, whatever their record type.
class IUpgradeType {
 public:
  virtual ~IUpgradeType() = default;
  virtual void SetTextInfo() = 0;
};

// Sells one upgrade kind through its button: a press pays the next level's price, raises the
// level, announces it on the kind's channel and plays the kind's sound; a press that cannot be
// paid for shows the not-enough-money notice; at the last level a press does nothing.
template <class T>
class UpgradeType : public engine::Component, public IUpgradeType {
 public:
  struct Setup {
    UpgradeButton& button;
    UpgradeDataAsset<T>& data;
    VoidEventChannelAsset& onUpgrade;
    engine::PreferenceStore& prefs;
    GameAudio& audio;  // the kind's cue
  };

  explicit UpgradeType(Setup setup)
      : upgradeButton_(&setup.button),
        upgradeDataAsset_(&setup.data),
        audio_(&setup.audio),
        onUpgrade_(&setup.onUpgrade),
        prefs_(&setup.prefs) {}

  void SetTextInfo() final;
  // The button's press.
  void ButtonPress();

  const UpgradeDataAsset<T>& data() const { return *upgradeDataAsset_; }

 protected:
  // The kind's sound.
  virtual void OnUpgrade() = 0;

  UpgradeButton* upgradeButton_;
  UpgradeDataAsset<T>* upgradeDataAsset_;
  GameAudio* audio_;

 private:
  VoidEventChannelAsset* onUpgrade_;
  engine::PreferenceStore* prefs_;
};

class TimerUpgradeType final : public UpgradeType<TimeData> {
 public:
  using UpgradeType::UpgradeType;

 protected:
  void OnUpgrade() override;
};

class SizeUpgradeType final : public UpgradeType<SizeDataForUpgradeButton> {
 public:
  using UpgradeType::UpgradeType;

 protected:
  void OnUpgrade() override;
};

class PowerUpgradeType final : public UpgradeType<PowerData> {
 public:
  using UpgradeType::UpgradeType;

 protected:
  void OnUpgrade() override;
};

extern template class UpgradeType<TimeData>;
extern template class UpgradeType<SizeDataForUpgradeButton>;
extern template class UpgradeType<PowerData>;

}  // namespace vantrel
