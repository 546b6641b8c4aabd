// The meshes of model files that scenes name: each (model, node) pair gets one small number for the
// life of the process, so that a renderer keeps what it loaded in a table indexed by it and a frame
// looks nothing up by name. Scenes may load on a background thread; the table is locked.
#pragma once

#include <string>
#include <string_view>

namespace cd {

struct ModelMeshName {
    std::string model;  ///< assets/models/<model>.glb
    std::string node;   ///< the node of that file whose mesh is drawn
};

/// The number of the pair, the same on every call with the same names.
int ModelMeshId(std::string_view model, std::string_view node);
/// The names of a number ModelMeshId gave; a copy, safe to keep.
ModelMeshName ModelMeshNameOf(int id);
/// How many pairs have a number so far.
int ModelMeshCount();

/// Asset names (models, their nodes, textures) are letters, digits, '_' and '-', at most 64: scene data
/// never points the game at another file.
bool IsAssetName(std::string_view name);

}  // namespace cd
