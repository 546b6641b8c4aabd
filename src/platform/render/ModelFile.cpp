/*
 * Loads a glTF file and turns one named node's mesh into parts ready for upload. Read must succeed
 * first; NodeParts then unpacks each triangle primitive through Floats and Indices, takes colour
 * and glow from its material, and lets MergeAlike join the primitives that can share a draw. The
 * loaded model stays in memory, so further nodes are served without reading the file again.
 * Failures come back as false with a message, and leave the caller's parts untouched unless
 * merging was reached.
 */
#include "platform/render/ModelFile.h"

#include <tiny_gltf.h>
#include <algorithm>
#include <cstring>

namespace cd {

namespace {

// glTF uses GL's own numbers for the draw mode and the component type.
constexpr int kTriangles = 4;
constexpr int kFloat = 5126;

/// The accessor's elements as floats, `width` to an element; false when it is not tightly
/// readable floats of that width.
bool Floats(const tinygltf::Model& m, int index, int width, std::vector<float>* out) {
    // A missing attribute arrives as -1 and is refused here.
    if (index < 0 || static_cast<size_t>(index) >= m.accessors.size()) return false;
    const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(index)];
    if (a.componentType != kFloat || tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type)) != width)
        return false;
    if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= m.bufferViews.size()) return false;
    const tinygltf::BufferView& v = m.bufferViews[static_cast<size_t>(a.bufferView)];
    const tinygltf::Buffer& b = m.buffers[static_cast<size_t>(v.buffer)];
    // A stride of 0 means the elements lie one right after another; otherwise they may be
    // interleaved with other attributes.
    const size_t stride = v.byteStride ? v.byteStride : sizeof(float) * static_cast<size_t>(width);
    const size_t start = v.byteOffset + a.byteOffset;
    // The last element needs its own bytes but not a full stride. With start 12, stride 32, width
    // 3 and 3 elements the end is 12 + 64 + 12 = 88. The test on count keeps count - 1 from
    // wrapping around when there are none.
    if (a.count > 0 &&
        start + stride * (a.count - 1) + sizeof(float) * static_cast<size_t>(width) > b.data.size())
        return false;
    out->resize(a.count * static_cast<size_t>(width));
    // Copied as bytes, since an offset in the buffer need not be aligned for a float.
    for (size_t i = 0; i < a.count; ++i)
        std::memcpy(out->data() + i * static_cast<size_t>(width), b.data.data() + start + i * stride,
                    sizeof(float) * static_cast<size_t>(width));
    return true;
}

// Narrows 8, 16 or 32-bit indices to the 16 bits that the GPU buffers use. A primitive without an
// index accessor fails, and on a bad index `out` is left partly filled.
bool Indices(const tinygltf::Model& m, int index, size_t vertexCount, std::vector<uint16_t>* out) {
    if (index < 0 || static_cast<size_t>(index) >= m.accessors.size()) return false;
    const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(index)];
    if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= m.bufferViews.size()) return false;
    const tinygltf::BufferView& v = m.bufferViews[static_cast<size_t>(a.bufferView)];
    const tinygltf::Buffer& b = m.buffers[static_cast<size_t>(v.buffer)];
    const size_t size =
        static_cast<size_t>(tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType)));
    const size_t start = v.byteOffset + a.byteOffset;
    if (start + size * a.count > b.data.size()) return false;
    out->resize(a.count);
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = b.data.data() + start + i * size;
        uint32_t value = 0;
        if (size == 1)
            value = *p;
        else if (size == 2)
            value = static_cast<uint32_t>(p[0] | (p[1] << 8));
        else
            std::memcpy(&value, p, 4);
        // The first test keeps a draw from reading past the vertices; the second keeps the cast
        // below from silently wrapping, as 65536 would become 0.
        if (value >= vertexCount || value > 65535) return false;
        (*out)[i] = static_cast<uint16_t>(value);
    }
    return true;
}

// One primitive as read, before merging. The defaults, opaque white without glow, hold for a
// primitive that names no material.
struct Primitive {
    MeshData mesh;
    std::string material;
    glm::vec4 color{1.0f};
    float emissive = 0.0f;
};

/// The part a primitive joins: its own when it glows, shows text or is see-through; else the one
/// shared part (a new one when the shared part would outgrow 16-bit indices).
void MergeAlike(const std::vector<Primitive>& primitives, std::vector<ModelPartData>* parts) {
    parts->clear();
    // An index rather than a pointer, because adding a part can move the others in memory.
    int shared = -1;
    for (const Primitive& p : primitives) {
        const bool paint = p.material == kPaintMaterial, text = p.material == kTextMaterial;
        // Text, glow and transparency are settings of a whole part, so such primitives cannot sit
        // among opaque ones.
        const bool alone = text || p.emissive > 0.0f || p.color.a < 1.0f;
        ModelPartData* part = nullptr;
        // 65536 vertices are numbered 0 to 65535, all that 16 bits can reach: 40000 and 25536
        // still fit together. One vertex more opens a new part, which is the shared one from then
        // on; earlier ones are not filled up later.
        if (!alone && shared >= 0 &&
            (*parts)[static_cast<size_t>(shared)].mesh.vertices.size() + p.mesh.vertices.size() <= 65536) {
            part = &(*parts)[static_cast<size_t>(shared)];
        } else {
            parts->emplace_back();
            part = &parts->back();
            // White for a shared part, whose vertices bring their own colours; the paint branch
            // below replaces it.
            part->color = alone ? p.color : glm::vec4(1.0f);
            part->emissive = p.emissive;
            part->text = text;
            if (!alone) shared = static_cast<int>(parts->size()) - 1;
        }
        // Paint can join a shared part that already holds other materials, so the flag and colour
        // are set on joining, not just on creation. With several paints in one part the last
        // colour stays.
        if (paint) {
            part->paint = true;
            part->color = p.color;
        }
        // Indices count from the primitive's own first vertex, so they move up by what the part
        // already holds: index 2 joining after 100 vertices becomes 102. Taken before the vertices
        // are appended.
        const auto base = static_cast<uint16_t>(part->mesh.vertices.size());
        // Alpha tells the two kinds apart within one part: 0 for vertices coloured by the
        // instance, 1 for those with a colour of their own.
        for (MeshVertex v : p.mesh.vertices) {
            // Alone, the part's colour is the material's; shared, each vertex carries its own.
            v.color = alone || paint ? glm::vec4(0.0f) : glm::vec4(glm::vec3(p.color), 1.0f);
            part->mesh.vertices.push_back(v);
        }
        for (uint16_t i : p.mesh.indices)
            part->mesh.indices.push_back(static_cast<uint16_t>(base + i));
    }
}

}  // namespace

// Held behind a pointer so that the header need not include tinygltf.
struct ModelFile::Data {
    tinygltf::Model model;
};

ModelFile::ModelFile() : data_(std::make_unique<Data>()) {}
// Defined here because destroying the unique_ptr needs the complete Data.
ModelFile::~ModelFile() = default;

bool ModelFile::Read(const std::filesystem::path& file, std::string* error) {
    tinygltf::TinyGLTF loader;
    std::string warning;
    const std::string name = file.string();
    // Any extension other than exactly .glb is read as the JSON form.
    const bool binary = file.extension() == ".glb";
    const bool ok = binary ? loader.LoadBinaryFromFile(&data_->model, error, &warning, name)
                           : loader.LoadASCIIFromFile(&data_->model, error, &warning, name);
    // The loader can fail without a message; callers print this text, so it must not be empty.
    // Warnings are dropped.
    if (!ok && error->empty()) *error = "not a readable glTF file";
    return ok;
}

bool ModelFile::NodeParts(std::string_view node, std::vector<ModelPartData>* parts,
                          std::string* error) const {
    const tinygltf::Model& m = data_->model;
    // With several nodes of one name, the first in the file is used.
    auto it =
        std::find_if(m.nodes.begin(), m.nodes.end(), [&](const tinygltf::Node& n) { return n.name == node; });
    if (it == m.nodes.end()) {
        *error = "no node \"" + std::string(node) + "\"";
        return false;
    }
    if (it->mesh < 0 || static_cast<size_t>(it->mesh) >= m.meshes.size()) {
        *error = "node \"" + std::string(node) + "\" has no mesh";
        return false;
    }
    std::vector<Primitive> primitives;
    for (const tinygltf::Primitive& p : m.meshes[static_cast<size_t>(it->mesh)].primitives) {
        // An unset mode (-1) means triangles in glTF. Strips, fans, lines and points are passed
        // over without failing the node; if nothing else remains, the check at the end reports it.
        if (p.mode != kTriangles && p.mode != -1) continue;
        Primitive primitive;
        std::vector<float> positions, normals, uvs;
        auto attribute = [&](const char* key) {
            auto a = p.attributes.find(key);
            return a == p.attributes.end() ? -1 : a->second;
        };
        if (!Floats(m, attribute("POSITION"), 3, &positions)) {
            *error = "node \"" + std::string(node) + "\": a primitive without float positions";
            return false;
        }
        const size_t count = positions.size() / 3;
        // Normals are required, one per position, and are not computed from the triangles.
        if (!Floats(m, attribute("NORMAL"), 3, &normals) || normals.size() != positions.size()) {
            *error = "node \"" + std::string(node) + "\": a primitive without normals";
            return false;
        }
        // Texture coordinates are optional: without a usable set all are zero, so the loop below
        // can read them regardless.
        if (!Floats(m, attribute("TEXCOORD_0"), 2, &uvs) || uvs.size() != count * 2)
            uvs.assign(count * 2, 0.0f);
        primitive.mesh.vertices.resize(count);
        for (size_t i = 0; i < count; ++i) {
            primitive.mesh.vertices[i] = {{positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]},
                                          {normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]},
                                          {uvs[i * 2], uvs[i * 2 + 1]}};
        }
        // Checked against this primitive's own vertex count, which is what makes the shift in
        // MergeAlike stay within the part.
        if (!Indices(m, p.indices, count, &primitive.mesh.indices)) {
            *error =
                "node \"" + std::string(node) + "\": a primitive whose indices are missing or out of range";
            return false;
        }
        // A primitive may have no material (-1), and then keeps the defaults.
        if (p.material >= 0 && static_cast<size_t>(p.material) < m.materials.size()) {
            const tinygltf::Material& material = m.materials[static_cast<size_t>(p.material)];
            primitive.material = material.name;
            const auto& c = material.pbrMetallicRoughness.baseColorFactor;
            if (c.size() == 4) primitive.color = glm::vec4(c[0], c[1], c[2], c[3]);
            const auto& e = material.emissiveFactor;
            // Glow is one number, the strongest channel: factors 0.2, 0.5 and 0.1 give 0.5. Its
            // hue is not kept.
            if (e.size() == 3) primitive.emissive = static_cast<float>(std::max({e[0], e[1], e[2]}));
        }
        primitives.push_back(std::move(primitive));
    }
    // Called once all primitives have been read, so a bad one leaves no half-built list behind.
    MergeAlike(primitives, parts);
    if (parts->empty()) {
        *error = "node \"" + std::string(node) + "\" has no triangles";
        return false;
    }
    return true;
}

}  // namespace cd
