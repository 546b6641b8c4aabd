// The 3D view's edge smoothing in a real GL ES context: a white half drawn over black with one
// slanted edge, smoothed onto the window. Pixels away from the edge must come through exactly (the
// pass copies flat areas and blends only what it marked as an edge), and the edge must be blended
// (a pixel between black and white on most rows it crosses). Exits 1 naming what was wrong.
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/tests/citydrive_edge_smoothing_check
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/render/FrameTarget.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/WindowPixels.h"

namespace {

constexpr int kSize = 64;
// The white part lies below the line from (0, 51.2) to (64, 0) in window pixels (y up).
constexpr float kEdgeLeft = 51.2f, kEdgeSlope = -0.8f;

// One triangle with the edge's slant, white with its brightness in alpha as the view writes it.
constexpr const char* kVertex = R"(#version 300 es
void main() {
    vec2 corners[3] = vec2[3](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(-1.0, 0.6));
    gl_Position = vec4(corners[gl_VertexID], 0.5, 1.0);
}
)";
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

int Fail(const std::string& what) {
    std::fprintf(stderr, "edge smoothing: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main() {
    using namespace cd;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail(std::string("no display: ") + SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("edge smoothing", 0, 0, kSize, kSize, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return Fail(std::string("no GL ES 3 context: ") + SDL_GetError());
    int result = 0;
    {
        FrameTarget target;
        ShaderProgram white;
        std::string error;
        if (!target.Init(&error) || !white.Build(kVertex, kFragment, &error)) return Fail(error);
        target.Begin(glm::ivec2(kSize), 1.0f, 0, true);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        GLuint vao = 0;
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        white.Use();
        glDrawArrays(GL_TRIANGLES, 0, 3);
        target.Finish();
        const RgbaImage picture = ReadWindowPixels(glm::ivec2(kSize));
        glDeleteVertexArrays(1, &vao);

        int blendedRows = 0, crossedRows = 0;
        for (int row = 0; row < kSize && result == 0; ++row) {
            const float y = static_cast<float>(row) + 0.5f;  // window pixels, y up
            const int pngRow = kSize - 1 - row;
            bool blended = false;
            if (static_cast<float>(row) < kEdgeLeft) ++crossedRows;  // the row reaches below the edge
            for (int x = 0; x < kSize; ++x) {
                const unsigned char* p =
                    &picture.pixels[(static_cast<size_t>(pngRow) * kSize + static_cast<size_t>(x)) * 4];
                const float edgeY = kEdgeLeft + kEdgeSlope * (static_cast<float>(x) + 0.5f);
                const float distance = std::abs(y - edgeY) / std::sqrt(1.0f + kEdgeSlope * kEdgeSlope);
                const unsigned char expected = y < edgeY ? 255 : 0;
                const bool between = p[0] != 0 && p[0] != 255;
                if (distance > 2.5f && (p[0] != expected || p[1] != expected || p[2] != expected)) {
                    result = Fail("the flat pixel (" + std::to_string(x) + ", " + std::to_string(row) +
                                  ") changed to " + std::to_string(p[0]));
                    break;
                }
                blended = blended || between;
            }
            if (blended) ++blendedRows;
        }
        if (result == 0 && blendedRows * 2 < crossedRows)
            result = Fail("the edge is blended on " + std::to_string(blendedRows) + " of the " +
                          std::to_string(crossedRows) + " rows it crosses");
        if (result == 0)
            std::printf("edge smoothing: flat pixels kept, the edge blended on %d of %d rows\n", blendedRows,
                        crossedRows);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return result;
}
