#include "platform/render/gl_shaders.h"

namespace engine::gl_shaders {

const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vLightClip;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vLightClip = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vLightClip;
uniform vec4 uColor;
uniform int uUnlit;
uniform float uRim;
uniform float uGloss;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;  // the way the light travels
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

float ShadowAt(vec3 n, vec3 toLight) {
  if (uShadows == 0) return 1.0;
  vec3 p = vLightClip.xyz / vLightClip.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float slope = clamp(1.0 - dot(n, toLight), 0.0, 1.0);
  p.z -= 0.0015 + 0.004 * slope;
  float lit = 0.0;
  // 3 x 3 taps of the filtered comparison: a soft edge a few texels wide.
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      lit += texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * uShadowTexel * 1.5, p.z));
    }
  }
  return lit / 9.0;
}

void main() {
  vec3 background = mix(uBackgroundBottom, uBackgroundTop, clamp(gl_FragCoord.y / uViewport.y, 0.0, 1.0));
  vec3 color = uColor.rgb;
  if (uUnlit == 0) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toLight = -normalize(uLightDirection);
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float ndl = dot(n, toLight);
    float diffuse = clamp((ndl + 0.25) / 1.25, 0.0, 1.0);
    float shadow = mix(1.0, ShadowAt(n, toLight), uShadowStrength);
    float direct = diffuse * shadow;
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    float spec = pow(max(dot(n, normalize(toLight + toEye)), 0.0), mix(8.0, 80.0, uGloss)) * uGloss;
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * uRim;
    color = color * (ambient + uLightColor * direct) + uLightColor * spec * 0.35 * shadow
            + uSkyAmbient * rim * 0.5;
  }
  if (uFog.y > uFog.x) {
    float f = clamp((distance(vWorld, uCameraPosition) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    color = mix(color, background, f * f);
  }
  fragColor = vec4(color, uColor.a);
}
)";

const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightViewProjection;
uniform mat4 uModel;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

const char* const kShadowFragment = R"(
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

const char* const kBackgroundVertex = R"(
out float vHeight;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vHeight = p.y * 0.5;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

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

}  // namespace engine::gl_shaders
