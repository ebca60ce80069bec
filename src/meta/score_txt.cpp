#include "meta/score_txt.h"

#include <fmt/format.h>

#include "platform/ui/text.h"

namespace vantrel {

ScoreTxt::ScoreTxt(engine::Text& textMesh) : textMesh_(&textMesh) {}

void ScoreTxt::SetText(float score) {
  // The shortest form that reads back as the same float: 12, 12.5.
  textMesh_->SetText(fmt::format("{}", score));
}

}  // namespace vantrel
