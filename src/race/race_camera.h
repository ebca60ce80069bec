#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>
#include <vector>

#include "core/channels/event_channel.h"
#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/signal.h"

namespace vantrel {

class CameraDirector;
class EnemyCar;
class PlayerCar;
class Track;

// How the race camera gives the race its sense of speed and keeps a rival in the picture
// (race_tuning.json "camera").
struct RaceCameraTuning {
  float fullSpeed = 0.0f;        // ground speed (m/s) at which the sense of speed is full
  float fieldOfViewGain = 0.0f;  // degrees the view widens at full speed
  float pullBack = 0.0f;         // metres the camera draws back at full speed
  float pullDown = 0.0f;         // and lower
  float feelTime = 0.0f;         // seconds to close 99% of the way to a new feel or framing
  float shiftShake = 0.0f;       // metres the camera shakes at a gear change
  float shakeTime = 0.0f;        // seconds a gear change's shake takes to die away
  float topSpeedShake = 0.0f;    // metres it trembles near full speed
  float frameReach = 0.0f;       // a rival this near along the track is kept in the picture
  float frameMargin = 0.0f;      // share of the half screen kept clear at its edges
  float maxFramePull = 0.0f;     // metres the camera draws back at most to keep it there
  float frameSideShare = 0.0f;   // share of the way across to that rival the camera moves over
  float archClearance = 0.0f;    // the camera stops this far before the finish arch
};

// Where a camera stands and how it sees.
struct RaceView {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fieldOfView = 60.0f;  // vertical, degrees
  float aspect = 1.0f;        // width over height
};

// Whether a world point is in the picture, at least margin (a share of the half screen) inside
// its edges and in front of the camera.
bool InFrame(const RaceView& view, const glm::vec3& world, float margin);

// How far the camera must draw back along `back` (a unit vector) for every point to be in the
// picture: the least of the steps up to maxPull that does it, or maxPull when none does.
float FramingPull(const RaceView& view, const glm::vec3& back, std::span<const glm::vec3> points,
                  float margin, float maxPull);

// The share of the sense of speed (0 at rest, 1 at full speed), eased in and out.
float SpeedShare(float groundSpeed, float fullSpeed);

// On the camera rig: while the camera follows the player's car in the race, the view widens,
// draws back and lowers as the car gathers speed, shakes a little at each gear change and near
// full speed, keeps the nearest rival in the picture while the race is open, and stops before
// the finish arch. It only lays the director's feel over its views; the race itself is not
// touched.
class RaceCamera : public engine::Component {
 public:
  struct Setup {
    CameraDirector& director;
    VoidEventChannelAsset& startRace;
    VoidEventChannelAsset& changeShift;
    RaceCameraTuning tuning;
  };
  explicit RaceCamera(Setup setup);

  // From "GO!" until the player's car has its place.
  bool isRaceOpen() const;
  // The race's cars from "GO!" until they go with the spawned objects; null or empty otherwise.
  PlayerCar* player() const { return player_.Get(); }
  std::vector<EnemyCar*> rivals() const;
  // The rival the camera keeps in the picture now, if any.
  const EnemyCar* framedRival() const { return framed_.Get(); }
  const RaceCameraTuning& tuning() const { return tuning_; }

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnStartRace();
  void Rest();
  // The rivals still racing within the framing's reach along the track, nearest first.
  std::vector<EnemyCar*> RivalsNearest(const PlayerCar& car) const;

  CameraDirector* director_;
  RaceCameraTuning tuning_;
  // The race's cars and track are spawned each level and go with the spawned objects at the
  // next level's set-up.
  engine::Handle<PlayerCar> player_;
  std::vector<engine::Handle<EnemyCar>> rivals_;
  engine::Handle<Track> track_;
  engine::Handle<EnemyCar> framed_;
  bool feeling_ = false;  // the feel is laid over the views
  float speedShare_ = 0.0f;
  float pull_ = 0.0f;
  float side_ = 0.0f;
  float shakeLeft_ = 0.0f;
  engine::Connection onStartRace_;
  engine::Connection onChangeShift_;
};

}  // namespace vantrel
