#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/runtime/runtime.h"

using engine::GameObject;
using engine::Transform;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public testing::Test {
 protected:
  engine::Runtime runtime;
  GameObject& parent = runtime.scene().CreateObject("parent");
  GameObject& child = runtime.scene().CreateObject("child", &parent);
};

TEST_F(TransformTest, ChildFollowsParentPose) {
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  child.transform().SetLocalPosition({0, 0, 1});
  // Forward (z) turned 90 degrees about y points along +x, and the parent's scale doubles it.
  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(child.transform().forward(), {1, 0, 0});
  ExpectNear(parent.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST_F(TransformTest, SetWorldPositionUnderRotatedParent) {
  parent.transform().SetEulerAngles({0, 45, 0});
  parent.transform().SetPosition({1, 2, 3});
  child.transform().SetPosition({5, 5, 5});
  ExpectNear(child.transform().position(), {5, 5, 5});
}

TEST_F(TransformTest, ReparentKeepsOrResetsWorldPose) {
  parent.transform().SetPosition({3, 0, 0});
  GameObject& other = runtime.scene().CreateObject("other");
  other.transform().SetPosition({1, 1, 1});
  other.SetParent(&parent, true);
  ExpectNear(other.transform().position(), {1, 1, 1});
  ExpectNear(other.transform().localPosition(), {-2, 1, 1});
  GameObject& third = runtime.scene().CreateObject("third");
  third.transform().SetPosition({1, 1, 1});
  third.SetParent(&parent, false);
  ExpectNear(third.transform().position(), {4, 1, 1});
}

// World poses are remembered between reads; every change above must still show at once.
TEST_F(TransformTest, WorldPoseFollowsEveryChangeAboveBetweenReads) {
  GameObject& grandchild = runtime.scene().CreateObject("grandchild", &child);
  grandchild.transform().SetLocalPosition({0, 0, 1});
  ExpectNear(grandchild.transform().position(), {0, 0, 1});
  parent.transform().SetPosition({5, 0, 0});
  ExpectNear(grandchild.transform().position(), {5, 0, 1});
  child.transform().SetLocalScale({1, 1, 3});
  ExpectNear(grandchild.transform().position(), {5, 0, 3});
  parent.transform().SetEulerAngles({0, 90, 0});
  ExpectNear(grandchild.transform().position(), {8, 0, 0});
  GameObject& other = runtime.scene().CreateObject("other");
  other.transform().SetPosition({0, 7, 0});
  child.SetParent(&other, false);
  ExpectNear(grandchild.transform().position(), {0, 7, 3});
  ExpectNear(child.transform().InverseTransformPoint({0, 7, 3}), {0, 0, 1});
}

struct EulerCase {
  glm::vec3 degrees;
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

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{30, 0, 0}},
                                         EulerCase{{0, 120, 0}}, EulerCase{{0, 0, -45}},
                                         EulerCase{{10, 20, 30}}, EulerCase{{90, 45, 0}},
                                         EulerCase{{-90, 10, 0}}, EulerCase{{170, -60, 80}}));

TEST(TransformEuler, AxisConventions) {
  // z first, then x, then y: rotating (0,0,1) by x=90 points it down.
  ExpectNear(Transform::EulerToQuat({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
  ExpectNear(Transform::EulerToQuat({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
  ExpectNear(Transform::QuatToEuler(Transform::EulerToQuat({0, -90, 0})), {0, 270, 0});
}

TEST_F(TransformTest, LookAtPointsForwardAtTarget) {
  parent.transform().SetPosition({0, 5, -5});
  parent.transform().LookAt({0, 0, 0});
  ExpectNear(parent.transform().forward(), glm::normalize(glm::vec3(0, -5, 5)));
  EXPECT_NEAR(parent.transform().right().y, 0.0f, 1e-5f);  // no roll
  parent.transform().LookAt({0, 100, -5});                 // straight up must not produce NaN
  EXPECT_FALSE(std::isnan(parent.transform().forward().x));
}

TEST_F(TransformTest, HasChangedPropagatesToChildren) {
  parent.transform().SetHasChanged(false);
  child.transform().SetHasChanged(false);
  parent.transform().SetPosition({1, 0, 0});
  EXPECT_TRUE(child.transform().hasChanged());
}

TEST_F(TransformTest, CannotParentUnderOwnDescendant) {
  parent.SetParent(&child);
  EXPECT_EQ(parent.parent(), nullptr);
  EXPECT_EQ(child.parent(), &parent);
}

TEST_F(TransformTest, SiblingOrder) {
  GameObject& b = runtime.scene().CreateObject("b", &parent);
  GameObject& c = runtime.scene().CreateObject("c", &parent);
  c.SetSiblingIndex(0);
  EXPECT_EQ(parent.GetChild(0), &c);
  EXPECT_EQ(parent.GetChild(1), &child);
  EXPECT_EQ(b.GetSiblingIndex(), 2);
  c.SetAsLastSibling();
  EXPECT_EQ(c.GetSiblingIndex(), 2);
}

}  // namespace
