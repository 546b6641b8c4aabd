// The player's saved state as a whole, from the settings' Kayıt panel: exported to a file the player
// names (a backup, another machine), imported back from one, or reset to a first start after a
// question. A path is what the player typed into the panel's field, taken as a file name and never
// as a command; "~/" starts in the home folder. A file that cannot be read or is not a saved state
// of this game changes nothing and says so. After an import or a reset the game starts again from
// the scene in `YuklenecekScene`, as a fresh start would read the keys.
#pragma once

#include <string>

#include "core/ComponentClass.h"

namespace cd {

class KayitYonetimi : public Component {
  public:
    TextLabel DosyaYolu;         ///< the input field with the file's path
    SceneObject KayitPaneli;     ///< the panel with the field, the buttons and the messages
    SceneObject SifirlamaOnayi;  ///< the question before a reset
    // One of these messages shows after a try; each carries its six texts.
    SceneObject DisaAktarildi;      ///< the export is written
    SceneObject DosyaYazilamadi;    ///< no file could be written there
    SceneObject DosyaOkunamadi;     ///< no such file, or it cannot be read
    SceneObject KayitDosyasiDegil;  ///< read, but not a saved state of this game: nothing changed
    std::string YuklenecekScene;    ///< the scene that starts the game again after an import or a reset

    static void Describe(ClassBuilder<KayitYonetimi>& c);

    /// The field offers the suggested file when it is empty; no message shows.
    void Create() override;

    void KayitAc();
    void KayitKapat();
    void DisaAktar();
    void IceAktar();
    void SifirlaSor();
    void SifirlaVazgec();
    /// Every key back to a first start but the language, then the game starts again.
    void SifirlaOnayla();

  private:
    void Show(const SceneObject& message);
};

}  // namespace cd
