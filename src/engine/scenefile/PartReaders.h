// The platform parts of an object (mesh, collider, body, camera, audio, widget) and the scene's
// materials, each read by its own table of keys.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ObjectNode.h"
#include "engine/Scene.h"
#include "engine/scenefile/SceneData.h"
#include "engine/scenefile/Where.h"

namespace cd {

/// A mesh; its material must be one of `materials`.
std::unique_ptr<MeshPart> ReadMesh(const nlohmann::json& v, const Where& at,
                                   const std::vector<std::unique_ptr<MaterialData>>& materials);
std::unique_ptr<ColliderPart> ReadCollider(const nlohmann::json& v, const Where& at);
std::unique_ptr<BodyPart> ReadBody(const nlohmann::json& v, const Where& at);
std::unique_ptr<CameraPart> ReadCamera(const nlohmann::json& v, const Where& at);
std::unique_ptr<AudioPart> ReadAudio(const nlohmann::json& v, const Where& at);
/// A widget; the bindings of its "onClick" go to `bindings`.
std::unique_ptr<UiWidget> ReadWidget(const nlohmann::json& v, const Where& at,
                                     std::vector<BindingData>* bindings);
/// An entry of the scene's "materials".
std::unique_ptr<MaterialData> ReadMaterial(std::string name, const nlohmann::json& v, const Where& at);

}  // namespace cd
