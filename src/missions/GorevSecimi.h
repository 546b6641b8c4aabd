// Choosing a city mission: thirty select operations, one per list entry, each recording the city
// mission mode and its number and loading the city.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class GorevSecimi : public Component {
  public:
    SceneObject Loading;  ///< the loading overlay, shown just before the city loads

    /// Registers Gorev1Sec ... Gorev30Sec, one per list entry.
    static void Describe(ClassBuilder<GorevSecimi>& c);

  private:
    /// Gorev<n>Sec: does not read the lock key, so it works for every entry the list shows.
    void Sec(int mission);
};

}  // namespace cd
