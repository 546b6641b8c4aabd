// Portraits of the eight cars in the test area from a three-quarter view in front (and the first
// from behind, with its plate), and a painted car with a spoiler and its lights lit: what the models
// look like, and what one car costs to draw.
#pragma once

#include <filesystem>

#include <glm/glm.hpp>

namespace cd {
class GameHost;
class SceneRenderer;
}  // namespace cd

namespace cd::bench {

/// Loads "TestAlani" in `game` and writes DIR/car_<N>.png and the others; prints each car's draw
/// calls and triangles. False when the scene or a picture fails.
bool WriteCarPortraits(GameHost& game, SceneRenderer& renderer, glm::ivec2 size,
                       const std::filesystem::path& dir);

}  // namespace cd::bench
