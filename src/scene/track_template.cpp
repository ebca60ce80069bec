/*
 * Builds the straight race track from the tuning. FrameOf turns the spawn points and lengths into
 * road edges and z marks, and the drawing functions below take their positions from that frame.
 * LayRoad, Arch and PlaceProps add boxes and props to one TrackMesh, and TrackLookOf keeps the
 * finished mesh and materials in the runtime's state, so later tracks for the same content reuse
 * them. BuildTrack then makes the scene objects around that look: ground, end point and finish
 * volume. RoadsideOf walks the prop rows through the same ForEachProp as the mesh, so the boxes it
 * reports stand where the props are drawn.
 */
#include "scene/track_template.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "platform/physics/primitive_colliders.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/clamp_to_int.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/templates.h"
#include "race/race_names.h"
#include "race/track.h"
#include "scene/piece_mesh.h"
#include "scene/race_content.h"

namespace scene {

namespace {

using engine::GameObject;
using vantrel::ObstacleShape;

// The track's pieces, one submesh per colour.
class TrackMesh {
 public:
  void Box(const glm::vec3& size, const glm::vec3& centre, const glm::vec4& color) {
    assembly_.Add(Submesh(color), {ObstacleShape::Box, size}, centre);
  }
  // Adds a prop whose pieces are given around its own origin. Each piece's offset is turned by
  // turnY before the prop is moved to `at`, and turnY also goes onto the piece's own y angle, so
  // the prop turns as a whole and not piece by piece on the spot.
  void Prop(const std::vector<Piece>& pieces, const glm::vec3& at, float turnY) {
    const glm::quat turn = engine::Transform::EulerToQuat({0.0f, turnY, 0.0f});
    for (const Piece& piece : pieces) {
      assembly_.Add(Submesh(*piece.color), piece.shape, at + turn * piece.position,
                    piece.rotation + glm::vec3(0.0f, turnY, 0.0f));
    }
  }
  std::shared_ptr<engine::Mesh> mesh() const { return assembly_.Build("Track"); }
  // Material i belongs to submesh i, because both follow the order in which colours were first
  // used. Call it once the last piece is in: a colour added later would have a submesh but no
  // material. Each call creates new materials.
  std::vector<std::shared_ptr<engine::Material>> Materials() const {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const glm::vec4& colour : colours_) {
      auto material = engine::Material::Create("Track", colour);
      material->glossiness = 0.05f;
      material->rim = 0.1f;
      materials.push_back(std::move(material));
    }
    return materials;
  }

 private:
  int Submesh(const glm::vec4& color) {
    auto it = std::find(colours_.begin(), colours_.end(), color);
    if (it != colours_.end()) return static_cast<int>(it - colours_.begin());
    colours_.push_back(color);
    return static_cast<int>(colours_.size()) - 1;
  }

  MeshAssembly assembly_;
  // A colour's index here is its submesh number, so colours are only appended: reordering or
  // removing one would repaint pieces already in assembly_.
  std::vector<glm::vec4> colours_;
};

// Where things lie along the track, in the track's frame: z 0 is the spawn line, x 0 spawn
// point 2.
struct TrackFrame {
  float left = 0.0f, right = 0.0f;  // the road's edges
  float begin = 0.0f, start = 0.0f, end = 0.0f, finish = 0.0f;
  std::vector<float> lanes;
};

// Needs at least three spawn points, since the third is the origin of x. With points at x 6, 8,
// 10, 12 and 14 and a roadMargin of 1.5, the lanes become -4, -2, 0, 2 and 4 and the road runs
// from -5.5 to 5.5.
TrackFrame FrameOf(const RaceTuning& tuning) {
  const TrackSpec& spec = tuning.track;
  TrackFrame f;
  const float origin = tuning.carSpawnPoints[2].x;
  for (const glm::vec3& point : tuning.carSpawnPoints) f.lanes.push_back(point.x - origin);
  // The spawn points may come in any order. The edges below and the lane dashes in LayRoad rely on
  // lanes running from left to right.
  std::sort(f.lanes.begin(), f.lanes.end());
  f.left = f.lanes.front() - spec.roadMargin;
  f.right = f.lanes.back() + spec.roadMargin;
  f.begin = -spec.behindSpawn;
  f.start = tuning.startPosOffset;
  // The length counts from the start offset, not from the spawn line: an offset of 5 and a length
  // of 100 put the finish at z 105.
  f.finish = f.start + spec.length;
  f.end = f.finish + spec.beyondEnd;
  return f;
}

void LayRoad(TrackMesh& mesh, const TrackSpec& spec, const TrackFrame& f,
             const RaceTuning& tuning) {
  const float width = f.right - f.left;
  const float mid = 0.5f * (f.left + f.right);
  const float length = f.end - f.begin;
  const float middleZ = 0.5f * (f.begin + f.end);
  constexpr float kKerb = 0.55f;
  // The road's top is at y 0.04. Lines are centred at 0.045 or 0.046 so that they lie on it, while
  // the verge stays lower at 0.02 and the kerbs rise to 0.06.
  mesh.Box({width, 0.04f, length}, {mid, 0.02f, middleZ}, spec.road);
  for (float side : {-1.0f, 1.0f}) {
    // Adding side times a distance to the edge moves away from the road, and subtracting it moves
    // onto the road, so one body serves both sides.
    const float edge = side < 0.0f ? f.left : f.right;
    const float verge = spec.vergeWidth;
    // The verge starts where the kerb ends: for an edge at 5.5 and a verge 4 wide, the centre is
    // 8.05 and the strip covers 6.05 to 10.05.
    mesh.Box({verge, 0.02f, length}, {edge + side * (kKerb + 0.5f * verge), 0.01f, middleZ},
             spec.verge);
    // Edge line, then red and white kerb blocks.
    mesh.Box({0.14f, 0.01f, length}, {edge - side * 0.25f, 0.045f, middleZ}, spec.line);
    int block = 0;
    // Blocks keep their full 1.4 length, so the last may reach past the end of the road: a length
    // of 10 takes 8 blocks and covers 11.2.
    for (float z = f.begin; z < f.end; z += 1.4f, ++block) {
      mesh.Box({kKerb, 0.06f, 1.4f}, {edge + side * 0.5f * kKerb, 0.03f, z + 0.7f},
               block % 2 == 0 ? spec.kerb : spec.kerbAlt);
    }
  }
  // Dashed lines between the lanes, from the start line to the finish.
  for (std::size_t i = 1; i < f.lanes.size(); ++i) {
    const float x = 0.5f * (f.lanes[i - 1] + f.lanes[i]);
    // Each dash is 2 long in a step of 4, leaving a gap of the same length. From a start at 5 the
    // first two cover 5 to 7 and 9 to 11.
    for (float z = f.start; z < f.finish; z += 4.0f) {
      mesh.Box({0.12f, 0.01f, 2.0f}, {x, 0.045f, z + 1.0f}, spec.line);
    }
  }
  // The start line just ahead of the cars' noses.
  const float startLine = f.start + 0.5f * tuning.carBodySize.z + 0.3f;
  // Its top, at 0.052, is just above the 0.05 of the dashes and edge lines it crosses, so the two
  // surfaces do not share a plane and flicker.
  mesh.Box({width, 0.012f, 0.5f}, {mid, 0.046f, startLine}, spec.line);
  // The finish: a chequered band.
  constexpr float kSquare = 0.6f;
  // Rounded up so that the squares reach the right edge: a road 11 wide needs 19 of them, which
  // cover 11.4.
  const int across = engine::ClampToInt(std::ceil(width / kSquare), 0, 10'000);
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < across; ++i) {
      const bool light = (i + row) % 2 == 0;
      mesh.Box({kSquare, 0.012f, kSquare},
               {f.left + (static_cast<float>(i) + 0.5f) * kSquare, 0.046f,
                f.finish - (static_cast<float>(row) + 0.5f) * kSquare},
               light ? spec.line : spec.dark);
    }
  }
}

// The finish arch over the road: two posts and a chequered beam, high enough to stay over the
// top of the picture once the race camera has stopped before it (see race/race_camera.h).
void Arch(TrackMesh& mesh, const TrackSpec& spec, const TrackFrame& f, float z) {
  constexpr float kHeight = 7.5f;
  // The extra 1.6 is the 0.8 each post stands outside the road, so the beam runs from one post's
  // centre to the other's.
  const float width = f.right - f.left + 1.6f;
  const float mid = 0.5f * (f.left + f.right);
  for (float x : {f.left - 0.8f, f.right + 0.8f}) {
    mesh.Box({0.35f, kHeight, 0.35f}, {x, 0.5f * kHeight, z}, spec.dark);
  }
  constexpr float kSquare = 0.45f;
  const int across = engine::ClampToInt(std::ceil(width / kSquare), 0, 10'000);
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < across; ++i) {
      // The rows hang down from the top of the posts, the first from 7.5 to 7.05 and the second to
      // 6.6, which is the clearance under the beam.
      mesh.Box({kSquare, kSquare, 0.3f},
               {mid - 0.5f * width + (static_cast<float>(i) + 0.5f) * kSquare,
                kHeight - (static_cast<float>(row) + 0.5f) * kSquare, z},
               (i + row) % 2 == 0 ? spec.line : spec.dark);
    }
  }
}

// Calls place(prop, at, turn) for every prop the rows stand beside the road, outside its kerbs;
// a prop on the left is turned to face the road like its twin on the right.
template <class Place>
void ForEachProp(const TrackSpec& spec, const TrackFrame& f, Place&& place) {
  // Keep this equal to the kerb width in LayRoad, or a row's offset no longer counts from the
  // kerb's outer side.
  constexpr float kKerb = 0.55f;
  for (const TrackSpec::Row& row : spec.rows) {
    const std::vector<Piece>& prop = spec.props.at(row.prop);
    // Both ends are included: from 10 to 30 every 10 gives three props on each chosen side.
    // `every` must be above zero, or z never passes the end.
    for (float z = f.start + row.from; z <= f.start + row.to; z += row.every) {
      if (row.left) place(prop, glm::vec3(f.left - kKerb - row.offset, 0.0f, z), 180.0f);
      if (row.right) place(prop, glm::vec3(f.right + kKerb + row.offset, 0.0f, z), 0.0f);
    }
  }
}

void PlaceProps(TrackMesh& mesh, const TrackSpec& spec, const TrackFrame& f) {
  ForEachProp(spec, f, [&mesh](const std::vector<Piece>& prop, const glm::vec3& at, float turn) {
    mesh.Prop(prop, at, turn);
  });
}

struct TrackLook {
  std::shared_ptr<engine::Mesh> mesh;
  std::vector<std::shared_ptr<engine::Material>> materials;
};

// One per run: every level's track shares it.
struct TrackLooks {
  // Keyed by the content's address, not its values, so the content must stay in place for as long
  // as the runtime uses it. Map entries do not move, which keeps the references TrackLookOf hands
  // out valid.
  std::map<const RaceContent*, TrackLook> looks;
};

// Only the first call for a content builds anything. Tuning changed after that does not reach the
// mesh, though BuildTrack and RoadsideOf still read it afresh.
const TrackLook& TrackLookOf(engine::Runtime& runtime, const RaceContent& content) {
  auto& looks = runtime.State<TrackLooks>().looks;
  auto it = looks.find(&content);
  if (it != looks.end()) return it->second;
  const RaceTuning& tuning = content.tuning;
  const TrackFrame frame = FrameOf(tuning);
  TrackMesh mesh;
  LayRoad(mesh, tuning.track, frame, tuning);
  Arch(mesh, tuning.track, frame, frame.finish);
  PlaceProps(mesh, tuning.track, frame);
  return looks.emplace(&content, TrackLook{mesh.mesh(), mesh.Materials()}).first->second;
}

GameObject& BuildTrack(engine::Scene& scene, const RaceContent& content) {
  const RaceTuning& tuning = content.tuning;
  const TrackFrame frame = FrameOf(tuning);
  GameObject& root = scene.CreateObject("Track");
  GameObject& ground = scene.CreateObject("Ground", &root);
  const TrackLook& look = TrackLookOf(scene.runtime(), content);
  // Starts with no single material: the list set next supplies one for each submesh.
  auto& renderer = ground.AddComponent<engine::MeshRenderer>(look.mesh, nullptr);
  renderer.SetSharedMaterials(look.materials);

  GameObject& end = scene.CreateObject("EndPoint", &root);
  end.transform().SetLocalPosition({0.0f, 0.0f, frame.finish});
  // The finish volume ends at the race end: every car is ranked before it gets there.
  GameObject& finish = scene.CreateObject("Finish", &root);
  finish.SetLayer(vantrel::kFinishLayer);
  const float depth = tuning.track.finishDepth;
  // Set back by half its depth so that its far face lies on the finish: with a finish at 105 and a
  // depth of 4 it covers 101 to 105. At 3 high and centred at 1.5, it stands on the ground.
  finish.transform().SetLocalPosition(
      {0.5f * (frame.left + frame.right), 1.5f, frame.finish - 0.5f * depth});
  auto& volume = finish.AddComponent<engine::BoxCollider>(
      glm::vec3(frame.right - frame.left + 2.0f, 3.0f, depth));
  volume.SetTrigger(true);
  finish.AddComponent<vantrel::FinishTrigger>();
  root.AddComponent<vantrel::Track>(end.transform());
  return root;
}

}  // namespace

void PrepareTrackLook(engine::Runtime& runtime, const RaceContent& content) {
  TrackLookOf(runtime, content);
}

TrackSides RoadsideOf(const RaceContent& content) {
  const TrackFrame frame = FrameOf(content.tuning);
  TrackSides sides{frame.left, frame.right, frame.start, frame.finish, {}};
  ForEachProp(content.tuning.track, frame,
              [&sides](const std::vector<Piece>& prop, const glm::vec3& at, float turn) {
                const glm::quat turned = engine::Transform::EulerToQuat({0.0f, turn, 0.0f});
                // Starts as a point at the prop's origin, so the box always includes that point
                // and a prop without pieces still gets an entry.
                engine::Bounds box(at, glm::vec3(0.0f));
                for (const Piece& piece : prop) {
                  // The corners of the piece's box, turned as the mesh turns them.
                  const glm::quat q = turned * engine::Transform::EulerToQuat(piece.rotation);
                  const glm::vec3 middle = at + turned * piece.position;
                  const glm::vec3 half = 0.5f * piece.shape.size;
                  for (int corner = 0; corner < 8; ++corner) {
                    // The three bits of `corner` choose the signs of x, y and z: 5 is binary 101,
                    // which gives +x, -y, +z.
                    const glm::vec3 c((corner & 1) ? half.x : -half.x,
                                      (corner & 2) ? half.y : -half.y,
                                      (corner & 4) ? half.z : -half.z);
                    box.Encapsulate(middle + q * c);
                  }
                }
                sides.props.push_back(box);
              });
  return sides;
}

void RegisterTrackTemplate(engine::TemplateRegistry& registry, const RaceContent& content) {
  // The factory keeps a reference to content, so content must outlive every use of the registered
  // template.
  registry.Register(content.prefabs.trackPrefab, [&content](engine::Scene& scene) -> GameObject& {
    return BuildTrack(scene, content);
  });
}

}  // namespace scene
