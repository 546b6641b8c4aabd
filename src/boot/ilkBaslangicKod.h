// First-run initialisation: on the very first start of an install it writes the starting value of 81
// saved keys and then the first-run flag. On every later start it switches its own object off at
// creation, which withholds its scene-start step, so nothing is written.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class ilkBaslangicKod : public Component {
  public:
    SceneObject ilkAcilisKodu;  ///< the object that carries this component

    static void Describe(ClassBuilder<ilkBaslangicKod>& c) {
        c.Field("ilkAcilisKodu", &ilkBaslangicKod::ilkAcilisKodu);
    }

    void Create() override;
    void Start() override;
};

}  // namespace cd
