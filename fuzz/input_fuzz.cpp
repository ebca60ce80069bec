// The input layer: a booted headless game is played by the game's own bot up to a phase the
// first byte picks (the start screen, the collect phase, the fire panel, the race or the result
// panels), then the bot lets go and the rest of the input is decoded into a stream of pointer,
// key and gamepad events (NaN and infinite positions and axes included) with frames between
// them. Nothing may crash, and the hole must stay at a finite place inside its field.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include "app/autoplay.h"
#include "collect/field_layout.h"
#include "collect/hole_parent.h"
#include "fuzz_support.h"
#include "platform/input/input.h"
#include "platform/runtime/scene.h"

namespace {

// The point to reach, by the trace's marks (fuzz::PhaseTrace), and how often it must have come.
struct Goal {
  const char* mark;
  int count;
};
constexpr std::array<Goal, 5> kGoals = {{
    {"phase:init", 1},         // the start screen of level 1
    {"phase:start", 1},        // collecting
    {"phase:collect_end", 1},  // the fire panel
    {"sound:Go", 1},           // racing
    {"phase:panel", 1},        // a result panel
}};
constexpr int kMaxFramesToGoal = 6000;
constexpr int kMaxEvents = 256;
constexpr int kMaxFramesAfter = 1500;

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }

  // A coordinate or axis: mostly in lo..hi, sometimes a value no device sends.
  float Number(float lo, float hi) {
    const std::uint8_t b = Next();
    switch (b) {
      case 0:
        return std::numeric_limits<float>::quiet_NaN();
      case 1:
        return std::numeric_limits<float>::infinity();
      case 2:
        return -std::numeric_limits<float>::infinity();
      case 3:
        return std::numeric_limits<float>::max();
      case 4:
        return -1e30f;
      case 5:
        return std::numeric_limits<float>::denorm_min();
      default:
        return lo + (hi - lo) * (static_cast<float>(b) - 6.0f) / 249.0f;
    }
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

constexpr std::array<engine::Key, 8> kKeys = {
    engine::Key::Left,  engine::Key::Right, engine::Key::Up,        engine::Key::Down,
    engine::Key::Space, engine::Key::Enter, engine::Key::Backspace, engine::Key::Escape};

void CheckHole(engine::Runtime& runtime) {
  auto* hole = runtime.scene().FindObjectOfType<vantrel::HoleParent>(false);
  auto* layout = runtime.scene().FindObjectOfType<vantrel::FieldLayout>(false);
  if (!hole || !layout) return;
  const glm::vec3 p = hole->transform().position();
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) std::abort();
  // The rim stops at the borders; the centre never passes them.
  const vantrel::LevelField& f = layout->field();
  constexpr float kSlack = 0.01f;
  if (p.x < f.left - kSlack || p.x > f.right + kSlack || p.z < f.down - kSlack ||
      p.z > f.up + kSlack) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (fuzz::QuietLog(), true);
  (void)quiet;
  if (size == 0) return 0;
  Bytes bytes(data, size);
  const Goal goal = kGoals[bytes.Next() % kGoals.size()];

  fuzz::TempFolder save;
  fuzz::HeadlessGame game(save.path());
  if (!game.ok()) std::abort();
  engine::Runtime& runtime = game.session().runtime();
  {
    app::AutoplayBot bot(runtime, 1000, [](const std::string&) {});
    // The bot plays every shipped level to its end: not getting there is a fault of its own.
    if (!game.RunUntil(goal.mark, goal.count, kMaxFramesToGoal)) std::abort();
  }
  const engine::Screen& screen = game.session().frontEnd().screen();
  const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  engine::Input& input = game.session().frontEnd().input();

  int frames = 0;
  for (int events = 0; events < kMaxEvents && !bytes.empty() && frames < kMaxFramesAfter;
       ++events) {
    const std::uint8_t op = bytes.Next();
    switch (op % 8) {
      case 0:
      case 1:
      case 2: {
        const glm::vec2 at{bytes.Number(-0.1f * w, 1.1f * w), bytes.Number(-0.1f * h, 1.1f * h)};
        input.Inject(op % 8 == 0   ? engine::InputEvent::PointerDown(at)
                     : op % 8 == 1 ? engine::InputEvent::PointerMove(at)
                                   : engine::InputEvent::PointerUp(at));
        break;
      }
      case 3:
        input.Inject(engine::InputEvent::KeyDown(kKeys[(op >> 3) % kKeys.size()]));
        break;
      case 4:
        input.Inject(engine::InputEvent::KeyUp(kKeys[(op >> 3) % kKeys.size()]));
        break;
      case 5:
        input.Inject(
            engine::InputEvent::Stick({bytes.Number(-1.5f, 1.5f), bytes.Number(-1.5f, 1.5f)}));
        break;
      case 6:
        input.Inject(engine::InputEvent::ButtonA((op >> 3) & 1));
        break;
      case 7: {
        const int n = 1 + (op >> 3) * 4;
        game.Frames(n);
        frames += n;
        CheckHole(runtime);
        break;
      }
    }
  }
  game.Frames(30);
  CheckHole(runtime);
  return 0;
}
