// Which parts of the interface's picture changed since the last frame. The screen is cut into square
// tiles; each tile keeps a fingerprint of the triangles that reach it (their corners, colours, texture
// coordinates, texture and clip rectangle, in draw order). A tile whose fingerprint is the same as the
// last frame's shows the same pixels, so only the tiles whose fingerprint changed are drawn again, and
// only the tiles that hold anything are laid over the 3D view. Pure bookkeeping over ImGui's draw data:
// no GL here.
#pragma once

#include <cstdint>
#include <vector>

#include <imgui.h>
#include <glm/glm.hpp>

namespace cd {

/// A rectangle of framebuffer pixels, y down as in the interface's coordinates, max exclusive.
struct PixelRect {
    glm::ivec2 min{0}, max{0};
    bool operator==(const PixelRect&) const = default;
};

class InterfaceTiles {
  public:
    static constexpr int kTileSize = 16;  ///< pixels; smaller tiles lay less empty space over the view

    /// Fingerprints the frame's triangles; every tile that holds anything is dirty when the
    /// framebuffer's size changed or after Invalidate(). Allocates only when the size changes.
    void Update(const ImDrawData& draw, glm::ivec2 framebuffer);
    /// The next Update() takes every tile as changed (the textures it draws with changed).
    void Invalidate() { invalid_ = true; }

    /// Tiles that hold something whose picture changed: to be cleared and drawn again, in rectangles
    /// of whole tiles clipped to the framebuffer.
    const std::vector<PixelRect>& dirty() const { return dirty_; }
    /// Tiles that hold anything at all: the parts of the screen the interface covers.
    const std::vector<PixelRect>& covered() const { return covered_; }
    /// The clipped framebuffer pixels one triangle of `draw` can cover, as Update() sees them; empty
    /// (max <= min) when clipped away.
    static PixelRect TriangleBounds(const ImDrawData& draw, const ImDrawVert& a, const ImDrawVert& b,
                                    const ImDrawVert& c, const ImVec4& clip);

  private:
    /// Rectangles of the tiles marked in `marks` (row-major), runs of a row merged across rows.
    void Rectangles(const std::vector<uint8_t>& marks, std::vector<PixelRect>* out) const;

    glm::ivec2 framebuffer_{0}, tiles_{0};
    bool invalid_ = true;
    std::vector<uint64_t> hashes_, previous_;
    std::vector<uint8_t> dirtyMarks_, coveredMarks_;
    std::vector<PixelRect> dirty_, covered_;
};

}  // namespace cd
