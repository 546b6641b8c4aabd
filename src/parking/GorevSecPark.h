// Choosing a parking mission: thirty select operations, one per list entry, each recording the
// parking mode and the parking mission's number and loading the city. The same class sits in the city
// with the parking mission roots that the city's set-up switches on for the chosen parking mission.
#pragma once

#include <array>

#include "core/ComponentClass.h"
#include "core/SavedKeys.h"

namespace cd {

class GorevSecPark : public Component {
  public:
    SceneObject Loading;  ///< the loading overlay, shown just before the city loads
    /// Gorev1 ... Gorev30 in the city scene: the root object of parking mission n is Gorev[n - 1].
    std::array<SceneObject, keys::kLevelCount> Gorev;

    /// Registers the fields and Gorev1Sec ... Gorev30Sec, one operation per list entry.
    static void Describe(ClassBuilder<GorevSecPark>& c);

    /// In the city: activates the chosen parking mission's root.
    void Start() override;

  private:
    /// Gorev<n>Sec: does not read the lock key, so it works for every entry the list shows.
    void Sec(int mission);
};

}  // namespace cd
