// A mesh on the GPU, set up for instanced drawing: per vertex the position, normal, uv and own
// colour (locations 0 to 2, and 8) from its own buffer, per instance the model matrix and colour
// (3 to 7) from the shared instance buffer. The primitive shapes and the meshes of model files are both kept
// this way.
#pragma once

#include <cstddef>

#include "platform/render/Gl.h"
#include "platform/render/PrimitiveMeshes.h"

namespace cd {

struct MeshBuffers {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
};

/// Uploads the mesh once; its vertex array reads instances from `instanceBuffer`.
MeshBuffers UploadMesh(const MeshData& data, GLuint instanceBuffer);
void ReleaseMesh(MeshBuffers& buffers);
/// Points the bound vertex array's instance attributes at the instance buffer from `firstInstance` on.
void SetInstanceAttributes(size_t firstInstance);

}  // namespace cd
