/*
 * Walks the object tree once and lists what to draw: mesh instances in world space, cameras, and
 * one box around the collected meshes. Collect empties the lists and starts a walk at each root;
 * Visit hands the world matrix and the moving flag down to the children and passes each instance
 * to Add, which also grows the box. Meshes given to Append must come after Collect, which would
 * clear them, and they leave the box as it is.
 */
#include "platform/render/SceneGather.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/TransformMath.h"
#include "platform/render/LevelOfDetail.h"
#include "platform/render/ModelShelf.h"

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

void SceneGather::Collect(const Scene* scene, ModelShelf* models, bool farShapes) {
    models_ = models;
    farShapes_ = farShapes;
    meshes_.clear();
    cameras_.clear();
    bounds_ = {};
    if (!scene) return;
    for (const ObjectNode* root : scene->roots())
        Visit(root, glm::mat4(1.0f), false);
}

void SceneGather::Visit(const ObjectNode* node, const glm::mat4& parent, bool parentMoving) {
    // Returning here skips the whole subtree, not just this object.
    if (!node->activeInHierarchy || node->doomed) return;
    const glm::mat4 world = parent * LocalMatrix(node->local);
    const bool moving = parentMoving || node->body || node->movedByCode;
    if (node->mesh) {
        const MeshPart& mesh = *node->mesh;
        const glm::vec4 color = mesh.material ? mesh.material->color : kUnsetColor;
        if (mesh.model < 0) {
            MeshInstance m;
            m.model = glm::scale(world, DrawnSize(mesh));
            m.color = color;
            // Primitives are centred on their own origin, so the matrix's translation is already
            // the sphere's centre.
            m.centre = glm::vec3(m.model[3]);
            const glm::vec3 axes(glm::length(glm::vec3(m.model[0])), glm::length(glm::vec3(m.model[1])),
                                 glm::length(glm::vec3(m.model[2])));
            // The column lengths are the box's sides in the world, and half its diagonal reaches
            // the corners: 3 by 4 by 12 gives 6.5.
            m.radius = 0.5f * glm::length(axes);
            m.geometry = static_cast<int>(mesh.shape);
            if (farShapes_ && IsRound(mesh.shape)) {
                // Cylinders and cones are round across their axis only; their length never strays.
                const bool acrossOnly = mesh.shape == MeshShape::Cylinder || mesh.shape == MeshShape::Cone;
                const float round =
                    0.5f * (acrossOnly ? std::max(axes.x, axes.z) : std::max({axes.x, axes.y, axes.z}));
                // The low-detail version of a shape is found by a fixed offset from the shape's
                // own number.
                m.farGeometry = kFarShapes + m.geometry;
                m.farFrom = FarFrom(kLowDetailStray * round);
            }
            m.material = mesh.material;
            m.plateTexture = 0;
            m.layer = mesh.layer;
            m.moving = moving;
            Add(m);
        } else if (const ModelMesh* model = models_ ? models_->Find(mesh.model) : nullptr) {
            MeshInstance m;
            m.model = glm::scale(world, glm::max(mesh.size, glm::vec3(0.001f)));
            // A model need not be centred on its origin, so its centre goes through the full
            // matrix.
            m.centre = glm::vec3(m.model * glm::vec4(model->centre, 1.0f));
            const float scale =
                std::max({glm::length(glm::vec3(m.model[0])), glm::length(glm::vec3(m.model[1])),
                          glm::length(glm::vec3(m.model[2]))});
            // The largest axis scale keeps the sphere around the model when it is stretched
            // unevenly: radius 2 scaled by 1, 2 and 3 becomes 6.
            m.radius = model->radius * scale;
            for (const ModelPart& part : model->parts) {
                // One instance is reused for all parts, with the whole model's matrix and sphere;
                // what differs by part is set again on each turn. A paint part takes the object's
                // material only if there is one, and otherwise keeps its own colour.
                const bool painted = part.paint && mesh.material;
                m.color = painted ? color : part.color;
                m.material = painted ? mesh.material : nullptr;
                m.geometry = part.geometry;
                m.farGeometry = part.farGeometry;
                // Scaled with the model, so one drawn twice as large keeps its full detail twice
                // as far out.
                m.farFrom = part.farFrom * scale;
                m.plateTexture = part.text && mesh.textSurface ? models_->PlateTexture(mesh.text) : 0;
                m.layer = mesh.layer;
                m.moving = moving;
                Add(m);
            }
        }
    }
    if (node->camera) {
        // Setting each axis to unit length removes the scale inherited from the object and its
        // parents, which would otherwise distort the view.
        glm::mat4 rigid = world;
        for (int i = 0; i < 3; ++i)
            rigid[i] = glm::vec4(glm::normalize(glm::vec3(world[i])), 0.0f);
        cameras_.push_back({node, rigid});
    }
    // Children build on the object's matrix rather than the instance's, so a mesh's size does not
    // stretch them.
    for (const ObjectNode* child : node->children)
        Visit(child, world, moving);
}

void SceneGather::Add(const MeshInstance& m) {
    meshes_.push_back(m);
    const glm::vec3 r(m.radius);
    // The first mesh replaces the zeros instead of being merged with them, or the box would
    // stretch to the world's origin.
    bounds_.min = bounds_.empty ? m.centre - r : glm::min(bounds_.min, m.centre - r);
    bounds_.max = bounds_.empty ? m.centre + r : glm::max(bounds_.max, m.centre + r);
    bounds_.empty = false;
}

}  // namespace cd
