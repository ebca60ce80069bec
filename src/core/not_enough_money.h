#pragma once

namespace engine {
class CanvasGroup;
class Runtime;
class Transform;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

// The template of the floating notice shown when a press cannot be paid for.
inline constexpr const char* kNotEnoughMoneyNotice = "Notice/NotEnoughMoney";

// Creates the not-enough-money notice under parent, in its own place there, and returns its
// canvas group for the caller to animate (never null: a template without a canvas group and a
// rect transform is a misassembled game and throws std::logic_error). The upgrade and booster
// buttons create it through here and nowhere else.
engine::CanvasGroup* SpawnNotEnoughMoneyNotification(engine::Runtime& runtime,
                                                     engine::Transform& parent);

// The notice's way out: it fades to nothing and rises by 100 canvas units over 1 s, then is
// removed.
void FloatNoticeAway(engine::tween::TweenManager& tweens, engine::CanvasGroup& notice);

}  // namespace vantrel
