/*
 * Checks the easing functions against fixed samples and against the properties they share: the
 * same start and end, the symmetry within a family, and names that convert both ways. The loops
 * walk the enum by number, so they depend on the order in which its values are declared.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <string>

using engine::tween::Ease;
using engine::tween::EaseFromName;
using engine::tween::EaseName;
using engine::tween::Evaluate;

namespace {

// Right only while InOutBounce is the last value and the numbers run from 0 without gaps. An ease
// added after it would be left out of the loops.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EaseReference : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseReference, MatchesTheTextbookCurve) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

// The InOut eases are sampled at 0.25 because symmetry puts them all at 0.5 halfway, which would
// tell nothing apart. Except for Back and Elastic the value is half of the In ease at 0.5:
// InOutQuad gives 0.25 / 2 = 0.125.
INSTANTIATE_TEST_SUITE_P(
    Families, EaseReference,
    testing::Values(
        EaseCase{Ease::Linear, 0.3f, 0.3f}, EaseCase{Ease::InSine, 0.5f, 0.2928932f},
        EaseCase{Ease::OutSine, 0.5f, 0.7071068f}, EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
        EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
        EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InCubic, 0.5f, 0.125f},
        EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
        EaseCase{Ease::InQuart, 0.5f, 0.0625f}, EaseCase{Ease::OutQuart, 0.5f, 0.9375f},
        EaseCase{Ease::InOutQuart, 0.25f, 0.03125f}, EaseCase{Ease::InQuint, 0.5f, 0.03125f},
        EaseCase{Ease::OutQuint, 0.5f, 0.96875f}, EaseCase{Ease::InOutQuint, 0.25f, 0.015625f},
        EaseCase{Ease::InExpo, 0.5f, 0.03125f}, EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
        EaseCase{Ease::InOutExpo, 0.25f, 0.015625f}, EaseCase{Ease::InCirc, 0.5f, 0.1339746f},
        EaseCase{Ease::OutCirc, 0.5f, 0.8660254f}, EaseCase{Ease::InOutCirc, 0.25f, 0.0669873f},
        EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
        EaseCase{Ease::InOutBack, 0.25f, -0.0996818f}, EaseCase{Ease::InElastic, 0.5f, -0.015625f},
        EaseCase{Ease::OutElastic, 0.5f, 1.015625f},
        EaseCase{Ease::InOutElastic, 0.25f, 0.0119694f}, EaseCase{Ease::InBounce, 0.5f, 0.234375f},
        EaseCase{Ease::OutBounce, 0.5f, 0.765625f}, EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f}),
    [](const testing::TestParamInfo<EaseCase>& param) {
      // Each ease appears once above; a second sample of one would repeat a test name, which
      // GoogleTest does not accept.
      return std::string(EaseName(param.param.ease));
    });

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease ease = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << EaseName(ease);
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << EaseName(ease);
  }
}

TEST(Ease, OutMirrorsInAndInOutIsPointSymmetric) {
  // In, Out, InOut come in threes after Linear.
  for (int i = static_cast<int>(Ease::InSine); i < kEaseCount; i += 3) {
    const Ease in = static_cast<Ease>(i);
    const Ease out = static_cast<Ease>(i + 1);
    const Ease inOut = static_cast<Ease>(i + 2);
    // For the Quad family at t = 0.25, Out gives 0.4375 = 1 - 0.5625, and InOut gives 0.875 at
    // 0.75 = 1 - 0.125.
    for (float t = 0.05f; t < 1.0f; t += 0.1f) {
      EXPECT_NEAR(Evaluate(out, t), 1.0f - Evaluate(in, 1.0f - t), 1e-5f) << EaseName(out) << t;
      EXPECT_NEAR(Evaluate(inOut, 1.0f - t), 1.0f - Evaluate(inOut, t), 1e-5f)
          << EaseName(inOut) << t;
    }
  }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease ease = static_cast<Ease>(i);
    // The lookup gives an optional, so a name that is not found fails this comparison too.
    EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
  }
  EXPECT_EQ(EaseName(Ease::InOutSine), "InOutSine");
  // Case counts: "OutQuad" is the name, and this spelling must give no ease instead of a default.
  EXPECT_FALSE(EaseFromName("outquad").has_value());
  EXPECT_FALSE(EaseFromName("").has_value());
}

TEST(Ease, DefaultIsOutQuad) {
  EXPECT_EQ(engine::tween::kDefaultEase, Ease::OutQuad);
}

}  // namespace
