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
out vec4 vLight;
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
    vLight = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vLight;
in vec2 vUv;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
uniform int uShadowMode;
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;
uniform int uTextured;
uniform sampler2D uTexture;
uniform float uEmissive;
out vec4 fragColor;

float Shadow(float facing) {
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = uShadowTexel * (1.5 + 2.0 * (1.0 - facing));
    float z = p.z - bias;
    if (uShadowMode == 1) return texture(uShadowMap, vec3(p.xy, z));
    float sum = 0.0;
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            sum += texture(uShadowMap, vec3(p.xy + vec2(i, j) * uShadowTexel * 1.2, z));
    return sum / 9.0;
}

void main() {
    vec3 n = normalize(vNormal);
    vec4 base = vColor;
    if (uTextured == 1) {
        // Textures tile by world position (a tile every 4 m), on the plane the surface faces most.
        vec3 a = abs(n);
        vec2 uv = a.y >= max(a.x, a.z) ? vWorld.xz : (a.x >= a.z ? vWorld.zy : vWorld.xy);
        base *= texture(uTexture, uv * 0.25);
    } else if (uTextured == 2) {
        base *= texture(uTexture, vUv);
    }
    float facing = dot(n, uSunDirection);
    float lit = max(facing, 0.0);
    float shadow = (uShadowMode > 0 && lit > 0.0) ? Shadow(facing) : 1.0;
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 color = base.rgb * (ambient + uSunColor * lit * shadow);
    vec3 toEye = normalize(uEye - vWorld);
    vec3 halfway = normalize(toEye + uSunDirection);
    color += uSunColor * pow(max(dot(n, halfway), 0.0), 40.0) * 0.18 * shadow * step(0.0, facing);
    // Lamps glow at their own colour, brighter than anything the sun lights.
    color = mix(color, base.rgb * 1.6, uEmissive);
    float distance = length(vWorld - uEye);
    float fog = clamp((distance - uFogStart) / max(uFogEnd - uFogStart, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog * (2.0 - fog)), base.a);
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

// One triangle over the whole view; each pixel looks up its ray and shades the sky along it.
inline constexpr const char* kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uSunDirection;
out vec4 fragColor;
void main() {
    vec4 a = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 ray = normalize(b.xyz / b.w - a.xyz / a.w);
    float up = clamp(ray.y, 0.0, 1.0);
    vec3 color = mix(uHorizon, uZenith, pow(up, 0.6));
    float sun = max(dot(ray, uSunDirection), 0.0);
    color += vec3(1.0, 0.9, 0.7) * (pow(sun, 600.0) * 1.5 + pow(sun, 12.0) * 0.18);
    if (ray.y < 0.0) color = mix(uHorizon, uHorizon * 0.8, clamp(-ray.y * 4.0, 0.0, 1.0));
    fragColor = vec4(color, 1.0);
}
)";

}  // namespace cd::shaders
