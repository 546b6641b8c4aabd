// The spoiler fitted to the car: six buttons save the spoiler number and show that spoiler; every
// frame the saved one is shown again. A number outside 1 to 6 (0 before any choice) changes nothing,
// so the six objects keep what the scene, or the last button, gave them.
#pragma once

#include <array>
#include <cstdint>

#include "core/ComponentClass.h"

namespace cd {

class Spoiler : public Component {
  public:
    static constexpr int32_t kSpoilers = 6;

    std::array<SceneObject, kSpoilers> Ruzgarlik;  ///< Ruzgarlik1 ... Ruzgarlik6, the six spoiler models

    static void Describe(ClassBuilder<Spoiler>& c);
    void Update() override;
    /// The button of spoiler `number` (1 to 6): save, then show.
    void Choose(int32_t number);

  private:
    /// Goes through the six in order: the chosen one active, each other inactive.
    void Show(int32_t number) const;
};

}  // namespace cd
