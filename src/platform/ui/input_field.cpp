/*
 * Holds the text of a one-line field and its focus. Typing and deleting build a new string and
 * pass it to SetText, which limits it, stores it and notifies on a real change. Focus opens an
 * edit and OnDeselect closes it, while LateUpdate copies the state to the visible text and
 * placeholder.
 */
#include "platform/ui/input_field.h"

#include <cmath>

#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_system.h"

namespace engine {

namespace {
// UTF-8 bytes of the form 10xxxxxx continue a character; any other byte starts one.
bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::string InputField::Limited(std::string text) const {
  // Control characters never belong in a one-line field.
  std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  if (characterLimit <= 0) return text;
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(text[i])) continue;
    // Cuts where the first surplus character starts, so no character is split: with limit 2, "aéb"
    // (4 bytes) is cut at byte 3 and leaves "aé".
    if (++count > characterLimit) return text.substr(0, i);
  }
  return text;
}

void InputField::SetText(std::string text) {
  text = Limited(std::move(text));
  // Compared after limiting, so typing into a full field raises no event.
  if (text == text_) return;
  text_ = std::move(text);
  onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = Limited(std::move(text));
}

bool InputField::IsInteractable() const {
  return interactable && isActiveAndEnabled() && ResolveGroups(gameObject()).interactable;
}

void InputField::Focus() {
  if (!IsInteractable()) return;
  if (UiSystem* ui = runtime().GetService<UiSystem>()) ui->SetFocus(this);
  focused_ = true;
}

void InputField::OnDeselect() {
  if (!focused_) return;
  // Cleared before the signal, so a listener that ends the edit again returns early and onEndEdit
  // is not raised twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::AppendText(const std::string& utf8) {
  if (focused_ && IsInteractable()) SetText(text_ + utf8);
}

void InputField::Backspace() {
  if (!focused_ || text_.empty() || !IsInteractable()) return;
  std::string t = text_;
  // Steps back from the last byte to the start of its character, so both bytes of "é" go together.
  std::size_t cut = t.size() - 1;
  while (cut > 0 && IsContinuation(t[cut])) --cut;
  t.erase(cut);
  SetText(std::move(t));
}

void InputField::Submit() {
  if (!focused_) return;
  if (UiSystem* ui = runtime().GetService<UiSystem>(); ui && ui->focused() == this) {
    ui->SetFocus(nullptr);  // deselects, which ends the edit
  } else {
    OnDeselect();
  }
}

void InputField::LateUpdate() {
  if (Text* t = textComponent.Get()) {
    // The caret shows for the first 0.55 of each second and is added to the displayed string,
    // never to text_.
    const bool caretOn = focused_ && std::fmod(runtime().time().unscaledTime, 1.0) < 0.55;
    t->SetText(text_ + (caretOn ? "|" : ""));
  }
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty() && !focused_);
}

}  // namespace engine
