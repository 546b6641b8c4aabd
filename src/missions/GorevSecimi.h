// Choosing a city mission: thirty select operations, one per list entry, each recording the city
// mission mode and its number and loading the city. The same class sits in the city with the mission
// roots and detection objects that the city's set-up switches on for the chosen mission.
#pragma once

#include <array>

#include "core/ComponentClass.h"
#include "core/SavedKeys.h"

namespace cd {

class GorevSecimi : public Component {
  public:
    SceneObject Loading;  ///< the loading overlay, shown just before the city loads
    /// Gorev1 ... Gorev30 in the city scene: the root object of city mission n is Gorev[n - 1].
    std::array<SceneObject, keys::kLevelCount> Gorev;
    /// TespitObjesi1 ... TespitObjesi8 in the city scene: the detection objects that carry the scoring
    /// components, one per car.
    std::array<SceneObject, keys::kCarNumbers.size()> TespitObjesi;

    /// Registers the fields and Gorev1Sec ... Gorev30Sec, one operation per list entry.
    static void Describe(ClassBuilder<GorevSecimi>& c);

    /// In the city: activates the chosen mission's root and, for a collect mission, enables its scoring
    /// member on every detection object.
    void Start() override;

  private:
    /// Gorev<n>Sec: does not read the lock key, so it works for every entry the list shows.
    void Sec(int mission);
};

}  // namespace cd
