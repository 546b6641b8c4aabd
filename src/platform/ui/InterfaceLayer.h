// The interface drawn over the 3D view at the window's full resolution, kept in a texture of its own
// between frames. On a software rasteriser the interface's blended, textured triangles cost as much
// as a large part of the 3D view, yet most of them show the same pixels frame after frame: only the
// tiles whose triangles changed (InterfaceTiles) are drawn again into the texture, and the tiles that
// hold anything are laid over the view with one cheap copy-and-blend pass. The texture holds colours
// premultiplied by their coverage, so laying it over the view gives the picture that drawing the
// interface straight onto it would.
#pragma once

#include <string>
#include <vector>

#include <imgui.h>
#include <glm/glm.hpp>

#include "platform/render/Gl.h"
#include "platform/render/ShaderProgram.h"
#include "platform/ui/InterfaceTiles.h"

namespace cd {

class InterfaceLayer {
  public:
    InterfaceLayer() = default;
    ~InterfaceLayer();
    InterfaceLayer(const InterfaceLayer&) = delete;
    InterfaceLayer& operator=(const InterfaceLayer&) = delete;

    /// Builds the two programs; false with the driver's message in `error`.
    bool Init(std::string* error);
    /// Brings the layer up to date with the frame's draw data and lays it over the window's
    /// framebuffer (left bound). The draw calls go to FrameDrawStats().
    void Draw(const ImDrawData& draw);
    /// The textures the interface draws with changed (the font atlas was rebuilt): draw it all again.
    void Invalidate() { tiles_.Invalidate(); }

    /// Pixels drawn again into the layer by the last Draw(), to hold caching to account in tests.
    long redrawnPixels() const { return redrawnPixels_; }

  private:
    struct Range {
        PixelRect scissor;
        GLuint texture;
        size_t first;
        GLsizei count;
    };

    void Resize(glm::ivec2 framebuffer);
    /// The triangles and draws of the dirty rectangles, into indices_ and ranges_.
    void CollectTriangles(const ImDrawData& draw);
    void Redraw(const ImDrawData& draw);
    void Composite();

    InterfaceTiles tiles_;
    glm::ivec2 size_{0};
    ShaderProgram interface_, composite_;
    GLuint layerTexture_ = 0, layerFbo_ = 0;
    GLuint interfaceVao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    GLuint compositeVao_ = 0, cornerBuffer_ = 0;
    std::vector<GLuint> indices_;
    std::vector<Range> ranges_;
    std::vector<glm::vec2> corners_;
    long redrawnPixels_ = 0;
};

}  // namespace cd
