/*
 * Loads model meshes on first request and keeps them, along with a small cache of plate textures.
 * Find leads through a slot per id to Load, which reads the file once, uploads each part and,
 * where it pays, a coarser copy. Geometry numbers are positions in geometry_ plus the first
 * number, and emissive_ runs parallel to it, so the two must grow together. Failures are
 * remembered as well as successes, which keeps a bad model from being read and reported on every
 * frame.
 */
#include "platform/render/ModelShelf.h"

#include <algorithm>

#include "engine/ModelMeshes.h"
#include "platform/render/CoarseMesh.h"
#include "platform/render/LevelOfDetail.h"
#include "platform/render/ModelFile.h"
#include "platform/render/TextureCache.h"

namespace cd {

namespace {

constexpr size_t kPlateTextures = 24;  ///< distinct plate texts kept at once
/// Far parts merge their vertices on a grid of this many of the mesh's units (metres for the cars).
constexpr float kFarCell = 0.1f;
/// Parts with fewer triangles than this, or that the grid does not make at least a third smaller,
/// are drawn whole at any distance.
constexpr size_t kFewTriangles = 200;
constexpr float kWorthKeeping = 0.67f;

}  // namespace

ModelShelf::ModelShelf(std::filesystem::path folder, int firstGeometry,
                       std::function<void(std::string_view)> report)
    : folder_(std::move(folder)), firstGeometry_(firstGeometry), report_(std::move(report)) {}

// Deletes GL objects, so the context must still be current.
ModelShelf::~ModelShelf() {
    for (MeshBuffers& g : geometry_)
        ReleaseMesh(g);
    for (Plate& p : plates_)
        glDeleteTextures(1, &p.texture);
}

// The pointer lies inside slots_, so it holds only until a later call makes that vector grow.
const ModelMesh* ModelShelf::Find(int id) {
    if (id < 0) return nullptr;
    // More models may have been named since the last call, so the count is asked again; an id
    // still beyond it is unknown.
    if (static_cast<size_t>(id) >= slots_.size()) slots_.resize(static_cast<size_t>(ModelMeshCount()));
    if (static_cast<size_t>(id) >= slots_.size()) return nullptr;
    Slot& slot = slots_[static_cast<size_t>(id)];
    if (!slot.tried) Load(id, slot);
    return slot.drawable ? &slot.mesh : nullptr;
}

void ModelShelf::Load(int id, Slot& slot) {
    // Set before any work, so each early return below counts as a final answer.
    slot.tried = true;
    const ModelMeshName name = ModelMeshNameOf(id);
    const std::string what = "model \"" + name.model + "\" node \"" + name.node + "\"";
    auto file =
        std::find_if(files_.begin(), files_.end(), [&](const auto& f) { return f.first == name.model; });
    if (file == files_.end()) {
        auto read = std::make_unique<ModelFile>();
        std::string error;
        if (!read->Read(folder_ / (name.model + ".glb"), &error)) {
            report_("model \"" + name.model + "\" is not drawn: " + error);
            read.reset();
        }
        // A failed read is stored too, as null: other nodes of the same model then stop quietly
        // below, without another read or report.
        files_.emplace_back(name.model, std::move(read));
        file = files_.end() - 1;
    }
    if (!file->second) return;
    std::vector<ModelPartData> parts;
    std::string error;
    if (!file->second->NodeParts(name.node, &parts, &error)) {
        report_(what + " is not drawn: " + error);
        return;
    }
    // Starts inside out, so the first vertex sets both corners.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const ModelPartData& part : parts) {
        for (const MeshVertex& v : part.mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
    }
    // The sphere goes around the bounding box, not tightly around the vertices: a box of 2 by 3 by
    // 6 has a diagonal of 7 and gives radius 3.5.
    slot.mesh.centre = (lo + hi) * 0.5f;
    slot.mesh.radius = glm::length(hi - lo) * 0.5f;
    for (const ModelPartData& part : parts) {
        // Taken before the push, when the end is the number the new geometry will get. If numbers
        // start at 20 and 3 are held, this part is 23 and its coarse copy, if kept, 24.
        const int number = geometryEnd();
        geometry_.push_back(UploadMesh(part.mesh, instanceBuffer_));
        emissive_.push_back(part.emissive);
        int far = -1;
        if (!part.text && part.mesh.indices.size() >= kFewTriangles * 3) {
            const MeshData coarse = CoarseMesh(part.mesh, kFarCell);
            // A part of 900 indices keeps its coarse copy only below about 603; otherwise the copy
            // is discarded before upload and `far` stays -1.
            if (static_cast<float>(coarse.indices.size()) <
                kWorthKeeping * static_cast<float>(part.mesh.indices.size())) {
                far = geometryEnd();
                geometry_.push_back(UploadMesh(coarse, instanceBuffer_));
                emissive_.push_back(part.emissive);
            }
        }
        // The switch distance is 0.1 * 935 = 93.5 units, and means nothing while `far` is -1.
        slot.mesh.parts.push_back({number, part.color, part.paint, part.text, far, FarFrom(kFarCell)});
    }
    slot.drawable = true;
}

GLuint ModelShelf::PlateTexture(const std::string& text) {
    for (Plate& p : plates_) {
        if (p.text == text) {
            p.lastUse = ++uses_;
            return p.texture;
        }
    }
    if (!fontTried_) {
        // Set whether or not loading works, so a missing font is looked for and reported once.
        fontTried_ = true;
        if (!font_.Load()) report_(std::string("plates are drawn blank: no font at ") + PlateFont::kFontFile);
    }
    // Makes room before adding, so no more than 24 are held. The texture is deleted by hand
    // because Plate does not own it. A name handed out earlier for that text is then dead, so
    // callers should ask again instead of keeping it.
    if (plates_.size() >= kPlateTextures) {
        auto oldest = std::min_element(plates_.begin(), plates_.end(),
                                       [](const Plate& a, const Plate& b) { return a.lastUse < b.lastUse; });
        glDeleteTextures(1, &oldest->texture);
        plates_.erase(oldest);
    }
    RgbaImage image;
    font_.Draw(text, &image);
    // The use counter orders plates by last request; a new plate gets the highest value and is
    // thus the last to go.
    plates_.push_back({text, UploadTexture(image, GL_CLAMP_TO_EDGE), ++uses_});
    return plates_.back().texture;
}

}  // namespace cd
