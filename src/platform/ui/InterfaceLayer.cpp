/*
 * Keeps the picture of ImGui's draw data in a texture and repaints just the rectangles that
 * changed before blending it onto the window. Init() must succeed first, with the GL context
 * current. Draw() then works in a fixed order: Resize() when the framebuffer size differs, the
 * tile update, Redraw() if something is dirty, and Composite(). CollectTriangles() fills indices_
 * and ranges_, which Redraw() uploads and draws straight after, and both passes rely on the
 * scissor, blend and texture unit state that Draw() sets around them.
 */
#include "platform/ui/InterfaceLayer.h"

#include <cstddef>

namespace cd {

namespace {

// ImGui's own vertex layout and shading: its colour times its atlas (or an image).
constexpr const char* kInterfaceVertex = R"(#version 300 es
uniform mat4 uProjection;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

constexpr const char* kInterfaceFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

// The layer is exactly the window's size: each pixel takes its own texel, unfiltered.
constexpr const char* kCompositeVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
void main() {
    gl_Position = vec4(aCorner, 0.0, 1.0);
}
)";

// gl_FragCoord counts from the bottom left, as the layer's texels do, so no flip is needed; this
// holds only while the viewport starts at 0,0 and matches the layer's size.
constexpr const char* kCompositeFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uLayer;
out vec4 fragColor;
void main() {
    fragColor = texelFetch(uLayer, ivec2(gl_FragCoord.xy), 0);
}
)";

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool Empty(const PixelRect& r) {
    return r.max.x <= r.min.x || r.max.y <= r.min.y;
}

/// A rectangle in y-down framebuffer pixels as GL's scissor box, whose y goes up.
void Scissor(const PixelRect& r, int height) {
    // With height 1080, a rectangle from (16, 32) to (48, 64) gives y = 1080 - 64 = 1016 and a 32
    // by 32 box. GL rejects a negative width or height, so callers pass rectangles that are not
    // empty.
    glScissor(r.min.x, height - r.max.y, r.max.x - r.min.x, r.max.y - r.min.y);
}

}  // namespace

// GL ignores the name 0 when deleting, so objects that were never created need no check. The
// context must still be current.
InterfaceLayer::~InterfaceLayer() {
    glDeleteFramebuffers(1, &layerFbo_);
    glDeleteTextures(1, &layerTexture_);
    const GLuint buffers[] = {vertexBuffer_, indexBuffer_, cornerBuffer_};
    glDeleteBuffers(3, buffers);
    const GLuint arrays[] = {interfaceVao_, compositeVao_};
    glDeleteVertexArrays(2, arrays);
}

bool InterfaceLayer::Init(std::string* error) {
    // A failed build returns before any buffer or vertex array is made, and the second program is
    // not tried if the first fails.
    if (!interface_.Build(kInterfaceVertex, kInterfaceFragment, error) ||
        !composite_.Build(kCompositeVertex, kCompositeFragment, error)) {
        return false;
    }
    glGenVertexArrays(1, &interfaceVao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array remembers the index buffer and the buffer behind each attribute, but not
    // the GL_ARRAY_BUFFER binding itself. Redraw() therefore binds vertexBuffer_ again before it
    // uploads.
    glBindVertexArray(interfaceVao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    constexpr auto kStride = static_cast<GLsizei>(sizeof(ImDrawVert));
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
    // GL_TRUE turns each colour byte from 0..255 into 0..1, so the shader can multiply it with the
    // texture directly.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
    glGenVertexArrays(1, &compositeVao_);
    glGenBuffers(1, &cornerBuffer_);
    glBindVertexArray(compositeVao_);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindVertexArray(0);
    // glUniform1i writes to the program in use, hence Use() before each. The value stays with the
    // program, and 0 names the unit that Draw() activates.
    interface_.Use();
    glUniform1i(interface_.Uniform("uTexture"), 0);
    composite_.Use();
    glUniform1i(composite_.Uniform("uLayer"), 0);
    glUseProgram(0);
    // Room for a busy screen's worth, so that drawing it does not touch the heap.
    indices_.reserve(size_t{1} << 16);
    ranges_.reserve(1024);
    corners_.reserve(size_t{6} * 1024);
    return true;
}

// glTexStorage2D fixes a texture's size for good, so a new size needs a new texture. Its contents
// start undefined; the tile update sees the same size change and marks all occupied tiles dirty,
// so they are cleared before they are shown.
void InterfaceLayer::Resize(glm::ivec2 framebuffer) {
    size_ = framebuffer;
    glDeleteFramebuffers(1, &layerFbo_);
    glDeleteTextures(1, &layerTexture_);
    glGenTextures(1, &layerTexture_);
    glBindTexture(GL_TEXTURE_2D, layerTexture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size_.x, size_.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &layerFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, layerFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layerTexture_, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void InterfaceLayer::Draw(const ImDrawData& draw) {
    const glm::ivec2 framebuffer(static_cast<int>(draw.DisplaySize.x * draw.FramebufferScale.x),
                                 static_cast<int>(draw.DisplaySize.y * draw.FramebufferScale.y));
    redrawnPixels_ = 0;
    // A window with no area leaves tiles and layer as they were, and a pending Invalidate() stays
    // pending.
    if (framebuffer.x <= 0 || framebuffer.y <= 0) return;
    if (framebuffer != size_) Resize(framebuffer);
    // Must come before both passes, since dirty() steers Redraw() and covered() steers
    // Composite().
    tiles_.Update(draw, framebuffer);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glActiveTexture(GL_TEXTURE0);
    if (!tiles_.dirty().empty()) Redraw(draw);
    Composite();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
}

// Walks all commands once per dirty rectangle. A triangle reaching two of them is listed twice,
// but the scissors do not overlap, so no pixel blends it twice.
void InterfaceLayer::CollectTriangles(const ImDrawData& draw) {
    // Every dirty rectangle takes the triangles that reach it, in draw order, clipped to it.
    indices_.clear();
    ranges_.clear();
    const ImVec2 origin = draw.DisplayPos, scale = draw.FramebufferScale;
    for (const PixelRect& dirty : tiles_.dirty()) {
        // Redraw() uploads the lists back to back, so indices are shifted by the vertices of the
        // lists before. If the first list has 100 vertices, index 3 of the second becomes 103
        // (with VtxOffset 0).
        size_t listBase = 0;
        for (int n = 0; n < draw.CmdListsCount; ++n) {
            const ImDrawList& list = *draw.CmdLists[n];
            for (const ImDrawCmd& cmd : list.CmdBuffer) {
                if (cmd.UserCallback) continue;
                const PixelRect clip{{static_cast<int>((cmd.ClipRect.x - origin.x) * scale.x),
                                      static_cast<int>((cmd.ClipRect.y - origin.y) * scale.y)},
                                     {static_cast<int>((cmd.ClipRect.z - origin.x) * scale.x),
                                      static_cast<int>((cmd.ClipRect.w - origin.y) * scale.y)}};
                const PixelRect scissor = Intersect(dirty, clip);
                if (Empty(scissor)) continue;
                const size_t first = indices_.size();
                const ImDrawVert* vertices = list.VtxBuffer.Data + cmd.VtxOffset;
                const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
                const auto base = static_cast<GLuint>(listBase + cmd.VtxOffset);
                for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
                    // The same bounds as in the tile update, so the choice of triangles agrees
                    // with the tiles their fingerprints went into.
                    const PixelRect bounds = InterfaceTiles::TriangleBounds(
                        draw, vertices[idx[i]], vertices[idx[i + 1]], vertices[idx[i + 2]], cmd.ClipRect);
                    if (Empty(Intersect(bounds, scissor))) continue;
                    indices_.push_back(base + idx[i]);
                    indices_.push_back(base + idx[i + 1]);
                    indices_.push_back(base + idx[i + 2]);
                }
                // Without this a command whose triangles all miss the rectangle would add a draw
                // of zero indices.
                if (indices_.size() == first) continue;
                const auto texture = static_cast<GLuint>(reinterpret_cast<intptr_t>(cmd.GetTexID()));
                const auto count = static_cast<GLsizei>(indices_.size() - first);
                // Skipped commands add no indices, so the last range ends exactly at first and can
                // simply grow: 30 indices followed by 12 with equal scissor and texture make one
                // draw of 42. Only neighbours merge, which keeps the draw order.
                if (!ranges_.empty() && ranges_.back().scissor == scissor &&
                    ranges_.back().texture == texture)
                    ranges_.back().count += count;
                else
                    ranges_.push_back({scissor, texture, first, count});
            }
            listBase += static_cast<size_t>(list.VtxBuffer.Size);
        }
    }
}

void InterfaceLayer::Redraw(const ImDrawData& draw) {
    CollectTriangles(draw);
    glBindFramebuffer(GL_FRAMEBUFFER, layerFbo_);
    glViewport(0, 0, size_.x, size_.y);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    // glClear obeys the scissor box, so the rest of the layer keeps its pixels. Without the clear,
    // translucent triangles would blend over their own earlier picture.
    for (const PixelRect& dirty : tiles_.dirty()) {
        Scissor(dirty, size_.y);
        glClear(GL_COLOR_BUFFER_BIT);
        redrawnPixels_ += static_cast<long>(dirty.max.x - dirty.min.x) * (dirty.max.y - dirty.min.y);
    }
    glBindVertexArray(interfaceVao_);
    // Fresh storage each time (glBufferData), so that no write waits for the last frame's drawing.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(draw.TotalVtxCount * sizeof(ImDrawVert)), nullptr,
                 GL_STREAM_DRAW);
    size_t offset = 0;
    for (int n = 0; n < draw.CmdListsCount; ++n) {
        const ImDrawList& list = *draw.CmdLists[n];
        const size_t bytes = static_cast<size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert);
        // Whole lists go up, even those with no dirty triangle, because the offsets in
        // CollectTriangles() count every list's vertices.
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes),
                        list.VtxBuffer.Data);
        offset += bytes;
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(GLuint)),
                 indices_.data(), GL_STREAM_DRAW);

    // Colour blended as ImGui blends it; coverage added up, so the texel holds premultiplied colour.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    interface_.Use();
    const float l = draw.DisplayPos.x, r = l + draw.DisplaySize.x;
    const float t = draw.DisplayPos.y, b = t + draw.DisplaySize.y;
    // Written column by column, as GL expects. The left edge goes to -1 and the top to +1: for a
    // display from 0 to 1920, x = 960 gives 960 * 2 / 1920 - 1 = 0.
    const glm::mat4 projection(2.0f / (r - l), 0.0f, 0.0f, 0.0f, 0.0f, 2.0f / (t - b), 0.0f, 0.0f, 0.0f, 0.0f,
                               -1.0f, 0.0f, (r + l) / (l - r), (t + b) / (b - t), 0.0f, 1.0f);
    glUniformMatrix4fv(interface_.Uniform("uProjection"), 1, GL_FALSE, &projection[0][0]);
    for (const Range& range : ranges_) {
        Scissor(range.scissor, size_.y);
        glBindTexture(GL_TEXTURE_2D, range.texture);
        // The last argument is a byte offset into the bound index buffer: a range starting at
        // index 300 starts at byte 1200.
        glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(range.first * sizeof(GLuint)));
        ++FrameDrawStats().drawCalls;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void InterfaceLayer::Composite() {
    corners_.clear();
    const glm::vec2 toClip = 2.0f / glm::vec2(size_);
    for (const PixelRect& r : tiles_.covered()) {
        // y down in pixels, y up in clip space.
        const glm::vec2 a(glm::vec2(r.min.x, size_.y - r.max.y) * toClip - 1.0f);
        const glm::vec2 b(glm::vec2(r.max.x, size_.y - r.min.y) * toClip - 1.0f);
        // Two triangles sharing the diagonal from a to b. GL gives a pixel on a shared edge to one
        // of them, so nothing is blended twice.
        for (const glm::vec2 corner : {a, glm::vec2(b.x, a.y), b, a, b, glm::vec2(a.x, b.y)})
            corners_.push_back(corner);
    }
    // Set before the early return, so the window's framebuffer ends up bound even when the
    // interface is empty. The scissor goes off because Redraw() may have left a small box behind.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size_.x, size_.y);
    glDisable(GL_SCISSOR_TEST);
    if (corners_.empty()) return;
    // The layer's colour is already multiplied by its coverage, hence GL_ONE. White at half
    // coverage is stored as 0.5 with alpha 0.5; over a view of 0.2 it gives 0.5 + 0.2 * 0.5 = 0.6,
    // the same as blending it directly.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    composite_.Use();
    glBindTexture(GL_TEXTURE_2D, layerTexture_);
    glBindVertexArray(compositeVao_);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners_.size() * sizeof(glm::vec2)),
                 corners_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
    ++FrameDrawStats().drawCalls;
}

}  // namespace cd
