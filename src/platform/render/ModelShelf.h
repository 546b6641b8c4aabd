// The meshes of model files, on the GPU: each (model, node) that a scene names is read from
// <folder>/<model>.glb the first time it is drawn, uploaded once and kept for the life of the
// renderer, so every car of a kind and every scene shares it. Each primitive of the mesh is one
// geometry (one draw call for all its instances), with a coarser one for far instances where that
// saves triangles, drawn only from where the difference is under a pixel. Text surfaces get a plate texture
// per distinct text, made when the text first shows and reused after. A model that cannot be read is reported
// once and not drawn.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/MeshBuffers.h"
#include "platform/render/PlateImage.h"

namespace cd {

class ModelFile;

struct ModelPart {
    int geometry;     ///< the geometry's number among all the renderer's (after the primitive shapes)
    glm::vec4 color;  ///< the model's own colour
    bool paint;       ///< takes the scene object's material instead
    bool text;        ///< shows a text surface's text
    int farGeometry;  ///< the same part coarser, drawn from `farFrom` (in the mesh's units) on; or -1
    float farFrom;
};

struct ModelMesh {
    std::vector<ModelPart> parts;
    glm::vec3 centre{0.0f};  ///< of the bounding sphere, in the mesh's own frame
    float radius = 0.0f;
};

class ModelShelf {
  public:
    /// `firstGeometry`: the number the first model geometry gets (the count of primitive shapes).
    ModelShelf(std::filesystem::path folder, int firstGeometry, std::function<void(std::string_view)> report);
    ~ModelShelf();
    ModelShelf(const ModelShelf&) = delete;
    ModelShelf& operator=(const ModelShelf&) = delete;

    /// Where vertex arrays read instances from; set before the first Find.
    void SetInstanceBuffer(GLuint buffer) { instanceBuffer_ = buffer; }
    /// The mesh of a model-mesh number (engine/ModelMeshes.h), loading it on first use; null when it
    /// cannot be drawn.
    const ModelMesh* Find(int id);
    /// The plate texture showing `text`; the least recently asked for goes when too many are kept.
    GLuint PlateTexture(const std::string& text);

    int geometryEnd() const { return firstGeometry_ + static_cast<int>(geometry_.size()); }
    const MeshBuffers& geometry(int number) const {
        return geometry_[static_cast<size_t>(number - firstGeometry_)];
    }
    float emissive(int number) const { return emissive_[static_cast<size_t>(number - firstGeometry_)]; }

  private:
    struct Slot {
        bool tried = false;
        bool drawable = false;
        ModelMesh mesh;
    };
    struct Plate {
        std::string text;
        GLuint texture = 0;
        unsigned lastUse = 0;
    };
    void Load(int id, Slot& slot);

    std::filesystem::path folder_;
    int firstGeometry_;
    std::function<void(std::string_view)> report_;
    GLuint instanceBuffer_ = 0;
    std::vector<Slot> slots_;
    std::vector<std::pair<std::string, std::unique_ptr<ModelFile>>> files_;
    std::vector<MeshBuffers> geometry_;
    std::vector<float> emissive_;
    std::vector<Plate> plates_;
    PlateFont font_;
    bool fontTried_ = false;
    unsigned uses_ = 0;
};

}  // namespace cd
