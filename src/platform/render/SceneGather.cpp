#include "platform/render/SceneGather.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/TransformMath.h"

namespace cd {

namespace {

const glm::vec4 kUnsetColor(0.8f, 0.8f, 0.8f, 1.0f);

/// A zero size along an axis would flatten the normals with the mesh; a plane has no thickness to
/// keep anyway, and other shapes keep a hair of one.
glm::vec3 DrawnSize(const MeshPart& mesh) {
    glm::vec3 s = glm::max(mesh.size, glm::vec3(0.001f));
    if (mesh.shape == MeshShape::Plane) s.y = 1.0f;
    return s;
}

}  // namespace

void SceneGather::Collect(const Scene* scene) {
    meshes_.clear();
    cameras_.clear();
    bounds_ = {};
    if (!scene) return;
    for (const ObjectNode* root : scene->roots())
        Visit(root, glm::mat4(1.0f));
}

void SceneGather::Visit(const ObjectNode* node, const glm::mat4& parent) {
    if (!node->activeInHierarchy || node->doomed) return;
    const glm::mat4 world = parent * LocalMatrix(node->local);
    if (node->mesh) {
        const MeshPart& mesh = *node->mesh;
        MeshInstance m;
        m.model = glm::scale(world, DrawnSize(mesh));
        m.color = mesh.material ? mesh.material->color : kUnsetColor;
        m.centre = glm::vec3(m.model[3]);
        const glm::vec3 axes(glm::length(glm::vec3(m.model[0])), glm::length(glm::vec3(m.model[1])),
                             glm::length(glm::vec3(m.model[2])));
        m.radius = 0.5f * glm::length(axes);
        m.shape = mesh.shape;
        m.material = mesh.material;
        m.layer = mesh.layer;
        meshes_.push_back(m);
        const glm::vec3 r(m.radius);
        bounds_.min = bounds_.empty ? m.centre - r : glm::min(bounds_.min, m.centre - r);
        bounds_.max = bounds_.empty ? m.centre + r : glm::max(bounds_.max, m.centre + r);
        bounds_.empty = false;
    }
    if (node->camera) {
        glm::mat4 rigid = world;
        for (int i = 0; i < 3; ++i)
            rigid[i] = glm::vec4(glm::normalize(glm::vec3(world[i])), 0.0f);
        cameras_.push_back({node, rigid});
    }
    for (const ObjectNode* child : node->children)
        Visit(child, world);
}

}  // namespace cd
