// The first-screen language picker: six buttons, shown until a language has been chosen once. A choice
// writes the language and the default settings, then loads the next scene.
#pragma once

#include <string>

#include "core/ComponentClass.h"

namespace cd {

class ilkEkranDil : public Component {
  public:
    std::string YuklenecekScene;  ///< the scene loaded after a choice
    SceneObject DilSistemi;       ///< the picker panel

    static void Describe(ClassBuilder<ilkEkranDil>& c);

    void Start() override;

    /// A language button (TurkceButon ... PortekizButon) was pressed.
    void Choose(int language);
};

}  // namespace cd
