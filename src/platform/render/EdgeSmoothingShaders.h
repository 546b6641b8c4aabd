// The GLSL ES 3.00 programs that smooth the 3D view's edges after it is drawn (fast approximate
// anti-aliasing): each pixel on an edge is blended along the edge its neighbours' brightness shows.
// On a CPU rasteriser that costs far less than shading every pixel twice or four times as
// multisampling does, and it stays right on a phone's GPU.
//
// It takes two passes over the window. The first copies the view and marks in the window's depth
// which pixels lie on an edge (0) and which in a flat area (1, most of the picture); the second is
// drawn at a depth between them and blends only the edges' pixels. A CPU rasteriser runs both sides
// of a branch for every pixel, but it skips whole blocks that fail the depth test before shading, so
// flat areas pay for the copy and the look around, not for the blend.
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

// The view's alpha holds each pixel's brightness (the mesh and sky programs write it), so the
// neighbours are read in one channel, texel by texel. uViewPoint and uView are the same texture
// through a point and a linear sampler: the point one reads whole texels (and the pixel itself when
// the view has the window's size), the linear one blends along the edge. The source follows the
// version line and `#define FIND_EDGES` 1 for the first pass, 0 for the second.
inline constexpr const char* kEdgeSmoothingFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D uViewPoint;
uniform sampler2D uView;
uniform vec2 uTexel;
uniform ivec2 uLast;  // the view's last texel
out vec4 fragColor;
void main() {
    ivec2 at = ivec2(vUv / uTexel);
    ivec2 low = max(at - 1, ivec2(0));
    ivec2 high = min(at + 1, uLast);
    float lnw = texelFetch(uViewPoint, low, 0).a;
    float lne = texelFetch(uViewPoint, ivec2(high.x, low.y), 0).a;
    float lsw = texelFetch(uViewPoint, ivec2(low.x, high.y), 0).a;
    float lse = texelFetch(uViewPoint, high, 0).a;
#if FIND_EDGES
    vec4 m = texture(uViewPoint, vUv);
    float lowest = min(m.a, min(min(lnw, lne), min(lsw, lse)));
    float highest = max(m.a, max(max(lnw, lne), max(lsw, lse)));
    fragColor = vec4(m.rgb, 1.0);
    gl_FragDepth = highest - lowest < max(0.0312, highest * 0.125) ? 1.0 : 0.0;
#else
    float lm = texture(uViewPoint, vUv).a;
    float lowest = min(lm, min(min(lnw, lne), min(lsw, lse)));
    float highest = max(lm, max(max(lnw, lne), max(lsw, lse)));
    vec2 along = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
    float reduce = max((lnw + lne + lsw + lse) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + reduce);
    along = clamp(along * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec4 near = 0.5 * (texture(uView, vUv + along * (1.0 / 3.0 - 0.5)) +
                       texture(uView, vUv + along * (2.0 / 3.0 - 0.5)));
    vec4 far = near * 0.5 + 0.25 * (texture(uView, vUv - along * 0.5) + texture(uView, vUv + along * 0.5));
    fragColor = vec4((far.a < lowest || far.a > highest) ? near.rgb : far.rgb, 1.0);
#endif
}
)";

}  // namespace cd::shaders
