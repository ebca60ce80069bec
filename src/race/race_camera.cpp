#include "race/race_camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/camera_director.h"
#include "platform/camera/virtual_camera.h"
#include "platform/render/screen.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "race/player_car.h"
#include "race/track.h"

namespace vantrel {

namespace {

// Where a car's body reaches along the track from its middle, and the height the framing
// looks at.
constexpr float kHalfCarLength = 1.8f;
constexpr float kCarMiddleHeight = 0.6f;
// The framing draws back in steps this long.
constexpr float kPullStep = 0.25f;
// What the framing takes for the screen's shape where there is none (a run with no window).
constexpr float kPortraitAspect = 540.0f / 960.0f;
constexpr float kNearestInFront = 0.3f;
// Near full speed the camera trembles, more the closer it gets.
constexpr float kTrembleFrom = 0.85f;

// The share of the gap to a new value closed in dt seconds, for a time that closes 99% of it.
float Approach(float dt, float time) {
  return time > 0.0f ? 1.0f - std::exp(-std::log(100.0f) * dt / time) : 1.0f;
}

}  // namespace

bool InFrame(const RaceView& view, const glm::vec3& world, float margin) {
  const glm::vec3 local = glm::inverse(view.rotation) * (world - view.position);
  if (local.z <= kNearestInFront) return false;
  const float tanHalf = std::tan(0.5f * glm::radians(view.fieldOfView));
  const float x = local.x / (local.z * tanHalf * view.aspect);
  const float y = local.y / (local.z * tanHalf);
  const float edge = 1.0f - margin;
  return std::abs(x) <= edge && std::abs(y) <= edge;
}

float FramingPull(const RaceView& view, const glm::vec3& back, std::span<const glm::vec3> points,
                  float margin, float maxPull) {
  for (float pull = 0.0f; pull < maxPull; pull += kPullStep) {
    RaceView drawnBack = view;
    drawnBack.position += back * pull;
    if (std::ranges::all_of(points,
                            [&](const glm::vec3& p) { return InFrame(drawnBack, p, margin); })) {
      return pull;
    }
  }
  return maxPull;
}

float SpeedShare(float groundSpeed, float fullSpeed) {
  if (fullSpeed <= 0.0f) return 0.0f;
  const float s = std::clamp(groundSpeed / fullSpeed, 0.0f, 1.0f);
  return s * s * (3.0f - 2.0f * s);
}

RaceCamera::RaceCamera(Setup setup) : director_(&setup.director), tuning_(setup.tuning) {
  if (!setup.startRace.onEventRaise || !setup.changeShift.onEventRaise) {
    throw std::logic_error("RaceCamera: the start-race or the shift channel has no event");
  }
  // The connections end with the camera.
  onStartRace_ = setup.startRace.onEventRaise->Connect([this] { OnStartRace(); });
  onChangeShift_ = setup.changeShift.onEventRaise->Connect([this] {
    if (player_.Get()) shakeLeft_ = tuning_.shakeTime;
  });
}

void RaceCamera::OnDestroy() {
  onStartRace_.Disconnect();
  onChangeShift_.Disconnect();
}

void RaceCamera::OnStartRace() {
  engine::Scene& scene = this->scene();
  player_.Reset(scene.FindObjectOfType<PlayerCar>());
  rivals_.clear();
  for (EnemyCar* rival : scene.FindObjectsOfType<EnemyCar>()) rivals_.emplace_back(rival);
  track_.Reset(scene.FindObjectOfType<Track>());
  framed_.Reset();
}

bool RaceCamera::isRaceOpen() const {
  const PlayerCar* car = player_.Get();
  return car && car->rank() == 0;
}

std::vector<EnemyCar*> RaceCamera::rivals() const {
  std::vector<EnemyCar*> cars;
  for (const auto& handle : rivals_) {
    if (EnemyCar* rival = handle.Get()) cars.push_back(rival);
  }
  return cars;
}

std::vector<EnemyCar*> RaceCamera::RivalsNearest(const PlayerCar& car) const {
  const float z = car.transform().position().z;
  const auto gap = [z](const EnemyCar* rival) {
    return std::abs(rival->transform().position().z - z);
  };
  std::vector<EnemyCar*> near;
  for (EnemyCar* rival : rivals()) {
    // A rival past the finish is no longer in the race.
    if (rival->rank() == 0 && gap(rival) <= tuning_.frameReach) near.push_back(rival);
  }
  std::ranges::sort(near, [&](const EnemyCar* a, const EnemyCar* b) { return gap(a) < gap(b); });
  return near;
}

void RaceCamera::Rest() {
  if (feeling_) director_->SetFeel(CameraDirector::Feel{});
  feeling_ = false;
  speedShare_ = pull_ = side_ = shakeLeft_ = 0.0f;
  framed_.Reset();
}

void RaceCamera::LateUpdate() {
  // The car goes with the spawned objects at the next level's set-up; between the races the
  // camera follows the hole.
  const PlayerCar* car = player_.Get();
  engine::VirtualCamera& camera = director_->virtualCamera();
  if (!car || camera.follow() != &car->transform()) {
    Rest();
    return;
  }
  const float dt = runtime().time().deltaTime;
  const float approach = Approach(dt, tuning_.feelTime);
  const RaceCameraTuning& t = tuning_;
  speedShare_ += (SpeedShare(car->groundSpeed(), t.fullSpeed) - speedShare_) * approach;
  shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);

  CameraDirector::Feel feel;
  feel.fieldOfView = t.fieldOfViewGain * speedShare_;
  glm::vec3 offset(0.0f, -t.pullDown * speedShare_, -t.pullBack * speedShare_);
  const glm::vec3 carAt = car->transform().position();
  const glm::vec3 view = director_->viewOffset();
  const glm::vec3 back = glm::length(view) > 1e-4f ? glm::normalize(view) : glm::vec3(0.0f);

  // The nearest rival still racing that the camera can take into the picture with the car, by
  // drawing back and moving over towards it; one too far behind for that is left to the markers.
  const engine::Screen* screen = runtime().GetService<engine::Screen>();
  RaceView seen;
  seen.rotation = camera.transform().rotation();
  seen.fieldOfView = CameraDirector::kRestingFieldOfView + feel.fieldOfView;
  seen.aspect = screen ? screen->aspect() : kPortraitAspect;
  const glm::vec3 up(0.0f, kCarMiddleHeight, 0.0f), along(0.0f, 0.0f, kHalfCarLength);
  framed_.Reset();
  float pullTarget = 0.0f, sideTarget = 0.0f;
  for (EnemyCar* rival : isRaceOpen() ? RivalsNearest(*car) : std::vector<EnemyCar*>{}) {
    const glm::vec3 rivalAt = rival->transform().position();
    const float side = t.frameSideShare * (rivalAt.x - carAt.x);
    seen.position = carAt + view + offset + glm::vec3(side, 0.0f, 0.0f);
    const glm::vec3 points[] = {carAt + up - along, carAt + up + along, rivalAt + up - along,
                                rivalAt + up + along};
    const float pull = FramingPull(seen, back, points, t.frameMargin, t.maxFramePull);
    if (pull >= t.maxFramePull) continue;
    framed_.Reset(rival);
    pullTarget = pull;
    sideTarget = side;
    break;
  }
  // Drawing back to take a rival in is quicker than coming back in.
  pull_ += (pullTarget - pull_) * (pullTarget > pull_ ? Approach(dt, 0.5f * t.feelTime) : approach);
  side_ += (sideTarget - side_) * approach;
  offset += back * pull_ + glm::vec3(side_, 0.0f, 0.0f);

  // A short shake at each gear change, and a tremble near full speed: a few centimetres.
  const float shift = t.shakeTime > 0.0f ? shakeLeft_ / t.shakeTime : 0.0f;
  const float tremble =
      std::clamp((speedShare_ - kTrembleFrom) / (1.0f - kTrembleFrom), 0.0f, 1.0f);
  const float shake = t.shiftShake * shift * shift + t.topSpeedShake * tremble;
  const auto now = static_cast<float>(runtime().time().time);
  offset += shake * glm::vec3(std::sin(now * 71.0f), 0.6f * std::sin(now * 53.0f + 1.3f), 0.0f);

  // The camera never passes under the finish arch: it stops before it and watches the car go
  // through.
  if (const Track* track = track_.Get()) {
    const float limit = track->GetEndZPos() - t.archClearance;
    const float z = carAt.z + view.z + offset.z;
    if (z > limit) offset.z -= z - limit;
  }
  feel.offset = offset;
  director_->SetFeel(feel);
  feeling_ = true;
}

}  // namespace vantrel
