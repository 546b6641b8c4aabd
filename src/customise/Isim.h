// The driver name: the saved name is shown on a label when the scene starts; confirming saves the
// typed text exactly as typed and reloads the main menu.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class Isim : public Component {
  public:
    TextLabel IsimGoster;   ///< shows the name
    TextLabel IsimVarible;  ///< the input field the player types the name into

    static void Describe(ClassBuilder<Isim>& c) {
        c.Field("IsimGoster", &Isim::IsimGoster);
        c.Field("IsimVarible", &Isim::IsimVarible);
        c.Operation("IsimOnayla", &Isim::IsimOnayla);
    }
    void Start() override;
    void IsimOnayla();
};

}  // namespace cd
