// The interface's tiles: a tile is drawn again exactly when what reaches it changed, so a cached
// interface never shows a stale label, and one that did not change costs nothing to keep.
#include "platform/ui/InterfaceTiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace cd::test {
namespace {

using Painting = std::function<void(ImDrawList&)>;

// Neither side is a round size, so the last column and row of tiles end at the screen's edge and
// not at a tile's.
constexpr glm::ivec2 kScreen{630, 350};  // not whole tiles: the last ones are cut

// The rectangles are half-open: `min` belongs to them and `max` does not, so a pixel on the border
// of two neighbours counts for one of them alone. An empty list holds no pixel.
bool Inside(const std::vector<PixelRect>& rects, glm::ivec2 p) {
    for (const PixelRect& r : rects) {
        if (p.x >= r.min.x && p.y >= r.min.y && p.x < r.max.x && p.y < r.max.y) return true;
    }
    return false;
}

class InterfaceTilesTest : public ::testing::Test {
  protected:
    // ImGui works on a current context and needs a built font atlas before `NewFrame`, so both are
    // made here, without a window or a renderer.
    void SetUp() override {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // Without a file name ImGui neither reads nor writes its settings file, so no run leaves
        // state for the next.
        io.IniFilename = nullptr;
        io.Fonts->AddFontDefault();
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // Asked for its effect: fetching the pixels builds the atlas. The pixels themselves are
        // not used, since nothing uploads them.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    void TearDown() override { ImGui::DestroyContext(); }

    /// One interface frame on a screen of `size`: a clock that never changes, and what `paint` paints;
    /// handed to the tiles.
    void Frame(const Painting& paint, glm::ivec2 size = kScreen) {
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(static_cast<float>(size.x), static_cast<float>(size.y));
        // ImGui needs a time step above zero once the first frame is past.
        io.DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        // The background list takes primitives without a window, so no window's own drawing gets
        // among what the test paints.
        ImDrawList& list = *ImGui::GetBackgroundDrawList();
        list.AddText(ImVec2(500, 300), IM_COL32(255, 255, 255, 255), "1:20");
        paint(list);
        // The draw data is valid only after `Render` and until the next `NewFrame`, so the tiles
        // must read it here.
        ImGui::Render();
        tiles.Update(*ImGui::GetDrawData(), size);
    }

    // Kept from frame to frame within a test: each `Frame` is compared with the one before it, so
    // a test needs two frames to see a change.
    InterfaceTiles tiles;
};

// The lambda copies the pointer and not the characters, so `text` must outlive the painting; the
// callers pass string literals.
Painting Label(const char* text, ImVec2 at = ImVec2(100, 100), ImU32 color = IM_COL32(255, 255, 255, 255)) {
    return [=](ImDrawList& list) { list.AddText(at, color, text); };
}

TEST_F(InterfaceTilesTest, ATileIsDrawnAgainExactlyWhenWhatReachesItChanged) {
    struct Case {
        const char* what;
        Painting before, after;
        glm::ivec2 changedAt;  ///< a pixel of what changed; nowhere when nothing did
    };
    // Two values that only have to differ. Nothing renders the lists, so the textures need not
    // exist.
    const ImTextureID one = reinterpret_cast<ImTextureID>(intptr_t{7});
    const ImTextureID other = reinterpret_cast<ImTextureID>(intptr_t{8});
    const Case cases[] = {
        {"nothing", Label("25 km/h"), Label("25 km/h"), {-1, -1}},
        {"a label's text", Label("25 km/h"), Label("26 km/h"), {102, 104}},
        {"a label's colour",
         Label("25 km/h"),
         Label("25 km/h", ImVec2(100, 100), IM_COL32(255, 0, 0, 255)),
         {102, 104}},
        {"a label's place", Label("25 km/h"), Label("25 km/h", ImVec2(300, 100)), {302, 104}},
        {"an image's texture",
         [&](ImDrawList& l) { l.AddImage(one, ImVec2(40, 200), ImVec2(90, 250)); },
         [&](ImDrawList& l) { l.AddImage(other, ImVec2(40, 200), ImVec2(90, 250)); },
         {60, 220}},
        {"a clip rectangle",
         [](ImDrawList& l) {
             // Both paintings add the same rectangle, x from 150 to 250; only the clip differs.
             // Cut at x = 200, it does not reach pixel (220, 170), which is therefore painted in
             // the second frame alone.
             l.PushClipRect(ImVec2(0, 0), ImVec2(200, 360));
             l.AddRectFilled(ImVec2(150, 150), ImVec2(250, 190), IM_COL32(40, 40, 40, 200));
             l.PopClipRect();
         },
         [](ImDrawList& l) {
             l.AddRectFilled(ImVec2(150, 150), ImVec2(250, 190), IM_COL32(40, 40, 40, 200));
         },
         {220, 170}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a full redraw, whatever the case before it left in the tiles.
        tiles.Invalidate();
        Frame(c.before);
        Frame(c.after);
        // A negative x marks the case in which nothing changes and no tile may be dirty.
        const bool changed = c.changedAt.x >= 0;
        EXPECT_EQ(tiles.dirty().empty(), !changed);
        if (changed) {
            EXPECT_TRUE(Inside(tiles.dirty(), c.changedAt));
        }
        // The clock, far from every change, is never drawn again.
        EXPECT_TRUE(Inside(tiles.covered(), {505, 305}));
        EXPECT_FALSE(Inside(tiles.dirty(), {505, 305}));
        // What is drawn again must also be laid over the view. `max` is exclusive, so the last
        // pixel inside is `max - 1`.
        for (const PixelRect& r : tiles.dirty()) {
            EXPECT_TRUE(Inside(tiles.covered(), r.min));
            EXPECT_TRUE(Inside(tiles.covered(), r.max - 1));
        }
    }
}

// The tiles a label leaves hold nothing any more: they drop out of `covered()` and are not listed
// as dirty either. Only the tiles at the new place are drawn.
TEST_F(InterfaceTilesTest, WhatMovedAwayIsNoLongerLaidOverTheView) {
    Frame(Label("25 km/h"));
    EXPECT_TRUE(Inside(tiles.covered(), {102, 104}));
    Frame(Label("25 km/h", ImVec2(300, 200)));
    EXPECT_FALSE(Inside(tiles.covered(), {102, 104}));
    EXPECT_FALSE(Inside(tiles.dirty(), {102, 104}));
    EXPECT_TRUE(Inside(tiles.dirty(), {302, 204}));
}

// The second, equal frame proves that nothing is pending, so the full redraw after it can come
// only from `Invalidate`. The new size is then tried without that call.
TEST_F(InterfaceTilesTest, ANewSizeOrNewTexturesDrawEverythingAgain) {
    Frame(Label("25 km/h"));
    Frame(Label("25 km/h"));
    ASSERT_TRUE(tiles.dirty().empty());
    tiles.Invalidate();
    Frame(Label("25 km/h"));
    EXPECT_EQ(tiles.dirty(), tiles.covered());
    Frame(Label("25 km/h"), {800, 450});
    // Two empty lists would be equal too, so the comparison below needs this check to mean
    // anything.
    EXPECT_FALSE(tiles.covered().empty());
    EXPECT_EQ(tiles.dirty(), tiles.covered());
}

TEST_F(InterfaceTilesTest, TilesJoinIntoRectanglesHeldInsideTheScreen) {
    constexpr int t = InterfaceTiles::kTileSize;
    Frame([](ImDrawList& l) {
        // Two tiles high and four wide; and a bar running off the right edge.
        l.AddRectFilled(ImVec2(10, 10), ImVec2(4 * t - 10, 2 * t - 10), IM_COL32(0, 0, 0, 128));
        // The bar runs from x = 610 to 680 on a screen 630 wide, so its last 50 pixels fall
        // outside.
        l.AddRectFilled(ImVec2(kScreen.x - 20, 5 * t + 4), ImVec2(kScreen.x + 50, 5 * t + 8),
                        IM_COL32(0, 0, 0, 128));
    });
    // Edges widen to whole tiles: 10 goes down to 0 and 4t - 10 up to 4t. The integer division
    // takes the bar's left edge, 610, down to the start of its tile, while its right edge stops at
    // the screen's 630.
    const PixelRect expected[] = {{{0, 0}, {4 * t, 2 * t}},
                                  {{(kScreen.x - 20) / t * t, 5 * t}, {kScreen.x, 6 * t}}};
    // Counted and not compared as a whole list, because the clock has tiles of its own. Exactly
    // one match means that the tiles were joined and not repeated.
    for (const PixelRect& r : expected) {
        EXPECT_EQ(std::count(tiles.covered().begin(), tiles.covered().end(), r), 1);
        EXPECT_EQ(std::count(tiles.dirty().begin(), tiles.dirty().end(), r), 1);
    }
    // This is the first frame, so all that is covered is also new.
    EXPECT_EQ(tiles.dirty(), tiles.covered());
}

}  // namespace
}  // namespace cd::test
