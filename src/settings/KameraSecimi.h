// The player's driving camera view, kept across drives: the driving camera starts in the view saved
// in "KameraGorunumu", and whenever the player moves to another view (V, the gamepad's Back, a
// button bound to the camera's NextView) the new one is saved. On the driving overlay.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class VehicleCamera;

class KameraSecimi : public Component {
  public:
    SceneObject AracKamerasi;  ///< the object of the driving camera (its VehicleCamera)

    static void Describe(ClassBuilder<KameraSecimi>& c) {
        c.Field("AracKamerasi", &KameraSecimi::AracKamerasi);
    }

    /// The camera takes the saved view; a value that is no view gives the first.
    void Start() override;
    /// Saves the camera's view when it changed.
    void Update() override;

  private:
    VehicleCamera* Camera() const;
};

}  // namespace cd
