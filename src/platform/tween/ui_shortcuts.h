#pragma once

#include <concepts>
#include <glm/glm.hpp>

#include "platform/runtime/object.h"
#include "platform/tween/tween_manager.h"

// Tweens for user-interface elements, written against what an element offers rather than a UI
// type, so any element with the right accessors can use them. An element that is an engine
// Object becomes the tween's target (kill by target; ends once it is destroyed).
namespace engine::tween {

// A canvas group or anything else with an overall alpha.
template <class T>
concept AlphaTarget = requires(T& t, float a) {
  { t.alpha() } -> std::convertible_to<float>;
  t.SetAlpha(a);
};

// An image, a text or anything else with an RGBA colour.
template <class T>
concept ColorTarget = requires(T& t, const glm::vec4& c) {
  { t.color() } -> std::convertible_to<glm::vec4>;
  t.SetColor(c);
};

// A filled image.
template <class T>
concept FillTarget = requires(T& t, float f) {
  { t.fillAmount() } -> std::convertible_to<float>;
  t.SetFillAmount(f);
};

// A rect transform, positioned in canvas units relative to its anchors.
template <class T>
concept AnchoredTarget = requires(T& t, const glm::vec2& p) {
  { t.anchoredPosition() } -> std::convertible_to<glm::vec2>;
  t.SetAnchoredPosition(p);
};

namespace detail {
template <class T>
Tween BindTarget(Tween tween, T& element) {
  if constexpr (std::derived_from<T, Object>) tween.SetTarget(element);
  return tween;
}
}  // namespace detail

// Fades the alpha: the element's own alpha when it has one, its colour's alpha otherwise.
template <class T>
requires AlphaTarget<T> || ColorTarget<T> Tween Fade(TweenManager& tweens, T& element, float alpha,
                                                     float duration) {
  T* e = &element;
  if constexpr (AlphaTarget<T>) {
    return detail::BindTarget(tweens.To([e] { return static_cast<float>(e->alpha()); },
                                        [e](float a) { e->SetAlpha(a); }, alpha, duration),
                              element);
  } else {
    return detail::BindTarget(tweens.To([e] { return glm::vec4(e->color()).a; },
                                        [e](float a) {
                                          glm::vec4 c = e->color();
                                          c.a = a;
                                          e->SetColor(c);
                                        },
                                        alpha, duration),
                              element);
  }
}

template <ColorTarget T>
Tween Color(TweenManager& tweens, T& element, const glm::vec4& color, float duration) {
  T* e = &element;
  return detail::BindTarget(tweens.To([e] { return glm::vec4(e->color()); },
                                      [e](const glm::vec4& c) { e->SetColor(c); }, color, duration),
                            element);
}

template <FillTarget T>
Tween FillAmount(TweenManager& tweens, T& element, float fill, float duration) {
  T* e = &element;
  return detail::BindTarget(tweens.To([e] { return static_cast<float>(e->fillAmount()); },
                                      [e](float f) { e->SetFillAmount(f); }, fill, duration),
                            element);
}

template <AnchoredTarget T>
Tween AnchorPos(TweenManager& tweens, T& element, const glm::vec2& end, float duration) {
  T* e = &element;
  return detail::BindTarget(
      tweens.To([e] { return glm::vec2(e->anchoredPosition()); },
                [e](const glm::vec2& p) { e->SetAnchoredPosition(p); }, end, duration),
      element);
}

// Only the vertical anchored position; x stays free.
template <AnchoredTarget T>
Tween AnchorPosY(TweenManager& tweens, T& element, float end, float duration) {
  T* e = &element;
  return detail::BindTarget(tweens.To([e] { return glm::vec2(e->anchoredPosition()).y; },
                                      [e](float y) {
                                        glm::vec2 p = e->anchoredPosition();
                                        p.y = y;
                                        e->SetAnchoredPosition(p);
                                      },
                                      end, duration),
                            element);
}

}  // namespace engine::tween
