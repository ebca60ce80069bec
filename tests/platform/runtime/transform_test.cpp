/*
 * Checks how transforms combine along a chain of parents: world pose, scale and matrices,
 * re-parenting, sibling order and layers. The fixture supplies a parent and a child, so that a
 * test can change one level and read another. Because world values may be kept between reads, the
 * longest test also works them out with a recursive walk and demands identical results after each
 * change. The Euler round trip compares rotations instead of angles, since several angle triples
 * can describe one rotation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/runtime/runtime.h"

using engine::GameObject;
using engine::Transform;

namespace {

// Compares each component with a tolerance, because the sine and cosine of a float angle such as
// 90 degrees leave a small residue where the exact answer is 0.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public testing::Test {
 protected:
  // Must stay the first member: members are built in declaration order, and both references below
  // come from this runtime's scene.
  engine::Runtime runtime_;
  GameObject& parent_ = runtime_.scene().CreateObject("parent");
  GameObject& child_ = runtime_.scene().CreateObject("child", &parent_);
};

TEST_F(TransformTest, ChildFollowsParentPose) {
  parent_.transform().SetPosition({10, 0, 0});
  parent_.transform().SetEulerAngles({0, 90, 0});
  parent_.transform().SetLocalScale({2, 2, 2});
  child_.transform().SetLocalPosition({0, 0, 1});
  // Forward (z) turned 90 degrees about y points along +x, and the parent's scale doubles it.
  ExpectNear(child_.transform().position(), {12, 0, 0});
  ExpectNear(child_.transform().forward(), {1, 0, 0});
  // The way back undoes the steps in reverse: 12 - 10 leaves (2, 0, 0), the turn back gives (0, 0,
  // 2), and dividing by the scale of 2 gives (0, 0, 1).
  ExpectNear(parent_.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST_F(TransformTest, SetWorldPositionUnderRotatedParent) {
  parent_.transform().SetEulerAngles({0, 45, 0});
  parent_.transform().SetPosition({1, 2, 3});
  // The setter has to turn the world offset from the parent, (4, 3, 2), back by 45 degrees before
  // storing it as a local position; storing the plain offset would fail the next check.
  child_.transform().SetPosition({5, 5, 5});
  ExpectNear(child_.transform().position(), {5, 5, 5});
}

TEST_F(TransformTest, ReparentKeepsOrResetsWorldPose) {
  parent_.transform().SetPosition({3, 0, 0});
  GameObject& other = runtime_.scene().CreateObject("other");
  other.transform().SetPosition({1, 1, 1});
  // With true the world position stays, so the local one becomes 1 - 3 = -2 along x.
  other.SetParent(&parent_, true);
  ExpectNear(other.transform().position(), {1, 1, 1});
  ExpectNear(other.transform().localPosition(), {-2, 1, 1});
  GameObject& third = runtime_.scene().CreateObject("third");
  third.transform().SetPosition({1, 1, 1});
  // With false the local (1, 1, 1) stays, and the parent's x of 3 moves the object to 4 in the
  // world.
  third.SetParent(&parent_, false);
  ExpectNear(third.transform().position(), {4, 1, 1});
}

// World poses are remembered between reads; every change above must still show at once.
TEST_F(TransformTest, WorldPoseFollowsEveryChangeAboveBetweenReads) {
  GameObject& grandchild = runtime_.scene().CreateObject("grandchild", &child_);
  grandchild.transform().SetLocalPosition({0, 0, 1});
  ExpectNear(grandchild.transform().position(), {0, 0, 1});
  parent_.transform().SetPosition({5, 0, 0});
  ExpectNear(grandchild.transform().position(), {5, 0, 1});
  // Scales the middle object, so the grandchild's local z of 1 becomes 3 while the middle itself
  // stays where it is.
  child_.transform().SetLocalScale({1, 1, 3});
  ExpectNear(grandchild.transform().position(), {5, 0, 3});
  // The offset (0, 0, 3) turns into (3, 0, 0), and the root's x of 5 makes it 8.
  parent_.transform().SetEulerAngles({0, 90, 0});
  ExpectNear(grandchild.transform().position(), {8, 0, 0});
  GameObject& other = runtime_.scene().CreateObject("other");
  other.transform().SetPosition({0, 7, 0});
  // Keeps the child's local scale of 3 but leaves the old parent's move and turn behind, so only
  // the new parent's y of 7 is added.
  child_.SetParent(&other, false);
  ExpectNear(grandchild.transform().position(), {0, 7, 3});
  ExpectNear(child_.transform().InverseTransformPoint({0, 7, 3}), {0, 0, 1});
}

// The world values worked out afresh from the local ones, walking up to the root the same way.
struct FreshWorld {
  glm::mat4 matrix;
  glm::mat4 inverse;
  glm::vec3 position;
  glm::quat rotation;
  glm::vec3 scale;
};

// Recurses up to the object without a parent, then combines on the way back down, with the
// parent's value on the left. Float results depend on the order of operations, so the exact
// comparison holds only for this order: the inverse is taken of the combined matrix, not built
// from the parents' inverses, and the position goes through the parent's matrix. Scale is a plain
// product per component, apart from any rotation.
FreshWorld WalkToRoot(const Transform& t) {
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) *
                          glm::mat4_cast(t.localRotation()) *
                          glm::scale(glm::mat4(1.0f), t.localScale());
  const Transform* p = t.parent();
  if (!p) {
    return {local, glm::inverse(local), t.localPosition(), t.localRotation(), t.localScale()};
  }
  const FreshWorld above = WalkToRoot(*p);
  return {above.matrix * local, glm::inverse(above.matrix * local),
          glm::vec3(above.matrix * glm::vec4(t.localPosition(), 1.0f)),
          above.rotation * t.localRotation(), above.scale * t.localScale()};
}

// Remembered world values must be the very bits a fresh walk gives, after any change on the way
// to the root; each step reads the deep child first so that a stale value would be kept.
TEST_F(TransformTest, RememberedWorldValuesEqualAFreshWalkAfterEveryChange) {
  GameObject& grandchild = runtime_.scene().CreateObject("grandchild", &child_);
  GameObject& other = runtime_.scene().CreateObject("other");
  GameObject& doomed = runtime_.scene().CreateObject("doomed");
  Transform& deep = grandchild.transform();
  // The steps run in this order on the same objects and build on each other, so moving or removing
  // one changes the hierarchy that later steps meet. The middle object goes from parent_ to other,
  // then to doomed, then to the top; the grandchild finally joins parent_ directly.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"its own local move",
       [&] {
         deep.SetLocalPosition({0.3f, 0.1f, 1.7f});
       }},
      {"its own local turn",
       [&] {
         deep.SetLocalEulerAngles({10, 20, 30});
       }},
      {"its own local scale",
       [&] {
         deep.SetLocalScale({1.5f, 0.5f, 2});
       }},
      {"the root moved",
       [&] {
         parent_.transform().SetPosition({5, -1, 2});
       }},
      {"the root turned",
       [&] {
         parent_.transform().SetEulerAngles({0, 33, 7});
       }},
      {"the root scaled",
       [&] {
         parent_.transform().SetLocalScale({2, 3, 0.5f});
       }},
      {"the middle moved in the world",
       [&] {
         child_.transform().SetPosition({1, 2, 3});
       }},
      {"the middle turned in the world",
       [&] {
         // A unit quaternion, as 0.36 + 0.64 = 1.
         child_.transform().SetRotation({0.6f, 0, 0.8f, 0});
       }},
      {"the middle looked at a point",
       [&] {
         child_.transform().LookAt({9, 9, 9});
       }},
      {"the middle re-parented, pose kept", [&] { child_.SetParent(&other, true); }},
      {"the new root moved",
       [&] {
         other.transform().Translate({0, 4, 0});
       }},
      {"the middle re-parented, local kept", [&] { child_.SetParent(&doomed, false); }},
      {"the middle taken to the top", [&] { child_.SetParent(nullptr, true); }},
      {"its old parent destroyed",
       [&] {
         // The middle object left doomed one step earlier, so the grandchild's world values must
         // survive this.
         runtime_.scene().Destroy(doomed);
         runtime_.scene().FlushDestroyed();
       }},
      {"it re-parented itself", [&] { grandchild.SetParent(&parent_, true); }},
      {"the root moved again",
       [&] {
         parent_.transform().SetLocalPosition({-3, 0, 0});
       }},
  };
  for (const auto& [what, change] : steps) {
    // Adds the step's name to a failure below, which would otherwise not tell which change caused
    // it.
    SCOPED_TRACE(what);
    (void)deep.position();
    (void)deep.rotation();
    (void)deep.lossyScale();
    (void)deep.localToWorldMatrix();
    (void)deep.worldToLocalMatrix();
    change();
    const FreshWorld fresh = WalkToRoot(deep);
    // These are exact comparisons on purpose: a tolerance could hide a value left over from before
    // a small change.
    EXPECT_EQ(deep.position(), fresh.position);
    EXPECT_EQ(deep.rotation(), fresh.rotation);
    EXPECT_EQ(deep.lossyScale(), fresh.scale);
    EXPECT_EQ(deep.localToWorldMatrix(), fresh.matrix);
    EXPECT_EQ(deep.worldToLocalMatrix(), fresh.inverse);
  }
}

struct EulerCase {
  glm::vec3 degrees;
  // gtest finds this by argument lookup and prints the angles in a failure message instead of raw
  // bytes.
  friend void PrintTo(const EulerCase& c, std::ostream* os) {
    *os << "(" << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z << ")";
  }
};
class EulerRoundTrip : public testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, QuaternionAndBack) {
  const glm::vec3 d = GetParam().degrees;
  const glm::quat q = Transform::EulerToQuat(d);
  const glm::quat back = Transform::EulerToQuat(Transform::QuatToEuler(q));
  // Same rotation (q and -q are equal rotations).
  EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f);
}

// At x = 90 or -90 the y and z turns act about the same axis, so the angles cannot be recovered
// one by one. With x = 170, the triple x = 10 with y and z each turned by a further 180 is the
// same rotation.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{30, 0, 0}},
                                         EulerCase{{0, 120, 0}}, EulerCase{{0, 0, -45}},
                                         EulerCase{{10, 20, 30}}, EulerCase{{90, 45, 0}},
                                         EulerCase{{-90, 10, 0}}, EulerCase{{170, -60, 80}}));

TEST(TransformEuler, AxisConventions) {
  // z first, then x, then y: rotating (0,0,1) by x=90 points it down.
  ExpectNear(Transform::EulerToQuat({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
  ExpectNear(Transform::EulerToQuat({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
  // A negative angle comes back as its positive equal: -90 + 360 = 270.
  ExpectNear(Transform::QuatToEuler(Transform::EulerToQuat({0, -90, 0})), {0, 270, 0});
}

TEST_F(TransformTest, LookAtPointsForwardAtTarget) {
  parent_.transform().SetPosition({0, 5, -5});
  parent_.transform().LookAt({0, 0, 0});
  ExpectNear(parent_.transform().forward(), glm::normalize(glm::vec3(0, -5, 5)));
  EXPECT_NEAR(parent_.transform().right().y, 0.0f, 1e-5f);  // no roll
  parent_.transform().LookAt({0, 100, -5});                 // straight up must not produce NaN
  // The direction here is (0, 95, 0), parallel to the up axis. The cross product of the two has no
  // length, and normalising it would divide zero by zero.
  EXPECT_FALSE(std::isnan(parent_.transform().forward().x));
}

TEST_F(TransformTest, HasChangedPropagatesToChildren) {
  // Both flags are cleared first, so that the child's flag can only come from the parent's move.
  parent_.transform().SetHasChanged(false);
  child_.transform().SetHasChanged(false);
  parent_.transform().SetPosition({1, 0, 0});
  EXPECT_TRUE(child_.transform().hasChanged());
}

// A loop or a parent in another scene is the code's mistake: it throws and changes nothing.
TEST_F(TransformTest, CannotParentUnderOwnDescendantOrIntoAnotherScene) {
  EXPECT_THROW(parent_.SetParent(&child_), std::logic_error);
  EXPECT_THROW(parent_.SetParent(&parent_), std::logic_error);
  EXPECT_EQ(parent_.parent(), nullptr);
  EXPECT_EQ(child_.parent(), &parent_);

  engine::Scene other(runtime_, "Other", 5);
  GameObject& stranger = other.CreateObject("stranger");
  // Caught by hand because the message is compared too; ADD_FAILURE covers the case where nothing
  // is thrown.
  try {
    child_.SetParent(&stranger);
    ADD_FAILURE() << "no throw";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "cannot parent 'child' under 'stranger', which is in another scene");
  }
  EXPECT_EQ(child_.parent(), &parent_);
}

TEST_F(TransformTest, ALayerOutsideTheThirtyTwoThrowsAndKeepsTheOldOne) {
  child_.SetLayer(31);
  // The nearest values outside the range 0 to 31, one on each side.
  for (int layer : {-1, 32}) {
    EXPECT_THROW(child_.SetLayer(layer), std::out_of_range) << layer;
  }
  EXPECT_EQ(child_.layer(), 31);
}

TEST_F(TransformTest, SiblingOrder) {
  GameObject& b = runtime_.scene().CreateObject("b", &parent_);
  GameObject& c = runtime_.scene().CreateObject("c", &parent_);
  // The order was child, b, c. Moving c to 0 shifts the others up by one, giving c, child, b;
  // moving it last restores child, b, c.
  c.SetSiblingIndex(0);
  EXPECT_EQ(parent_.GetChild(0), &c);
  EXPECT_EQ(parent_.GetChild(1), &child_);
  EXPECT_EQ(b.GetSiblingIndex(), 2);
  c.SetAsLastSibling();
  EXPECT_EQ(c.GetSiblingIndex(), 2);
}

}  // namespace
