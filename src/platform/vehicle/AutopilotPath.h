// The way a level is won, as the autopilot drives it: its object's children, in order, are the
// waypoints on the ground. Scene data that the player never sees (no mesh, no collider); the
// `autopilot` command of automation scripts drives the player's car along the one that is active.
#pragma once

#include <cstdint>

#include "core/ComponentClass.h"

namespace cd {

class AutopilotPath : public Component {
  public:
    float cruiseSpeed = 50.0f;  ///< km/h on the straights
    bool reverse = false;       ///< the whole path is driven backwards

    static void Describe(ClassBuilder<AutopilotPath>& c) {
        c.Field("cruiseSpeed", &AutopilotPath::cruiseSpeed);
        c.Field("reverse", &AutopilotPath::reverse);
    }

    AutopilotPath();
    ~AutopilotPath() override;
    AutopilotPath(const AutopilotPath&) = delete;
    AutopilotPath& operator=(const AutopilotPath&) = delete;

    /// Different for every path made in the run, so that a path of a reloaded scene is never taken
    /// for one of the scene before.
    uint64_t serial() const { return serial_; }
    /// The path with this serial, if it still exists.
    static AutopilotPath* Find(uint64_t serial);

  private:
    uint64_t serial_;
};

}  // namespace cd
