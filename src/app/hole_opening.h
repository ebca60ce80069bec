#pragma once

// The opening's rule lives with the collect phase; this keeps its names visible in `app` for the
// files that still include it from here.
#include "collect/hole_opening.h"

namespace app {

using VANTREL::HoleScaleToSwallowBox;
using VANTREL::HoleScaleToSwallowRound;
using VANTREL::kFlatDiagonalShare;
using VANTREL::kOpeningDiameterPerHoleScale;
using VANTREL::kRoundShare;
using VANTREL::kTippingLengthShare;
using VANTREL::kTippingWidthShare;

}  // namespace app
