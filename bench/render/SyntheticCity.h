// A city-sized scene made in code for the render benchmark, until the real city exists: a grid of
// blocks with buildings, pavements, roads and their markings, trees, street lamps, signs, benches,
// cones and parked cars, each a composed model of primitive meshes, as the scene files build them.
#pragma once

#include <memory>

#include "engine/Scene.h"

namespace cd::bench {

struct CityCounts {
    int objects = 0;  ///< objects with a mesh
};

/// `blocks` x `blocks` city blocks of 40 m with 12 m roads between them, centred on the origin; a view
/// camera stands in a street at car height looking along it (far clipping `farClip`), and a minimap
/// camera looks down on the car from above into the top-right corner.
std::unique_ptr<Scene> BuildSyntheticCity(int blocks, float farClip, CityCounts* counts);

}  // namespace cd::bench
