/*
 * Turns the lines and spheres that components draw as guides into mesh instances. Collect empties
 * the list and hands this object to the components, whose calls to SetColor, Line and SolidSphere
 * come back here; an instance takes the colour set last.
 */
#include "platform/render/GuideMeshes.h"

#include <glm/gtc/matrix_transform.hpp>

#include "core/Component.h"
#include "core/ComponentClass.h"
#include "engine/ComponentAccess.h"

namespace cd {

void GuideMeshes::Collect(const Scene& scene) {
    meshes_.clear();
    // A component that draws before setting a colour must not inherit one from the previous
    // Collect.
    color_ = Vec4(0.0f);
    scene.ForEachNode([&](ObjectNode* node) {
        if (!node->receiving) return;
        for (Component* c : node->components) {
            const ClassInfo* info = engine::StateOf(*c).info;
            if (info && info->hasGuides && c->enabled()) c->DrawGuides(*this);
        }
    });
}

void GuideMeshes::Line(Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float length = glm::length(along);
    // A segment of no length has no direction to divide out below.
    if (length <= 0.0f) return;
    MeshInstance m;
    // The box is stretched along its z axis. Within about 8 degrees of vertical the up hint
    // changes from y to x, since an up nearly parallel to the line would leave the rotation
    // undefined.
    m.model = glm::translate(glm::mat4(1.0f), (from + to) * 0.5f) *
              glm::mat4_cast(LookRotation(
                  along / length, std::abs(along.y) < 0.99f * length ? Vec3(0, 1, 0) : Vec3(1, 0, 0))) *
              glm::scale(glm::mat4(1.0f), Vec3(kLineWidth, kLineWidth, length));
    m.color = color_;
    m.centre = (from + to) * 0.5f;
    m.radius = 0.5f * length;
    m.geometry = static_cast<int>(MeshShape::Box);
    m.material = nullptr;
    m.layer = 0;
    m.plateTexture = 0;
    meshes_.push_back(m);
}

void GuideMeshes::SolidSphere(Vec3 centre, float radius) {
    MeshInstance m;
    // Scaled by the diameter: radius 3 gives 6.
    m.model = glm::scale(glm::translate(glm::mat4(1.0f), centre), Vec3(2.0f * radius));
    m.color = color_;
    m.centre = centre;
    m.radius = radius;
    m.geometry = static_cast<int>(MeshShape::Sphere);
    m.material = nullptr;
    m.layer = 0;
    m.plateTexture = 0;
    meshes_.push_back(m);
}

}  // namespace cd
