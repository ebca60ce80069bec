#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: mono 16-bit samples at their own rate. Shared by the sources that play
// it.
struct AudioClip {
  std::string name;  // the file it came from, for messages
  int sampleRate = 22050;
  std::vector<std::int16_t> samples;

  float length() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate)
                          : 0.0f;
  }
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
