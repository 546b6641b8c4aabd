/*
 * Settles one driver's input per frame and hands it to the player's car before physics steps. A
 * script's input, once given, replaces the devices', and a running autopilot overrides either. The
 * autopilot's run is built by StartAutopilot, advanced by AutopilotInput and discarded by
 * EndAutopilot once the car has stopped or has gone. Until then it keeps control, even past the
 * end of its path.
 */
#include "platform/vehicle/VehicleSystem.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "core/Log.h"
#include "core/SceneObject.h"
#include "core/Vehicle.h"
#include "engine/Scene.h"
#include "platform/input/InputState.h"
#include "platform/vehicle/AutopilotPath.h"
#include "platform/vehicle/AutopilotSensor.h"
#include "platform/vehicle/CarRegistry.h"
#include "platform/vehicle/TrafficWatch.h"
#include "platform/vehicle/VehicleController.h"

namespace cd {

namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;
/// Half a car's length: the sensor looks from the car's leading end.
constexpr float kHalfLength = 2.2f;
/// Below this speed, m/s, the car counts as stopped.
constexpr float kStopped = 0.3f;

/// A figure for the log, to two decimals.
std::string Figure(float value) {
    char buffer[32];
    return std::string(FormatFloat(std::round(value * 100.0f) / 100.0f, buffer));
}

// Gives the pilot the car's geometry with its angles in radians. The wheelbase is measured between
// the two left wheels, and keeps AutopilotCar's own default when either is unset.
AutopilotCar CarOf(const VehicleController& car) {
    AutopilotCar c;
    c.steeringAngle = car.steeringAngle * kDegrees;
    c.steeringAngleAtSpeed = car.steeringAngleAtSpeed * kDegrees;
    if (car.wheelFrontLeft && car.wheelRearLeft)
        c.wheelbase = glm::distance(car.wheelFrontLeft.position(), car.wheelRearLeft.position());
    return c;
}

}  // namespace

struct VehicleCameraAccess {
    /// A disabled follow camera stands aside for any other camera of higher priority.
    static void SetPriority(VehicleCamera& c) {
        ObjectNode* node = c.gameObject().node();
        if (node->camera) node->camera->priority = c.enabled() ? c.priority_ : c.disabledPriority;
    }
};

// The path is held by serial and looked up again each frame, so a path destroyed during the drive
// is noticed instead of being reached through a stale pointer.
struct VehicleSystem::AutopilotRun {
    Autopilot pilot;
    uint64_t path;         ///< AutopilotPath::serial() of the path it drives
    std::string name;      ///< the path's object, for the log
    float seconds = 0.0f;  ///< scaled game time since it started
    bool levelOver = false;
    bool pathEnded = false;
    TrafficWatch watch;
};

VehicleSystem::VehicleSystem() = default;
VehicleSystem::~VehicleSystem() = default;

// The run is dropped directly, not through EndAutopilot, which would overwrite the input just
// stored with a stop.
void VehicleSystem::SetDriverInput(float throttle, float steer, float brake, float handbrake) {
    scripted_ = DriverInput{throttle, steer, brake, handbrake, false};
    autopilot_.reset();
}

bool VehicleSystem::SpeedReading(const Scene& scene, float* kmh) const {
    const VehicleDashboard* found = nullptr;
    for (Component* c : scene.ComponentsInOrder()) {
        const auto* dashboard = dynamic_cast<const VehicleDashboard*>(c);
        if (!dashboard) continue;
        // The first dashboard in scene order is taken, unless it is inactive and a later one is
        // active. With none at all, `kmh` is left untouched.
        if (!found || (dashboard->isActiveAndEnabled() && !found->isActiveAndEnabled())) found = dashboard;
    }
    if (!found) return false;
    *kmh = found->speedKmh();
    return true;
}

// Every check comes before the current run is replaced, so a failed start leaves a running
// autopilot driving. Two active paths are an error, since nothing would decide between them.
bool VehicleSystem::StartAutopilot(Scene& scene, std::string* error) {
    const AutopilotPath* path = nullptr;
    for (Component* c : scene.ComponentsInOrder()) {
        const auto* candidate = dynamic_cast<const AutopilotPath*>(c);
        if (!candidate || !candidate->isActiveAndEnabled()) continue;
        if (path) {
            *error = "two autopilot paths are active: " + path->gameObject().path() + " and " +
                     candidate->gameObject().path();
            return false;
        }
        path = candidate;
    }
    if (!path) {
        *error = "no autopilot path is active in this scene (a level in play carries one)";
        return false;
    }
    const VehicleController* player = cars::PlayerCar(scene);
    if (!player || !player->vehicle()) {
        *error = "there is no player's car to drive";
        return false;
    }
    const SceneObject object = path->gameObject();
    std::vector<glm::vec2> points;
    // The waypoints are the path's children in their order, flattened to the ground plane: world x
    // and z, without height.
    for (int i = 0; i < object.childCount(); ++i) {
        const Vec3 p = object.child(i).position();
        points.emplace_back(p.x, p.z);
    }
    if (points.size() < 2) {
        *error = object.path() + " needs at least two waypoints (its children)";
        return false;
    }
    // The pilot works in metres per second: a cruise speed of 54 km/h becomes 15. A run already
    // under way is replaced.
    autopilot_.reset(new AutopilotRun{
        Autopilot(std::move(points), path->cruiseSpeed / 3.6f, path->reverse, CarOf(*player)), path->serial(),
        object.path(), 0.0f, false, false, TrafficWatch()});
    Log("autopilot: driving " + autopilot_->name + ", " + Figure(autopilot_->pilot.length()) + " m");
    return true;
}

void VehicleSystem::EndAutopilot() {
    autopilot_.reset();
    // A script's car stays where the autopilot stopped it; in the window the devices drive again.
    if (scripted_) scripted_ = Autopilot::Stop();
}

// EndAutopilot frees the run, so `run` and `pilot` must not be touched after it; each branch logs
// first and then returns a value that does not live in the run.
DriverInput VehicleSystem::AutopilotInput(const Scene& scene, const VehicleController* player,
                                          float seconds) {
    AutopilotRun& run = *autopilot_;
    run.seconds += seconds;
    PhysicsWorld* world = CurrentPhysicsWorld();
    const AutopilotPath* path = AutopilotPath::Find(run.path);
    if (!player || !player->vehicle() || !world || !path || path->gameObject().node()->scene != &scene) {
        Log("autopilot: " + run.name + ": the car or its path is gone");
        EndAutopilot();
        return DriverInput();
    }
    const SceneObject car = player->gameObject();
    const float speed = player->speedKmh() / 3.6f;
    // An inactive path means the level is over. The car is braked, and the run is kept until the
    // speed falls below kStopped, so that the car does not roll on under another driver.
    if (!path->gameObject().activeInHierarchy()) {
        if (!run.levelOver)
            Log("autopilot: " + run.name + ": level over after " + Figure(run.seconds) + " s");
        run.levelOver = true;
        if (std::fabs(speed) < kStopped) EndAutopilot();
        return Autopilot::Stop();
    }
    const Vec3 position = car.position();
    const Vec3 nose = car.rotation() * Vec3(0.0f, 0.0f, 1.0f);
    AutopilotState state;
    state.position = {position.x, position.z};
    // A car standing on its nose or tail has no heading on the ground, and normalizing a zero
    // vector would give NaN; +z stands in.
    state.forward = glm::length(glm::vec2(nose.x, nose.z)) > 0.0f ? glm::normalize(glm::vec2(nose.x, nose.z))
                                                                  : glm::vec2(0.0f, 1.0f);
    state.speed = speed;
    Autopilot& pilot = run.pilot;
    // Braking distance, v²/2a: twice the speed needs four times the room, and the square makes
    // reversing count like driving forward.
    const float stopping = speed * speed / (2.0f * Autopilot::kBraking);
    const SensorReach reach{pilot.progress() + kHalfLength, stopping + 3.0f * Autopilot::kGap,
                            position.y + 0.3f};
    const btCollisionObject* self = world->BodyOf(*car.node());
    // The nearer of the two limits governs. Half a car's length comes off the traffic watch's
    // room, as the sensor's reach also starts that far ahead of the pilot's progress.
    const float clear =
        std::min(ClearAhead(world->dynamics(), self, pilot, reach),
                 run.watch.Room(world->dynamics(), self, pilot, state, seconds) - kHalfLength);
    const DriverInput input = pilot.Drive(state, clear);
    if (pilot.reachedEnd() && !run.pathEnded) {
        Log("autopilot: " + run.name + ": end of the path after " + Figure(run.seconds) + " s");
        run.pathEnded = true;
    }
    // The end of the path is logged once, but the pilot goes on driving until the car has stopped.
    if (run.pathEnded && std::fabs(speed) < kStopped) EndAutopilot();
    return input;
}

// Input is settled from the weakest claim to the strongest: devices or script first, then the
// autopilot. Every car is then given its input, so none keeps the previous frame's.
void VehicleSystem::BeforeStep(Scene& scene, float scaledDeltaTime) {
    for (VehicleCamera* camera : cars::Cameras()) {
        if (camera->gameObject().node()->scene == &scene) VehicleCameraAccess::SetPriority(*camera);
    }
    const VehicleController* player = cars::PlayerCar(scene);
    // A new player's car starts with the keyboard's ramps at rest instead of inheriting the last
    // car's steering. The stored pointer is only compared, never followed, so it may outlive its
    // car.
    if (player != rampedCar_) {
        keyboard_.Reset();
        rampedCar_ = player;
    }
    DriverInput input;
    if (scripted_) {
        input = *scripted_;
    } else {
        const InputState& in = CurrentInput();
        const DriverInput keys =
            keyboard_.Apply(KeyboardInput(in), player ? player->keyRates() : KeyRates{}, scaledDeltaTime);
        input = Stronger(Stronger(keys, PadInput(in)), TouchInput());
    }
    // Touch input is cleared even when a script is driving, so old touches cannot reach the car in
    // a later frame.
    TouchInput() = DriverInput();
    if (autopilot_) input = AutopilotInput(scene, player, scaledDeltaTime);
    for (VehicleController* car : cars::All()) {
        if (car->vehicle()) car->vehicle()->SetInput(car == player ? input : DriverInput());
    }
}

}  // namespace cd
