#pragma once

namespace engine {

// How much of the shadow map a frame drew again: the map is kept where nothing that casts a
// shadow moved.
enum class ShadowRedraw { Nothing, Region, Whole };

}  // namespace engine
