/*
 * Works out a rectangle from its anchors, pivot and size, and writes its position into the
 * transform. Sizes are computed on demand up the parent chain, while positions are stored by
 * ApplyLayout, which the setters call after a change. Screen queries go through the world matrix,
 * so they are right only once the object and its parents have been laid out.
 */
#include "platform/ui/rect_transform.h"

#include <cmath>
#include <limits>

#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"
#include "platform/ui/canvas.h"

namespace engine {

void RectTransform::SetAnchorMin(const glm::vec2& v) {
  anchorMin_ = v;
  ApplyLayout();
}
void RectTransform::SetAnchorMax(const glm::vec2& v) {
  anchorMax_ = v;
  ApplyLayout();
}
void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
  anchorMin_ = min;
  anchorMax_ = max;
  ApplyLayout();
}
void RectTransform::SetPivot(const glm::vec2& v) {
  pivot_ = v;
  ApplyLayout();
}
void RectTransform::SetAnchoredPosition(const glm::vec2& v) {
  ApplyLayout();  // take in any outside move first, so this value wins
  anchoredPosition_ = glm::vec3(v, anchoredPosition_.z);
  ApplyLayout();
}
void RectTransform::SetAnchoredPosition3D(const glm::vec3& v) {
  // As in SetAnchoredPosition, an outside move is taken in first so that it is not added to the
  // new value.
  ApplyLayout();
  anchoredPosition_ = v;
  ApplyLayout();
}
void RectTransform::SetSizeDelta(const glm::vec2& v) {
  sizeDelta_ = v;
  ApplyLayout();
}

const RectTransform::Links& RectTransform::links() const {
  const std::uint64_t version = scene().structureVersion();
  // The cached pointers hold for one structure version. A change of parent, or of the components
  // read here, must change that version or stale pointers stay in use.
  if (links_.version != version) {
    GameObject* p = gameObject().parent();
    links_.parentRect = p ? p->GetComponent<RectTransform>() : nullptr;
    const Canvas* c = GetComponent<Canvas>();
    links_.rootCanvas = c && c->isRootCanvas() ? c : nullptr;
    links_.version = version;
  }
  return links_;
}

RectTransform* RectTransform::parentRect() const {
  return links().parentRect;
}

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  for (const GameObject* go = &gameObject(); go; go = go->parent()) {
    // Keeps overwriting on the way up, so the outermost canvas wins.
    if (Canvas* c = go->GetComponent<Canvas>()) found = c;
  }
  return found;
}

glm::vec2 RectTransform::size() const {
  const Links& l = links();
  if (l.rootCanvas) return l.rootCanvas->size();
  if (!l.parentRect) return sizeDelta_;
  // Anchors 0 to 1 in a parent 1080 wide with a sizeDelta of -40 give 1040; equal anchors leave
  // just sizeDelta.
  return (anchorMax_ - anchorMin_) * l.parentRect->size() + sizeDelta_;
}

glm::vec4 RectTransform::rect() const {
  const glm::vec2 s = size();
  // A 200 x 100 box with its pivot at 0.5 gives (-100, -50, 200, 100).
  return {-pivot_ * s, s};
}

void RectTransform::ApplyLayout() {
  const Links& l = links();
  if (l.rootCanvas) return;  // placed by its canvas
  Transform& t = transform();
  // A position other than the one last written means outside code moved the transform; the
  // difference joins the anchored position, so the move survives this layout.
  if (written_ && t.localPosition() != writtenLocal_) {
    anchoredPosition_ += t.localPosition() - writtenLocal_;
  }
  glm::vec3 local = anchoredPosition_;
  if (const RectTransform* parent = l.parentRect) {
    const glm::vec4 pr = parent->rect();
    const glm::vec2 lo(pr.x, pr.y), span(pr.z, pr.w);
    const glm::vec2 a0 = lo + anchorMin_ * span, a1 = lo + anchorMax_ * span;
    // For a parent spanning x -200 to 200, anchors 0.25 and 0.75 fall at -100 and 100. A pivot of
    // 0 picks -100, and an anchored x of 10 makes it -90.
    local += glm::vec3(a0 + (a1 - a0) * pivot_, 0.0f);
  }
  t.SetLocalPosition(local);
  // Read back rather than copied from local, so the exact comparison above is with what the
  // transform really holds.
  writtenLocal_ = t.localPosition();
  written_ = true;
}

std::array<glm::vec2, 4> RectTransform::screenCorners() const {
  const glm::vec4 r = rect();
  const glm::mat4 m = transform().localToWorldMatrix();
  const glm::vec2 c[4] = {{r.x, r.y}, {r.x, r.y + r.w}, {r.x + r.z, r.y + r.w}, {r.x + r.z, r.y}};
  std::array<glm::vec2, 4> out;
  for (int i = 0; i < 4; ++i) out[i] = glm::vec2(m * glm::vec4(c[i], 0.0f, 1.0f));
  return out;
}

glm::vec2 RectTransform::screenCenter() const {
  const auto corners = screenCorners();
  // Opposite corners, so the midpoint holds under rotation too.
  return 0.5f * (corners[0] + corners[2]);
}

glm::vec2 RectTransform::ScreenToLocal(const glm::vec2& pixel) const {
  // The rectangle lies in its local z = 0 plane; screen points are taken straight down the view.
  const glm::mat4 m = transform().localToWorldMatrix();
  const glm::vec2 o(m[3]), ax(m[0]), ay(m[1]);
  const float det = ax.x * ay.y - ax.y * ay.x;
  // A transform flattened to a line or point has no inverse; infinity makes ContainsScreenPoint
  // answer false.
  if (std::abs(det) < 1e-12f) return glm::vec2(std::numeric_limits<float>::infinity());
  const glm::vec2 d = pixel - o;
  // Solves d = x * ax + y * ay by Cramer's rule, which undoes rotation and scale.
  return {(d.x * ay.y - d.y * ay.x) / det, (ax.x * d.y - ax.y * d.x) / det};
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& pixel) const {
  const glm::vec2 p = ScreenToLocal(pixel);
  const glm::vec4 r = rect();
  return p.x >= r.x && p.x <= r.x + r.z && p.y >= r.y && p.y <= r.y + r.w;
}

}  // namespace engine
