// The car the player drives. Its eight select operations write the selection keys and move the
// selected mark; when its scene starts it reads the keys and shows the chosen car: model, map camera,
// buy button hidden, mark. The choice reaches later scenes through the saved state alone, so a driving
// scene holds one too, with its own cars as the models.
#pragma once

#include <array>

#include "core/ComponentClass.h"
#include "core/SavedKeys.h"

namespace cd {

class ArabaSecimi : public Component {
  public:
    static constexpr size_t kCars = keys::kCarNumbers.size();

    SoundClip SatinAlmaSesi;  ///< played on every selection
    /// Per car, in garage order (1, 2, 22, 3 ... 7); car 22's are ArabaGolf2offroad, Golf22SatinAlButon,
    /// GolfMapKamerasi22 and Golf22Secili.
    std::array<SceneObject, kCars> Model;
    std::array<SceneObject, kCars> SatinAlButon;
    std::array<SceneObject, kCars> MapKamerasi;
    std::array<SceneObject, kCars> Secili;

    static void Describe(ClassBuilder<ArabaSecimi>& c);

    /// Car 1 is always made a chosen car first; of the cars whose key is 1, the last in garage order is
    /// the one shown. Buy buttons are only hidden and map cameras only shown here, never the reverse.
    void Start() override;

    /// The select operation of the car at garage position `car`: the sound, the eight keys (1 for this
    /// car, 0 for the others), the selected flag and the marks. The model shown changes at the next
    /// start; ownership is not tested.
    void Select(size_t car);

  private:
    void Show(size_t car);
    void Mark(size_t car);
    AudioPlayer audio_;
};

}  // namespace cd
