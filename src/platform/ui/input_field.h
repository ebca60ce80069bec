#pragma once

#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/signal.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/text.h"

namespace engine {

// A one-line text box: a click focuses it, typing edits it (backspace deletes, enter ends the
// edit), and every change raises onValueChanged.
class InputField : public Component, public PointerHandler {
 public:
  const std::string& text() const { return text_; }
  // Raises onValueChanged when the text changes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  int characterLimit = 0;  // in characters (code points); 0 for none
  bool interactable = true;
  Handle<Text> textComponent;
  Handle<Graphic> placeholder;  // shown while empty and not focused
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  bool isFocused() const { return focused_; }
  bool IsInteractable() const;
  void Focus();
  // Typing, as it comes from the input layer.
  void AppendText(const std::string& utf8);
  void Backspace();
  void Submit();

  void OnPointerClick(const PointerEventData&) override { Focus(); }
  void OnDeselect() override;

 protected:
  void LateUpdate() override;

 private:
  std::string Limited(std::string text) const;

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
