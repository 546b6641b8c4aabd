// The package's cars and follow cameras that exist in the loaded scene, in the order they were
// created, so that the physics phase and the dashboard find them without searching the scene.
#pragma once

#include <vector>

namespace cd {

class Scene;
class VehicleController;
class VehicleCamera;

namespace cars {

void Add(VehicleController* car);
void Remove(VehicleController* car);
/// The player's car: the first car in `scene` whose object is active, tagged "Araba", with its
/// controller enabled; nullptr when there is none.
VehicleController* PlayerCar(const Scene& scene);
const std::vector<VehicleController*>& All();

void Add(VehicleCamera* camera);
void Remove(VehicleCamera* camera);
const std::vector<VehicleCamera*>& Cameras();

}  // namespace cars
}  // namespace cd
