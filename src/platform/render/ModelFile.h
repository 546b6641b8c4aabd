// Reading the meshes of a glTF 2.0 model file (.glb or .gltf) with tinygltf: the mesh of one named
// node, as the few parts that draw alike, with the colours and glow of its materials. The node's own
// transform is not applied: the scene object that names the node places it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/PrimitiveMeshes.h"

namespace cd {

/// The material name whose parts take the scene object's material (the paint of a car body).
inline constexpr std::string_view kPaintMaterial = "Boya";
/// The material name whose parts show a text surface's text (a number plate).
inline constexpr std::string_view kTextMaterial = "Plaka";

/// What of a node's mesh draws alike: the primitives of its opaque materials that neither glow nor
/// show text become one part (each vertex keeps its material's colour, the paint's vertices take the
/// object's), so a car body is one draw call; glowing, see-through and text parts stay apart.
struct ModelPartData {
    MeshData mesh;
    glm::vec4 color{1.0f};  ///< the instance's colour: the paint's own where there is paint
    float emissive = 0.0f;  ///< 0 lit by the sun, 1 glowing at its own colour
    bool paint = false;     ///< some vertices take the object's material
    bool text = false;      ///< the part shows a text surface's text
};

class ModelFile {
  public:
    /// Reads and checks the whole file; false with a message naming what is wrong.
    bool Read(const std::filesystem::path& file, std::string* error);
    /// The parts of the node's mesh; false when there is no such node or its mesh cannot be drawn.
    bool NodeParts(std::string_view node, std::vector<ModelPartData>* parts, std::string* error) const;
    ModelFile();
    ~ModelFile();

  private:
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace cd
