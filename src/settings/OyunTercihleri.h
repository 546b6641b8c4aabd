// The player's preferences beyond graphics, scenery, control scheme and language: how loud the game's
// sounds and its music are, km/h or mph on the dashboard, whether the touch controls show on a desktop too,
// how big they are, and whether the drive pauses when the player leaves the game. Each is a saved key of
// its own; the sound and the unit apply at once (and when a scene holding this component is created), the
// touch controls at the next driving scene's start.
#pragma once

#include <cstdint>

#include <string_view>

#include "core/ComponentClass.h"
#include "core/SavedKeys.h"

namespace cd {

class OyunTercihleri : public Component {
  public:
    TextLabel SesYazisi;                    ///< the sound volume, "80%"
    TextLabel MuzikYazisi;                  ///< the music volume, "80%"
    SceneObject KmSecili, MilSecili;        ///< marks of the two units
    SceneObject OtomatikSecili, HepSecili;  ///< marks: touch controls on the first touch / always
    TextLabel BoyutYazisi;                  ///< the touch controls' size, "100%"
    SceneObject DuraklatAcikSecili, DuraklatKapaliSecili;  ///< marks: pause when leaving the game, or not

    static void Describe(ClassBuilder<OyunTercihleri>& c);

    /// Applies the saved sound volume and unit, and shows every choice.
    void Create() override;

    void SesiAzalt() { StepVolume(keys::EfektSesiAzalt, -kVolumeStep); }
    void SesiArtir() { StepVolume(keys::EfektSesiAzalt, kVolumeStep); }
    void MuzigiAzalt() { StepVolume(keys::MuzikSesiAzalt, -kVolumeStep); }
    void MuzigiArtir() { StepVolume(keys::MuzikSesiAzalt, kVolumeStep); }
    void Kilometre();
    void Mil();
    void DokunmatikOtomatik();
    void DokunmatikHep();
    void OtomatikDuraklatAc();
    void OtomatikDuraklatKapat();
    void DokunmatikKucult() { StepSize(-kSizeStep); }
    void DokunmatikBuyut() { StepSize(kSizeStep); }

    /// The touch controls' size saved in "DokunmatikBoyut" as a scale: 1 when never chosen, and
    /// within the choosable sizes whatever the store holds.
    static float TouchScale();

    static constexpr int kVolumeStep = 10, kSizeStep = 10;
    static constexpr int kMinSize = 70, kMaxSize = 150;

  private:
    /// `key` holds how far below full a volume is (EfektSesiAzalt or MuzikSesiAzalt).
    void StepVolume(std::string_view key, int change);
    void StepSize(int change);
    void Show();
};

}  // namespace cd
