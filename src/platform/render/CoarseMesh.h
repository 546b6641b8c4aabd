// A far model's mesh: the vertices that fall in one cell of a grid (and face the same way, and take
// the same colour source, paint or the model's own) become one, and triangles left with less than
// three corners go. A car of 12,000 triangles seen from afar keeps its shape in a tenth of them; a
// cell a few centimetres wide is then under a pixel at the distance it is drawn from.
#pragma once

#include "platform/render/PrimitiveMeshes.h"

namespace cd {

/// The mesh with its vertices merged on a grid of `cell` (in the mesh's own units).
MeshData CoarseMesh(const MeshData& mesh, float cell);

}  // namespace cd
