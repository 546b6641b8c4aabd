/*
 * Keeps one list of cars and one of follow cameras, filled by Add and emptied by Remove. The lists
 * hold plain pointers and own nothing, so an entry must be removed before its object is destroyed.
 */
#include "platform/vehicle/CarRegistry.h"

#include <algorithm>

#include "core/Vehicle.h"
#include "engine/ObjectNode.h"
#include "platform/vehicle/VehicleController.h"

namespace cd::cars {

namespace {

std::vector<VehicleController*>& Cars() {
    static std::vector<VehicleController*> cars;
    return cars;
}

std::vector<VehicleCamera*>& CameraList() {
    static std::vector<VehicleCamera*> cameras;
    return cameras;
}

}  // namespace

void Add(VehicleController* car) {
    Cars().push_back(car);
}
void Remove(VehicleController* car) {
    std::erase(Cars(), car);
}
// This is the live list, not a copy: Add or Remove during a loop over it invalidates the
// iterators.
const std::vector<VehicleController*>& All() {
    return Cars();
}

VehicleController* PlayerCar(const Scene& scene) {
    for (VehicleController* car : Cars()) {
        const ObjectNode* node = car->gameObject().node();
        // The list is not split by scene, hence the first test.
        if (node->scene == &scene && node->receiving && car->enabled() && node->tag == "Araba") return car;
    }
    return nullptr;
}

void Add(VehicleCamera* camera) {
    CameraList().push_back(camera);
}
void Remove(VehicleCamera* camera) {
    std::erase(CameraList(), camera);
}
const std::vector<VehicleCamera*>& Cameras() {
    return CameraList();
}

}  // namespace cd::cars
