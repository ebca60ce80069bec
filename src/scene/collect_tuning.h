#pragma once

#include <glm/glm.hpp>

#include "collect/camera_field_frame.h"
#include "collect/hole_intake.h"
#include "core/camera_director.h"
#include "platform/store/json_reader.h"

namespace scene {

// The collect phase's tuned values (assets/data/collect_tuning.json), each read from the file
// alone: there is no second default in the code.
struct CollectTuning {
  // Trigger volumes of the hole, in its local units (they grow with it). The opening's radius
  // is 0.575: the hand-over volume reaches past it, the fall zone just past it.
  float holeCollRadius = 0.0f;
  float fallZoneRadius = 0.0f;
  float pullZoneRadius = 0.0f;
  float wellDepth = 0.0f;  // down to the score trigger
  // What falls through the opening is drawn to its middle, a long object a little off it.
  vantrel::HoleIntake::Tuning intake;
  // Magnet booster: radius over the hole collider's, and its seconds.
  float radiusMultiplier = 0.0f;
  float secForMagnet = 0.0f;
  // Speed booster: the factor and its seconds.
  float speedMultiplier = 0.0f;
  float timerForIncreasedSpeed = 0.0f;
  // Time booster: seconds it adds.
  int additionalTime = 0;
  // How far the timer's pill swells at each tick of its last seconds.
  float timerWarningPulse = 0.0f;
  // The camera: its views per phase and its damping (seconds to close 99% of the gap).
  vantrel::CameraDirector::Views views;
  glm::vec3 cameraDamping{0.0f};
  // How much of the field the camera keeps on the screen in the collect phase.
  vantrel::FieldFrameTuning fieldFrame;
};

// Reads and checks the file; throws engine::DataError naming the field.
CollectTuning ReadCollectTuning(const engine::JsonReader& file);

}  // namespace scene
