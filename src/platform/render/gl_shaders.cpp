/*
 * Holds the GLSL bodies of the renderer's programs as raw strings, in pairs of a vertex and a
 * fragment stage. The shadow pair writes depth as the light sees it, and the lit pair compares
 * against that depth while it shades. Stages are joined by name, so an out and its matching in
 * must keep the same name and type. Uniforms are looked up by name from C++ as well
 * (MeshPass::Create does so for the lit pair), so a rename has to be made in both places.
 * Attribute numbers have to agree with the vertex arrays, such as position 0 and normal 1 from
 * GlUploads::MeshVertexArray.
 */
#include "platform/render/gl_shaders.h"

namespace engine::gl_shaders {

// The light's clip range of -1..1 is mapped to 0..1 on all three axes, so that xy address the
// shadow map and z compares with its depth: -1 becomes 0 and 0 becomes 0.5. A point beside the map
// or past its far end counts as lit in kLitFragment. The normal may have any length here, because
// interpolation changes it anyway and the fragment stage normalizes it. The diffuse term there
// reaches a little past the edge of the lit side: a dot product of 0.5 gives (0.5 + 0.25) / 1.25 =
// 0.6, and it falls to 0 at -0.25.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vShadowCoord;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  // The light's projection is orthographic (w stays 1), so its map coordinates are linear
  // across a triangle and are worked out here once a vertex, not once a pixel.
  vShadowCoord = (uLightViewProjection * world).xyz * 0.5 + 0.5;
  gl_Position = uViewProjection * world;
}
)";

// SHADOW_TAPS (1, 4 or 9) is defined by the program's variant.
const char* const kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec3 vShadowCoord;
uniform vec4 uColor;
uniform int uUnlit;
uniform float uRim;
uniform float uGloss;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;  // the way the light travels, unit
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform int uShadows;
uniform float uShadowStrength;
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform vec3 uBackgroundTop;
uniform vec3 uBackgroundBottom;
uniform vec2 uViewport;
uniform vec2 uFog;  // start, end
layout(location = 0) out vec4 fragColor;

float ShadowTap(vec3 p, vec2 offset) {
  return texture(uShadowMap, vec3(p.xy + offset * uShadowTexel, p.z));
}

float ShadowAt(vec3 n, vec3 toLight) {
  if (uShadows == 0) return 1.0;
  vec3 p = vShadowCoord;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float slope = clamp(1.0 - dot(n, toLight), 0.0, 1.0);
  p.z -= 0.0015 + 0.004 * slope;
  // Each tap is a filtered comparison of four texels. Nine taps 1.5 texels apart give a soft
  // edge a few texels wide; four taps placed to spread as far blur the edge as wide for less
  // than half the cost; one tap leaves a one-texel blend.
#if SHADOW_TAPS >= 9
  float lit = 0.0;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) lit += ShadowTap(p, vec2(float(x), float(y)) * 1.5);
  }
  return lit / 9.0;
#elif SHADOW_TAPS >= 4
  const float d = 1.22;
  return 0.25 * (ShadowTap(p, vec2(-d, -d)) + ShadowTap(p, vec2(d, -d)) +
                 ShadowTap(p, vec2(-d, d)) + ShadowTap(p, vec2(d, d)));
#else
  return ShadowTap(p, vec2(0.0));
#endif
}

void main() {
  vec3 color = uColor.rgb;
  vec3 eyeOffset = uCameraPosition - vWorld;
  float eyeDistance = length(eyeOffset);
  if (uUnlit == 0) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toLight = -uLightDirection;  // of unit length already
    vec3 toEye = eyeOffset / max(eyeDistance, 1e-6);
    float ndl = dot(n, toLight);
    float diffuse = clamp((ndl + 0.25) / 1.25, 0.0, 1.0);
    float shadow = mix(1.0, ShadowAt(n, toLight), uShadowStrength);
    float direct = diffuse * shadow;
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    color = color * (ambient + uLightColor * direct);
    // A matte material (the ground, most often, the largest thing on screen) skips the
    // highlight's power, and one without a rim skips the rim: both would add nothing.
    if (uGloss > 0.0) {
      float spec = pow(max(dot(n, normalize(toLight + toEye)), 0.0), mix(8.0, 80.0, uGloss)) * uGloss;
      color += uLightColor * spec * 0.35 * shadow;
    }
    if (uRim > 0.0) {
      float edgeOn = 1.0 - max(dot(n, toEye), 0.0);
      color += uSkyAmbient * (edgeOn * edgeOn * edgeOn * uRim * 0.5);
    }
  }
  if (uFog.y > uFog.x) {
    float f = clamp((eyeDistance - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    // The background behind the pixel, which the fog fades it towards.
    vec3 background = mix(uBackgroundBottom, uBackgroundTop, clamp(gl_FragCoord.y / uViewport.y, 0.0, 1.0));
    color = mix(color, background, f * f);
  }
  fragColor = vec4(color, uColor.a);
}
)";

// Has to place a vertex exactly as kLitVertex does for its shadow coordinate, model first and then
// the light's matrix; if the two differed, surfaces would be compared with depths that are not
// theirs. It reads attribute 0 alone, so a vertex array that also carries normals works unchanged.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightViewProjection;
uniform mat4 uModel;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// The colour carries no information: kLitFragment reads the map through a sampler2DShadow, which
// compares depth, and the depth is written without any help from this stage.
const char* const kShadowFragment = R"(
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Needs no vertex buffer: vertex numbers 0, 1 and 2 give p = (0,0), (2,0) and (0,2), which become
// the clip positions (-1,-1), (3,-1) and (-1,3). That single triangle covers the whole screen, and
// what sticks out is clipped. At the far plane the depth is 1, so against a buffer cleared to 1 it
// passes a GL_LEQUAL test but not a GL_LESS one.
const char* const kBackgroundVertex = R"(
out float vHeight;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vHeight = p.y * 0.5;
  gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);  // on the far plane
}
)";

// The noise lies between -0.5 and 0.5 and is divided by 255, so it moves a channel by at most half
// a step of an 8-bit target. It depends on the pixel's position alone, so the pattern stands still
// from frame to frame.
const char* const kBackgroundFragment = R"(
in float vHeight;
uniform vec3 uTop;
uniform vec3 uBottom;
layout(location = 0) out vec4 fragColor;
void main() {
  float t = smoothstep(0.0, 1.0, clamp(vHeight, 0.0, 1.0));
  // A little noise keeps the gradient from banding.
  float noise = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453) - 0.5;
  fragColor = vec4(mix(uBottom, uTop, t) + noise / 255.0, 1.0);
}
)";

// Turns each particle towards the camera by spreading its corners along the camera's right and up
// axes instead of the world's. With corners at -1 and 1 and axes of unit length, aSize is the full
// width: a size of 2 puts the edges 1 unit to either side of the centre.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aCenter;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSize;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  vec3 world = aCenter + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aSize * 0.5;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Cuts a soft disc out of the square: alpha is whole up to a distance of 0.55, half at 0.775 and
// gone at 1, so the square's corners, about 1.41 away, are discarded. The colour is not multiplied
// by alpha, so the blend function has to do that.
const char* const kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
  float d = length(vCorner);
  float a = vColor.a * (1.0 - smoothstep(0.55, 1.0, d));
  if (a <= 0.003) discard;
  fragColor = vec4(vColor.rgb, a);
}
)";

// The corners are expected to run from 0 to 1, since they scale the rectangle's size: corner (1,1)
// of a rectangle (10, 20, 30, 40) lands on local (40, 60). The fragment stage uses the same corner
// for texture coordinates, shape and fill, and declares uRect too, so the type must match in both.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 uTransform;   // local units to clip space
uniform vec4 uRect;        // x, y, width, height in local units
out vec2 vCorner;
void main() {
  vCorner = aCorner;
  gl_Position = uTransform * vec4(uRect.xy + aCorner * uRect.zw, 0.0, 1.0);
}
)";

// Alpha is the product of colour, texture, shape and fill. The shape's distance is negative inside
// and 0 on the outline; divided by its change per pixel, it gives half coverage on the outline at
// any scale. Fill amounts of 0 and 1 are settled first, because step(0, 0) is 1 and an empty bar
// would keep a sliver. A radial fill measures the turn from its origin: with origin 0, clockwise
// and an amount of 0.5, theta = pi gives a turn of 0.25 and shows, while theta = 0 gives 0.75 and
// is hidden.
const char* const kOverlayFragment = R"(
in vec2 vCorner;
uniform vec4 uColor;
uniform vec4 uRect;
uniform vec4 uUv;
uniform int uTextured;
uniform sampler2D uTexture;
uniform int uShape;   // 0 rectangle, 1 rounded, 2 circle
uniform float uRadius;
uniform int uFill;    // 0 none, 1 horizontal, 2 vertical, 3 radial
uniform int uFillOrigin;
uniform int uFillClockwise;
uniform float uFillAmount;
layout(location = 0) out vec4 fragColor;

float RoundedBox(vec2 p, vec2 halfSize, float r) {
  vec2 q = abs(p) - halfSize + vec2(r);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

float FillMask() {
  if (uFill == 0) return 1.0;
  if (uFillAmount >= 1.0) return 1.0;
  if (uFillAmount <= 0.0) return 0.0;
  if (uFill == 1) {
    float x = uFillOrigin == 1 ? 1.0 - vCorner.x : vCorner.x;
    return step(x, uFillAmount);
  }
  if (uFill == 2) {
    float y = uFillOrigin == 1 ? 1.0 - vCorner.y : vCorner.y;
    return step(y, uFillAmount);
  }
  vec2 d = vCorner - 0.5;
  float theta = atan(d.y, d.x);
  float originAngle = uFillOrigin == 0 ? -1.5707963 : uFillOrigin == 1 ? 0.0
                    : uFillOrigin == 2 ? 1.5707963 : 3.1415927;
  float turn = uFillClockwise == 1 ? originAngle - theta : theta - originAngle;
  turn = mod(turn, 6.2831853) / 6.2831853;
  return step(turn, uFillAmount);
}

void main() {
  vec4 color = uColor;
  if (uTextured == 1) {
    vec2 uv = mix(uUv.xy, uUv.zw, vCorner);
    color *= texture(uTexture, vec2(uv.x, 1.0 - uv.y));
  }
  if (uShape != 0) {
    vec2 size = uRect.zw;
    vec2 p = (vCorner - 0.5) * size;
    float r = uShape == 2 ? min(size.x, size.y) * 0.5 : min(uRadius, min(size.x, size.y) * 0.5);
    float d = uShape == 2 ? length(p) - r : RoundedBox(p, size * 0.5, r);
    float aa = max(fwidth(d), 1e-4);
    color.a *= clamp(0.5 - d / aa, 0.0, 1.0);
  }
  color.a *= FillMask();
  if (color.a <= 0.002) discard;
  fragColor = color;
}
)";

// Makes the same oversized triangle as the background, but p itself serves as the coordinate,
// running from 0 to 1 across the visible part. An example for kFrameFilterFragment: with
// brightness 1 in both left corners and 0 in both right ones, dir is (0, 2), which runs along the
// edge. The reduce term is 2 * 0.03125 = 0.0625, so the scale is 16 and 32 is clamped to 8 texels;
// the two samples then lie 8 / 6, about 1.33 texels, to either side of the pixel.
const char* const kFrameFilterVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// SAME_SIZE (0 or 1) is defined by the program's variant: 1 where the picture is as large as the
// frame. Scales the 3D picture into the frame and smooths its edges: where the corners around a
// pixel differ enough in brightness, it blends two samples along the edge's direction (the edge
// runs across the brightness gradient). A software rasteriser works out every branch of a shader
// for every pixel, so the blend is worked out everywhere and chosen, and kept to two samples.
const char* const kFrameFilterFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;  // one pixel of the 3D picture
layout(location = 0) out vec4 fragColor;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 At(vec2 uv) { return textureLod(uScene, uv, 0.0).rgb; }
#if SAME_SIZE
// The picture's pixels lie on the frame's: its neighbours are read whole, without filtering.
uniform ivec2 uLast;  // the picture's last column and row
vec3 Near(int x, int y) {
  return texelFetch(uScene, clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), uLast), 0).rgb;
}
#else
vec3 Near(int x, int y) { return At(vUv + vec2(float(x), float(y)) * uTexel); }
#endif

void main() {
  vec3 m = Near(0, 0);
  float lm = Luma(m);
  float nw = Luma(Near(-1, -1));
  float ne = Luma(Near(1, -1));
  float sw = Luma(Near(-1, 1));
  float se = Luma(Near(1, 1));
  float lo = min(lm, min(min(nw, ne), min(sw, se)));
  float hi = max(lm, max(max(nw, ne), max(sw, se)));
  vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
  float reduce = max((nw + ne + sw + se) * (0.25 * 0.125), 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 blend = 0.5 * (At(vUv - dir * (1.0 / 6.0)) + At(vUv + dir * (1.0 / 6.0)));
  // Flat areas keep their pixel: only edges of some contrast are smoothed.
  bool edge = hi - lo >= max(0.0312, hi * 0.125);
  fragColor = vec4(edge ? blend : m, 1.0);
}
)";

}  // namespace engine::gl_shaders
