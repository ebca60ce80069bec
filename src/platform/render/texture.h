#pragma once

#include <memory>
#include <utility>

#include "platform/render/bitmap.h"

namespace engine {

// A picture the renderer can draw. The pixels live here; a renderer that draws uploads them on
// first use (and again after SetBitmap), so making textures never needs a GPU.
class Texture {
 public:
  explicit Texture(Bitmap bitmap, bool smooth = true)
      : bitmap_(std::move(bitmap)), smooth_(smooth) {}

  const Bitmap& bitmap() const { return bitmap_; }
  int width() const { return bitmap_.width; }
  int height() const { return bitmap_.height; }
  bool smooth() const { return smooth_; }
  int version() const { return version_; }
  void SetBitmap(Bitmap bitmap) {
    bitmap_ = std::move(bitmap);
    ++version_;
  }

  // Renderer-owned upload state (opaque here).
  std::shared_ptr<void>& gpu() const { return gpu_; }

 private:
  Bitmap bitmap_;
  bool smooth_;
  int version_ = 0;
  mutable std::shared_ptr<void> gpu_;
};

}  // namespace engine
