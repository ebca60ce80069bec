#pragma once

namespace engine {

// The drawable area in device pixels (origin bottom-left, y up), shared by the renderer, the UI
// and input. dpiScale is device pixels per window point (2 on a high-DPI display).
struct Screen {
  int width = 540;
  int height = 960;
  float dpiScale = 1.0f;

  float aspect() const { return height > 0 ? static_cast<float>(width) / height : 1.0f; }
};

}  // namespace engine
