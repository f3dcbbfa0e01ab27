#pragma once
// The renderer's GLSL 3.30 programs.
namespace engine::graphics::shaders {

// Lit surfaces: directional lights, gradient or flat ambient light, the main light's cascaded
// shadow map, blob shadows projected down onto what lies below them, distance fog, and the
// water look (shallow colour facing the viewer, deep colour at grazing angles).
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProjection * world;
}
)";

// The start of the programs that fog what they draw: the scene's fog and how much of a surface
// `distance` metres away shows through it.
inline constexpr const char* kFogPrelude = R"(#version 330 core
uniform int uFogMode;  // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogColor;
uniform vec3 uFogParameters;  // start, end, density
float FogKept(float distance) {
  float f = 1.0;
  if (uFogMode == 1) f = (uFogParameters.y - distance) / max(uFogParameters.y - uFogParameters.x, 1e-4);
  else if (uFogMode == 2) f = exp(-uFogParameters.z * distance);
  else if (uFogMode == 3) f = exp(-pow(uFogParameters.z * distance, 2.0));
  return clamp(f, 0.0, 1.0);
}
)";

// After kFogPrelude.
inline constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
out vec4 outColor;

uniform vec4 uBaseColor;
uniform int uWater;
uniform vec4 uWaterShallow;
uniform vec4 uWaterDeep;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;

uniform int uLightCount;
uniform vec3 uLightDirection[4];  // the way the light travels
uniform vec3 uLightColor[4];      // colour times intensity

uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;

uniform int uShadowCascades;  // 0: no shadows
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix[4];
uniform vec4 uCascadeEnds;  // view depth at which each cascade ends, metres
uniform float uShadowDistance;
uniform float uShadowTexel;  // world metres per shadow-map texel of the first cascade
uniform float uShadowStrength;

uniform int uBlobCount;
uniform mat4 uBlobToLocal[4];  // world to the blob's frame, the footprint scaled to a unit disc

float ShadowAt(vec3 world, vec3 normal, float viewDepth) {
  if (uShadowCascades == 0 || viewDepth > uShadowDistance) return 1.0;
  int cascade = uShadowCascades - 1;
  for (int i = 0; i < 4; ++i) {
    if (i < uShadowCascades && viewDepth <= uCascadeEnds[i]) { cascade = i; break; }
  }
  float texel = uShadowTexel * float(1 << cascade);
  vec3 offset = world + normal * texel * 1.5;
  vec4 p = uShadowMatrix[cascade] * vec4(offset, 1.0);
  vec3 coord = p.xyz / p.w;
  vec2 size = vec2(textureSize(uShadowMap, 0));
  float lit = 0.0;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      lit += texture(uShadowMap, vec3(coord.xy + vec2(x, y) / size, coord.z - 0.0015));
    }
  }
  lit /= 9.0;
  float fade = clamp((uShadowDistance - viewDepth) / (uShadowDistance * 0.1), 0.0, 1.0);
  return mix(1.0, mix(1.0, lit, uShadowStrength), fade);
}

float BlobShadow(vec3 world, vec3 normal) {
  float dark = 0.0;
  for (int i = 0; i < 4; ++i) {
    if (i >= uBlobCount) break;
    vec3 p = (uBlobToLocal[i] * vec4(world, 1.0)).xyz;  // x, z: footprint in units; y: metres below is negative
    float r = length(p.xz);
    if (r < 1.0 && p.y <= 0.02 && p.y >= -1.0) {
      float edge = 1.0 - smoothstep(0.35, 1.0, r);
      float depth = 1.0 - clamp(-p.y, 0.0, 1.0);
      dark = max(dark, edge * depth * 0.55 * clamp(normal.y * 2.0, 0.0, 1.0));
    }
  }
  return 1.0 - dark;
}

void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toCamera = uCameraPosition - vWorld;
  float distanceToCamera = length(toCamera);
  vec3 v = toCamera / max(distanceToCamera, 1e-4);
  float viewDepth = dot(vWorld - uCameraPosition, uCameraForward);

  vec4 base = uBaseColor;
  if (uWater == 1) {
    float facing = clamp(dot(n, v), 0.0, 1.0);
    base = mix(uWaterDeep, uWaterShallow, facing);
  }

  vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
  vec3 light = ambient;
  float shadow = ShadowAt(vWorld, n, viewDepth);
  vec3 specular = vec3(0.0);
  for (int i = 0; i < 4; ++i) {
    if (i >= uLightCount) break;
    vec3 l = -uLightDirection[i];
    float diffuse = max(dot(n, l), 0.0);
    float s = i == 0 ? shadow : 1.0;
    light += uLightColor[i] * diffuse * s;
    vec3 h = normalize(l + v);
    float shine = uWater == 1 ? 0.6 : 0.08;
    specular += uLightColor[i] * pow(max(dot(n, h), 0.0), uWater == 1 ? 80.0 : 24.0) * shine * s * step(0.0, diffuse);
  }
  vec3 color = base.rgb * light * BlobShadow(vWorld, n) + specular;

  color = mix(uFogColor, color, FogKept(distanceToCamera));
  outColor = vec4(color, base.a);
}
)";

inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// A triangle that covers the screen; vUv runs 0..1 over it.
inline constexpr const char* kFullscreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The sky behind everything: the gradient material's zenith and horizon colours above the
// horizon, a ground colour below it. Below the horizon the view looks into the depth under the
// course, as if onto ground kVoidDepth metres down: with fog, the horizon's haze covers it as fog
// covers far surfaces, so the haze closes the horizon all round and far pieces of track sit in
// it instead of glowing against a dark ground. After kFogPrelude.
inline constexpr const char* kSkyFragment = R"(
const float kVoidDepth = 60.0;
in vec2 vUv;
out vec4 outColor;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
void main() {
  vec4 far = uInverseViewProjection * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
  vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
  float up = direction.y;
  vec3 color;
  if (up >= 0.0) {
    color = mix(uHorizon, uZenith, pow(clamp(up, 0.0, 1.0), 0.55));
  } else {
    color = mix(uHorizon, uGround, 1.0 - pow(1.0 - clamp(-up, 0.0, 1.0), 8.0));
    color = mix(uHorizon, color, FogKept(kVoidDepth / max(-up, 1e-3)));
  }
  outColor = vec4(color, 1.0);
}
)";

// Bloom: the first pass keeps what is brighter than the threshold (with a soft knee), the
// next ones halve the picture with a 13-tap filter, the way back up adds a tent-filtered copy.
inline constexpr const char* kBloomPrefilterFragment = R"(#version 330 core
in vec2 vUv;
out vec4 outColor;
uniform sampler2D uSource;
uniform float uThreshold;
void main() {
  vec2 texel = 1.0 / vec2(textureSize(uSource, 0));
  vec3 c = (texture(uSource, vUv + texel * vec2(-0.5, -0.5)).rgb + texture(uSource, vUv + texel * vec2(0.5, -0.5)).rgb +
            texture(uSource, vUv + texel * vec2(-0.5, 0.5)).rgb + texture(uSource, vUv + texel * vec2(0.5, 0.5)).rgb) * 0.25;
  float brightness = max(c.r, max(c.g, c.b));
  float knee = uThreshold * 0.5;
  float soft = clamp(brightness - uThreshold + knee, 0.0, 2.0 * knee);
  soft = soft * soft / (4.0 * knee + 1e-4);
  float contribution = max(soft, brightness - uThreshold) / max(brightness, 1e-4);
  outColor = vec4(c * contribution, 1.0);
}
)";

inline constexpr const char* kBloomDownFragment = R"(#version 330 core
in vec2 vUv;
out vec4 outColor;
uniform sampler2D uSource;
void main() {
  vec2 t = 1.0 / vec2(textureSize(uSource, 0));
  vec3 a = texture(uSource, vUv + t * vec2(-2, -2)).rgb;
  vec3 b = texture(uSource, vUv + t * vec2(0, -2)).rgb;
  vec3 c = texture(uSource, vUv + t * vec2(2, -2)).rgb;
  vec3 d = texture(uSource, vUv + t * vec2(-1, -1)).rgb;
  vec3 e = texture(uSource, vUv + t * vec2(1, -1)).rgb;
  vec3 f = texture(uSource, vUv + t * vec2(-2, 0)).rgb;
  vec3 g = texture(uSource, vUv).rgb;
  vec3 h = texture(uSource, vUv + t * vec2(2, 0)).rgb;
  vec3 i = texture(uSource, vUv + t * vec2(-1, 1)).rgb;
  vec3 j = texture(uSource, vUv + t * vec2(1, 1)).rgb;
  vec3 k = texture(uSource, vUv + t * vec2(-2, 2)).rgb;
  vec3 l = texture(uSource, vUv + t * vec2(0, 2)).rgb;
  vec3 m = texture(uSource, vUv + t * vec2(2, 2)).rgb;
  vec3 color = (d + e + i + j) * 0.125 + (a + c + k + m) * 0.03125 + (b + f + h + l) * 0.0625 + g * 0.125;
  outColor = vec4(color, 1.0);
}
)";

inline constexpr const char* kBloomUpFragment = R"(#version 330 core
in vec2 vUv;
out vec4 outColor;
uniform sampler2D uSource;
uniform float uScatter;
void main() {
  vec2 t = 1.0 / vec2(textureSize(uSource, 0));
  vec3 c = texture(uSource, vUv).rgb * 4.0;
  c += (texture(uSource, vUv + t * vec2(-1, 0)).rgb + texture(uSource, vUv + t * vec2(1, 0)).rgb +
        texture(uSource, vUv + t * vec2(0, -1)).rgb + texture(uSource, vUv + t * vec2(0, 1)).rgb) * 2.0;
  c += texture(uSource, vUv + t * vec2(-1, -1)).rgb + texture(uSource, vUv + t * vec2(1, -1)).rgb +
       texture(uSource, vUv + t * vec2(-1, 1)).rgb + texture(uSource, vUv + t * vec2(1, 1)).rgb;
  outColor = vec4(c / 16.0 * uScatter, 1.0);
}
)";

// Screen-space ambient occlusion: how much of the hemisphere above each visible point the scene
// itself hides, from the depth picture alone (positions rebuilt from depth, the normal from their
// slopes), over a radius in metres. Sky pixels are left at 1. A per-pixel turn of the kernel
// trades banding for noise that the blur after it removes.
inline constexpr const char* kAoFragment = R"(#version 330 core
in vec2 vUv;
out vec4 outColor;
uniform sampler2D uDepth;
uniform float uNear;
uniform float uFar;
uniform vec2 uTanHalf;
uniform float uRadius;
const int kSamples = 16;

float LinearDepth(vec2 uv) {
  float z = texture(uDepth, uv).r * 2.0 - 1.0;
  return 2.0 * uNear * uFar / (uFar + uNear - z * (uFar - uNear));
}
// Right, up and forward along the view, metres.
vec3 ViewPosition(vec2 uv, float depth) { return vec3((uv * 2.0 - 1.0) * uTanHalf * depth, depth); }

void main() {
  if (texture(uDepth, vUv).r >= 1.0) {
    outColor = vec4(1.0);
    return;
  }
  float depth = LinearDepth(vUv);
  vec3 p = ViewPosition(vUv, depth);
  vec3 n = normalize(cross(dFdx(p), dFdy(p)));
  if (n.z > 0.0) n = -n;  // toward the viewer
  vec3 helper = abs(n.y) < 0.99 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0);
  vec3 tangent = normalize(cross(helper, n));
  vec3 bitangent = cross(n, tangent);
  float turn = 6.2831853 * fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
  float occlusion = 0.0;
  for (int i = 0; i < kSamples; ++i) {
    float t = (float(i) + 0.5) / float(kSamples);
    float angle = turn + float(i) * 2.3999632;
    float r = sqrt(t);
    vec3 h = vec3(cos(angle) * r, sin(angle) * r, sqrt(1.0 - t));
    vec3 probe = p + (tangent * h.x + bitangent * h.y + n * h.z) * uRadius * mix(0.15, 1.0, t * t);
    if (probe.z <= uNear) continue;
    vec2 uv = probe.xy / (probe.z * uTanHalf) * 0.5 + 0.5;
    if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0)))) continue;
    float sceneDepth = LinearDepth(uv);
    float near = smoothstep(0.0, 1.0, uRadius / max(abs(depth - sceneDepth), 1e-4));
    occlusion += (sceneDepth < probe.z - 0.02 ? 1.0 : 0.0) * near;
  }
  outColor = vec4(vec3(1.0 - occlusion / float(kSamples)), 1.0);
}
)";

// The occlusion smoothed over 4 x 4 pixels.
inline constexpr const char* kAoBlurFragment = R"(#version 330 core
in vec2 vUv;
out vec4 outColor;
uniform sampler2D uSource;
void main() {
  vec2 t = 1.0 / vec2(textureSize(uSource, 0));
  float sum = 0.0;
  for (int y = -2; y < 2; ++y) {
    for (int x = -2; x < 2; ++x) sum += texture(uSource, vUv + (vec2(x, y) + 0.5) * t).r;
  }
  outColor = vec4(vec3(sum / 16.0), 1.0);
}
)";

// The 3D picture onto the window: the ambient occlusion multiplied in, bloom added, then the colour adjustments (exposure, contrast,
// colour filter), the channel mixer, hue shift and saturation, in that order, all on linear
// values; the result is encoded for the display (sRGB).
inline constexpr const char* kCompositeFragment = R"(#version 330 core
in vec2 vUv;
out vec4 outColor;
uniform sampler2D uScene;
uniform sampler2D uAo;
uniform int uAoOn;
uniform sampler2D uBloom;
uniform int uBloomOn;
uniform float uBloomIntensity;
uniform vec3 uBloomTint;
uniform int uAdjustOn;
uniform float uExposure;
uniform float uContrast;
uniform vec3 uColorFilter;
uniform float uHueShift;
uniform float uSaturation;
uniform int uMixerOn;
uniform mat3 uMixer;

vec3 RgbToHsv(vec3 c) {
  vec4 K = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
  vec4 p = mix(vec4(c.bg, K.wz), vec4(c.gb, K.xy), step(c.b, c.g));
  vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
  float d = q.x - min(q.w, q.y);
  float e = 1.0e-10;
  return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + e)), d / (q.x + e), q.x);
}
vec3 HsvToRgb(vec3 c) {
  vec4 K = vec4(1.0, 2.0 / 3.0, 1.0 / 3.0, 3.0);
  vec3 p = abs(fract(c.xxx + K.xyz) * 6.0 - K.www);
  return c.z * mix(K.xxx, clamp(p - K.xxx, 0.0, 1.0), c.y);
}

void main() {
  vec3 color = texture(uScene, vUv).rgb;
  if (uAoOn == 1) color *= texture(uAo, vUv).r;
  if (uBloomOn == 1) color += texture(uBloom, vUv).rgb * uBloomIntensity * uBloomTint;
  if (uAdjustOn == 1) {
    color *= exp2(uExposure);
    color = max((color - 0.5) * (1.0 + uContrast / 100.0) + 0.5, 0.0);
    color *= uColorFilter;
  }
  if (uMixerOn == 1) color = max(uMixer * color, 0.0);
  if (uAdjustOn == 1) {
    if (uHueShift != 0.0) {
      vec3 hsv = RgbToHsv(max(color, 0.0));
      hsv.x = fract(hsv.x + uHueShift / 360.0);
      color = HsvToRgb(hsv);
    }
    float luma = dot(color, vec3(0.2126, 0.7152, 0.0722));
    color = max(mix(vec3(luma), color, 1.0 + uSaturation / 100.0), 0.0);
  }
  // Linear light to the display's sRGB.
  color = clamp(color, 0.0, 1.0);
  vec3 low = color * 12.92;
  vec3 high = 1.055 * pow(color, vec3(1.0 / 2.4)) - 0.055;
  outColor = vec4(mix(high, low, vec3(lessThanEqual(color, vec3(0.0031308)))), 1.0);
}
)";

}  // namespace engine::graphics::shaders
