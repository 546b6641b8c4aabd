/*
 * Turns ImGui's triangles into one hash per screen tile and compares it with the previous frame's
 * to find what must be repainted. Update() spreads each triangle's hash over the tiles its bounds
 * touch, marks tiles as covered or dirty, and has Rectangles() merge the marks into pixel
 * rectangles. The results stay valid until the next Update(), which rebuilds them in place.
 */
#include "platform/ui/InterfaceTiles.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace cd {

namespace {

// The result depends on the order of the calls, so the same triangles drawn in another order give
// a tile another fingerprint.
uint64_t Mix(uint64_t h, uint64_t value) {
    h ^= value + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 0xbf58476d1ce4e5b9ull;
    return h ^ (h >> 31);
}

// Compares floats by their exact bits. 0.0 and -0.0 count as different, which costs at most a
// needless redraw.
uint64_t Bits(float a, float b) {
    return (static_cast<uint64_t>(std::bit_cast<uint32_t>(a)) << 32) | std::bit_cast<uint32_t>(b);
}

uint64_t VertexHash(uint64_t h, const ImDrawVert& v) {
    h = Mix(h, Bits(v.pos.x, v.pos.y));
    h = Mix(h, Bits(v.uv.x, v.uv.y));
    return Mix(h, v.col);
}

}  // namespace

PixelRect InterfaceTiles::TriangleBounds(const ImDrawData& draw, const ImDrawVert& a, const ImDrawVert& b,
                                         const ImDrawVert& c, const ImVec4& clip) {
    const ImVec2 o = draw.DisplayPos, s = draw.FramebufferScale;
    // Clips in ImGui's coordinates first, then moves and scales to pixels. With origin 0 and scale
    // 2, x from 10.2 to 20.5 becomes 20.4 to 41 and so pixels 20 to 41. A triangle at 10..20 under
    // a clip starting at 30 gives min above max, which callers treat as empty.
    const float minX = (std::max(std::min({a.pos.x, b.pos.x, c.pos.x}), clip.x) - o.x) * s.x;
    const float minY = (std::max(std::min({a.pos.y, b.pos.y, c.pos.y}), clip.y) - o.y) * s.y;
    const float maxX = (std::min(std::max({a.pos.x, b.pos.x, c.pos.x}), clip.z) - o.x) * s.x;
    const float maxY = (std::min(std::max({a.pos.y, b.pos.y, c.pos.y}), clip.w) - o.y) * s.y;
    // Whole pixels that can hold a covered pixel centre: the rectangle can only be too large.
    return {{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY))},
            {static_cast<int>(std::ceil(maxX)), static_cast<int>(std::ceil(maxY))}};
}

void InterfaceTiles::Update(const ImDrawData& draw, glm::ivec2 framebuffer) {
    if (framebuffer != framebuffer_) {
        framebuffer_ = framebuffer;
        // Rounds up so that a partial tile at the edge counts: a height of 1080 gives (1080 + 15)
        // / 16 = 68 rows, the last one 8 pixels high.
        tiles_ = (glm::max(framebuffer, glm::ivec2(0)) + (kTileSize - 1)) / kTileSize;
        const auto count = static_cast<size_t>(tiles_.x) * static_cast<size_t>(tiles_.y);
        hashes_.assign(count, 0);
        previous_.assign(count, 0);
        dirtyMarks_.assign(count, 0);
        coveredMarks_.assign(count, 0);
        dirty_.clear();
        covered_.clear();
        // There can be no more rectangles than tiles, so Rectangles() never has to grow these
        // lists.
        dirty_.reserve(count);
        covered_.reserve(count);
        invalid_ = true;
    }
    // The swap keeps last frame's hashes for the comparison and reuses the older storage for this
    // frame, which must start at zero.
    hashes_.swap(previous_);
    std::fill(hashes_.begin(), hashes_.end(), 0);
    for (int n = 0; n < draw.CmdListsCount; ++n) {
        const ImDrawList& list = *draw.CmdLists[n];
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback) continue;
            // Clip rectangle and texture seed every triangle of the command, so a change in either
            // alters all the tiles they reach.
            uint64_t state = Mix(Bits(cmd.ClipRect.x, cmd.ClipRect.y), Bits(cmd.ClipRect.z, cmd.ClipRect.w));
            state = Mix(state, static_cast<uint64_t>(reinterpret_cast<intptr_t>(cmd.GetTexID())));
            const ImDrawVert* vertices = list.VtxBuffer.Data + cmd.VtxOffset;
            const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset;
            for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
                const ImDrawVert& a = vertices[indices[i]];
                const ImDrawVert& b = vertices[indices[i + 1]];
                const ImDrawVert& c = vertices[indices[i + 2]];
                const PixelRect bounds = TriangleBounds(draw, a, b, c, cmd.ClipRect);
                if (bounds.max.x <= bounds.min.x || bounds.max.y <= bounds.min.y) continue;
                // The first tile rounds down and the end rounds up: pixels 10 to 21 give tiles 0
                // up to 2, exclusive. Clamping to the grid keeps the row writes in range, and a
                // triangle wholly outside loops zero times.
                const glm::ivec2 from = glm::max(bounds.min, glm::ivec2(0)) / kTileSize;
                const glm::ivec2 to = glm::min((bounds.max + (kTileSize - 1)) / kTileSize, tiles_);
                const uint64_t triangle = VertexHash(VertexHash(VertexHash(state, a), b), c);
                for (int y = from.y; y < to.y; ++y) {
                    uint64_t* row = hashes_.data() + static_cast<size_t>(y) * static_cast<size_t>(tiles_.x);
                    for (int x = from.x; x < to.x; ++x)
                        row[x] = Mix(row[x], triangle);
                }
            }
        }
    }
    // A tile that now holds nothing is not laid over the view, so what it held need not be cleared.
    for (size_t i = 0; i < hashes_.size(); ++i) {
        // Zero means that no triangle reached the tile. A tile filled again after being empty
        // differs from its previous zero, so it is dirty and its old pixels get cleared.
        coveredMarks_[i] = hashes_[i] != 0;
        dirtyMarks_[i] = hashes_[i] != 0 && (invalid_ || hashes_[i] != previous_[i]);
    }
    invalid_ = false;
    Rectangles(dirtyMarks_, &dirty_);
    Rectangles(coveredMarks_, &covered_);
}

void InterfaceTiles::Rectangles(const std::vector<uint8_t>& marks, std::vector<PixelRect>* out) const {
    out->clear();
    // Built in tile units; a run of a row that spans exactly a rectangle ending at the row above
    // extends it downwards.
    for (int y = 0; y < tiles_.y; ++y) {
        const uint8_t* row = marks.data() + static_cast<size_t>(y) * static_cast<size_t>(tiles_.x);
        for (int x = 0; x < tiles_.x;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < tiles_.x && row[end])
                ++end;
            // Rectangles of the current row already end at y + 1, so only those ending at the row
            // above can match. Rows 0110, 0110, 0111 give one rectangle of 2 by 2 tiles and one of
            // 3 by 1.
            auto above = std::find_if(out->begin(), out->end(), [&](const PixelRect& r) {
                return r.max.y == y && r.min.x == x && r.max.x == end;
            });
            if (above != out->end())
                above->max.y = y + 1;
            else
                out->push_back({{x, y}, {end, y + 1}});
            x = end;
        }
    }
    // Done last because the matching above needs tile units. The clip trims row 68's end from 1088
    // to 1080 pixels.
    for (PixelRect& r : *out) {
        r.min *= kTileSize;
        r.max = glm::min(r.max * kTileSize, framebuffer_);
    }
}

}  // namespace cd
