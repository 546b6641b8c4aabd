// Choosing a parking mission: thirty select operations, one per list entry, each recording the
// parking mode and the parking mission's number and loading the city.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class GorevSecPark : public Component {
  public:
    SceneObject Loading;  ///< the loading overlay, shown just before the city loads

    /// Registers Gorev1Sec ... Gorev30Sec, one per list entry.
    static void Describe(ClassBuilder<GorevSecPark>& c);

  private:
    /// Gorev<n>Sec: does not read the lock key, so it works for every entry the list shows.
    void Sec(int mission);
};

}  // namespace cd
