// World transforms of scene objects, from their local transforms up the parent chain.
#pragma once

#include "engine/ObjectNode.h"

namespace cd {

glm::mat4 LocalMatrix(const Transform& t);
glm::mat4 WorldMatrix(const ObjectNode* node);
Vec3 WorldPosition(const ObjectNode* node);
Quat WorldRotation(const ObjectNode* node);
void SetWorldPosition(ObjectNode* node, Vec3 world);
void SetWorldRotation(ObjectNode* node, Quat world);

}  // namespace cd
