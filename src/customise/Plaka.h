// The number plate: the saved plate is shown on two labels when the scene starts (in the garage the
// preview and the car's plate, in a driving scene the car's front and rear plates); confirming saves
// the typed text exactly as typed and reloads the main menu, which then shows it from its first frame.
// Limits on length or letters belong to the input field.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class Plaka : public Component {
  public:
    TextLabel PlakaGoster;   ///< shows the plate
    TextLabel PlakaGoster2;  ///< shows the plate
    TextLabel PlakaVarible;  ///< the input field the player types the plate into

    static void Describe(ClassBuilder<Plaka>& c) {
        c.Field("PlakaGoster", &Plaka::PlakaGoster);
        c.Field("PlakaGoster2", &Plaka::PlakaGoster2);
        c.Field("PlakaVarible", &Plaka::PlakaVarible);
        c.Operation("PlakaOnayla", &Plaka::PlakaOnayla);
    }
    void Start() override;
    void PlakaOnayla();
};

}  // namespace cd
