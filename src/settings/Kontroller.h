// The control scheme saved in "kontrol": 1 touch buttons, 2 on-screen steering wheel, 3 tilt. The
// buttons record the choice and move a mark; the driving scenes' touch-control panel applies it when
// it next starts (settings/KontrolPaneli.h).
#pragma once

#include <cstdint>

#include "core/ComponentClass.h"

namespace cd {

class Kontroller : public Component {
  public:
    SceneObject NormalKontrolSecili, DireksiyonKontrolSecili, SensorKontrolSecili;  ///< the three marks

    static void Describe(ClassBuilder<Kontroller>& c);

    /// Marks the saved scheme; a value other than 1, 2 or 3 moves no mark.
    void Start() override;

    void DokunmatikKontrol1() { Choose(1); }
    void DireksiyonKontrol2() { Choose(2); }
    void SensorKontol3() { Choose(3); }

  private:
    void Choose(int32_t scheme);
    void Mark(int32_t scheme);
};

}  // namespace cd
