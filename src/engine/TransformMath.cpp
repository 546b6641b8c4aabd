/*
 * Works out world transforms on demand by walking parent pointers up to the root, and nothing is
 * cached, so each query costs one step per ancestor. The setters go the other way: they take the
 * parent's world transform, invert it and store the result in the node's local transform. They
 * tell neither scene nor physics.
 */
#include "engine/TransformMath.h"

#include <glm/gtc/matrix_transform.hpp>

namespace cd {

// Scale applies first, then rotation, then translation: with scale 2, no rotation and position x =
// 5, local x = 1 lands at 7.
glm::mat4 LocalMatrix(const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.position) * glm::mat4_cast(t.rotation) *
           glm::scale(glm::mat4(1.0f), t.scale);
}

glm::mat4 WorldMatrix(const ObjectNode* node) {
    glm::mat4 m = LocalMatrix(node->local);
    for (const ObjectNode* p = node->parent; p; p = p->parent)
        m = LocalMatrix(p->local) * m;
    return m;
}

Vec3 WorldPosition(const ObjectNode* node) {
    if (!node->parent) return node->local.position;
    // The local position is already in the parent's space, so the node's own rotation and scale
    // stay out.
    return Vec3(WorldMatrix(node->parent) * glm::vec4(node->local.position, 1.0f));
}

// Multiplies rotations only, so ancestor scale never enters the result.
Quat WorldRotation(const ObjectNode* node) {
    Quat q = node->local.rotation;
    for (const ObjectNode* p = node->parent; p; p = p->parent)
        q = p->local.rotation * q;
    return q;
}

void SetWorldPosition(ObjectNode* node, Vec3 world) {
    if (!node->parent) {
        node->local.position = world;
        return;
    }
    // The inverse exists only while no ancestor has a zero scale on an axis.
    node->local.position = Vec3(glm::inverse(WorldMatrix(node->parent)) * glm::vec4(world, 1.0f));
}

void SetWorldRotation(ObjectNode* node, Quat world) {
    node->local.rotation = node->parent ? glm::normalize(glm::inverse(WorldRotation(node->parent)) * world)
                                        : glm::normalize(world);
}

}  // namespace cd
