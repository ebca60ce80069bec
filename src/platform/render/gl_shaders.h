#pragma once

namespace engine::gl_shaders {

// Shader bodies without the version line: GlProgram prepends "#version 330 core" on desktop GL
// (or "#version 300 es" with precision lines on GLES), and the bodies stay within what both take.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kBackgroundVertex;
extern const char* const kBackgroundFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;
extern const char* const kFrameFilterVertex;
extern const char* const kFrameFilterFragment;

}  // namespace engine::gl_shaders
