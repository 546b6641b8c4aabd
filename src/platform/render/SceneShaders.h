// The GLSL ES 3.00 programs of the 3D view: lit instanced meshes, their shadow depth, and the sky.
#pragma once

namespace cd::shaders {

// What both mesh programs read: per vertex the position, normal and uv (locations 0 to 2) and its
// own colour (8, alpha 0 where the instance's colour shows), per instance the model matrix (3 to 6)
// and the colour (7). The vertex shaders below follow it.
inline constexpr const char* kMeshInputs = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aVertexColor;
)";

inline constexpr const char* kMeshVertex = R"(
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vLight;
out vec2 vUv;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Normals go through the inverse transpose; for rotation times scale that is the model matrix
    // with each axis divided by its squared length.
    vec3 axes = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz), dot(model[2].xyz, model[2].xyz));
    vNormal = mat3(model) * (aNormal / axes);
    vWorld = world.xyz;
    vColor = vec4(mix(aColor.rgb, aVertexColor.rgb, aVertexColor.a), aColor.a);
    vUv = aUv;
    // The sun's projection is orthographic, so the shadow map's coordinates are linear across a
    // triangle and need no division per pixel.
    vLight = (uLightViewProjection * world).xyz * 0.5 + 0.5;
    gl_Position = uViewProjection * world;
}
)";

// The lit mesh program comes in variants, chosen by what a draw needs, so that no pixel pays for a
// shadow filter or a texture it does not use: a CPU rasteriser runs both sides of a branch for every
// pixel. Its source follows the version line and two definitions: SHADOW_TAPS (0 none, 1 one filtered
// tap, 9 a soft 3x3) and TEXTURE_MODE (0 none, 1 a texture file tiled by world position, 2 a text
// surface's texture on the mesh's uvs). The alpha it writes is the pixel's brightness, which the
// edge-smoothing pass reads in one channel, except where a see-through surface blends by it.
inline constexpr const char* kMeshFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFogRamp;  // fog = distance * x + y, before clamping
uniform float uEmissive;
out vec4 fragColor;

#if SHADOW_TAPS > 0
in vec3 vLight;
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;
float Shadow(float facing) {
    float z = vLight.z - uShadowTexel * (1.5 + 2.0 * (1.0 - facing));
#if SHADOW_TAPS == 1
    float shade = texture(uShadowMap, vec3(vLight.xy, z));
#else
    float shade = 0.0;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            shade += texture(uShadowMap, vec3(vLight.xy + vec2(i, j) * uShadowTexel * 1.2, z));
    shade *= 1.0 / 9.0;
#endif
    // Outside the map's box nothing is known to shade.
    bool inside = all(greaterThan(vLight.xy, vec2(0.0))) && all(lessThan(vLight, vec3(1.0)));
    return inside ? shade : 1.0;
}
#endif

#if TEXTURE_MODE == 1
uniform sampler2D uTexture;
#elif TEXTURE_MODE == 2
in vec2 vUv;
uniform sampler2D uTexture;
#endif

void main() {
    vec3 n = normalize(vNormal);
    vec4 base = vColor;
#if TEXTURE_MODE == 1
    // Textures tile by world position (a tile every 4 m), on the plane the surface faces most.
    vec3 a = abs(n);
    vec2 uv = a.y >= max(a.x, a.z) ? vWorld.xz : (a.x >= a.z ? vWorld.zy : vWorld.xy);
    base *= texture(uTexture, uv * 0.25);
#elif TEXTURE_MODE == 2
    base *= texture(uTexture, vUv);
#endif
    float facing = dot(n, uSunDirection);
    float lit = max(facing, 0.0);
#if SHADOW_TAPS > 0
    float shade = Shadow(facing);
    float shadow = facing > 0.0 ? shade : 1.0;
#else
    float shadow = 1.0;
#endif
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 color = base.rgb * (ambient + uSunColor * lit * shadow);
    vec3 eyeward = uEye - vWorld;
    float inverseDistance = inversesqrt(dot(eyeward, eyeward));
    vec3 halfway = normalize(eyeward * inverseDistance + uSunDirection);
    // The highlight's power of 40 by squaring: pow() is a slow polynomial on a CPU rasteriser.
    float s = max(dot(n, halfway), 0.0);
    float s2 = s * s;
    float s8 = s2 * s2;
    s8 *= s8;
    float s32 = s8 * s8;
    s32 *= s32;
    color += uSunColor * (s32 * s8 * 0.18 * shadow * step(0.0, facing));
    // Lamps glow at their own colour, brighter than anything the sun lights.
    color = mix(color, base.rgb * 1.6, uEmissive);
    float fog = clamp(dot(eyeward, eyeward) * inverseDistance * uFogRamp.x + uFogRamp.y, 0.0, 1.0);
    color = mix(color, uFogColor, fog * (2.0 - fog));
    fragColor = vec4(color, base.a < 0.999 ? base.a : dot(color, vec3(0.299, 0.587, 0.114)));
}
)";

inline constexpr const char* kDepthVertex = R"(
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0); }
)";

inline constexpr const char* kDepthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// One triangle over the whole view; each pixel shades the sky along its ray. The ray toward the far
// plane is linear across the view (its point's w is the same for every pixel), so the corners' rays
// are worked out once and interpolated.
inline constexpr const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 a = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vec4 b = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vRay = b.xyz / b.w - a.xyz / a.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Its alpha is the brightness, as the lit meshes write it, for the edge-smoothing pass.
inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vRay;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uSunDirection;
out vec4 fragColor;
void main() {
    vec3 ray = normalize(vRay);
    float up = clamp(ray.y, 0.0, 1.0);
    vec3 color = mix(uHorizon, uZenith, pow(up, 0.6));
    // The sun's disc (a power of 600) and its glow (12) by squaring rather than two more pow().
    float s = max(dot(ray, uSunDirection), 0.0);
    float s4 = s * s;
    s4 *= s4;
    float s8 = s4 * s4;
    float s16 = s8 * s8;
    float s64 = s16 * s16;
    s64 *= s64;
    float s512 = s64 * s64;
    s512 *= s512;
    s512 *= s512;
    color += vec3(1.0, 0.9, 0.7) * (s512 * s64 * s16 * s8 * 1.5 + s8 * s4 * 0.18);
    color = ray.y < 0.0 ? mix(uHorizon, uHorizon * 0.8, clamp(-ray.y * 4.0, 0.0, 1.0)) : color;
    fragColor = vec4(color, dot(color, vec3(0.299, 0.587, 0.114)));
}
)";

}  // namespace cd::shaders
