#pragma once

#include "platform/runtime/component.h"

namespace engine {
class GameObject;
class PreferenceStore;
class Text;
}  // namespace engine

namespace vantrel {

class GameAudio;

// The settings on the start screen: a sound switch and a haptics switch. Each press flips its
// saved switch ("Sound", "Haptic": 0 off, anything else on) and takes effect at once; the labels
// show what is saved.
class SettingsPanel : public engine::Component {
 public:
  struct Setup {
    engine::PreferenceStore& prefs;
    GameAudio& audio;  // switched with the saved sound switch
    engine::GameObject& panel;
    engine::Text& soundState;
    engine::Text& hapticState;
  };

  explicit SettingsPanel(Setup setup);

  void Open();
  void Close();
  bool isOpen() const;
  void ToggleSound();
  void ToggleHaptic();

  bool soundOn() const;
  bool hapticOn() const;

 protected:
  void Start() override;

 private:
  void Refresh();

  engine::PreferenceStore* prefs_;
  GameAudio* audio_;
  engine::GameObject* panel_;
  engine::Text* soundState_;
  engine::Text* hapticState_;
};

}  // namespace vantrel
