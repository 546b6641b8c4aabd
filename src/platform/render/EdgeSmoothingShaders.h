// The GLSL ES 3.00 program that smooths the 3D view's edges after it is drawn (fast approximate
// anti-aliasing): each pixel is blended along the edge its neighbours' brightness shows. On a CPU
// rasteriser it costs one pass over the window's pixels, far less than shading every pixel twice or
// four times as multisampling does, and it stays right on a phone's GPU.
#pragma once

namespace cd::shaders {

inline constexpr const char* kEdgeSmoothingVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kEdgeSmoothingFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uView;
uniform vec2 uTexel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    vec3 m = texture(uView, vUv).rgb;
    vec3 nw = texture(uView, vUv + vec2(-1.0, -1.0) * uTexel).rgb;
    vec3 ne = texture(uView, vUv + vec2(1.0, -1.0) * uTexel).rgb;
    vec3 sw = texture(uView, vUv + vec2(-1.0, 1.0) * uTexel).rgb;
    vec3 se = texture(uView, vUv + vec2(1.0, 1.0) * uTexel).rgb;
    float lm = Luma(m), lnw = Luma(nw), lne = Luma(ne), lsw = Luma(sw), lse = Luma(se);
    float lowest = min(lm, min(min(lnw, lne), min(lsw, lse)));
    float highest = max(lm, max(max(lnw, lne), max(lsw, lse)));
    // Flat areas (most of the picture) keep their pixel as it is.
    if (highest - lowest < max(0.0312, highest * 0.125)) {
        fragColor = vec4(m, 1.0);
        return;
    }
    vec2 along = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
    float reduce = max((lnw + lne + lsw + lse) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + reduce);
    along = clamp(along * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 near = 0.5 * (texture(uView, vUv + along * (1.0 / 3.0 - 0.5)).rgb +
                       texture(uView, vUv + along * (2.0 / 3.0 - 0.5)).rgb);
    vec3 far = near * 0.5 + 0.25 * (texture(uView, vUv - along * 0.5).rgb + texture(uView, vUv + along * 0.5).rgb);
    float lfar = Luma(far);
    fragColor = vec4((lfar < lowest || lfar > highest) ? near : far, 1.0);
}
)";

}  // namespace cd::shaders
