// The settings' language buttons: each writes its language number to "DilAyari" and reloads a scene,
// so that the translated labels of that scene pick their texts again (they read the language only when
// their scene starts).
#pragma once

#include <string>

#include "core/ComponentClass.h"

namespace cd {

class DilSecimi : public Component {
  public:
    std::string YuklenecekScene;  ///< the scene loaded after a choice

    static void Describe(ClassBuilder<DilSecimi>& c);

    /// A language button (TurkceButon ... PortekizButon) was pressed.
    void Choose(int language);
};

}  // namespace cd
