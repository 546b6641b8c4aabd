// The player's driving camera view, kept across drives: the driving camera starts in the view saved
// in "KameraGorunumu", and whenever the player moves to another view (V, the gamepad's Back, the
// overlay's Kamera button) the new one is saved. On the driving overlay; the scene names its camera.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class VehicleCamera;

class KameraSecimi : public Component {
  public:
    SceneObject AracKamerasi;  ///< the object of the driving camera (its VehicleCamera)

    static void Describe(ClassBuilder<KameraSecimi>& c) {
        c.Field("AracKamerasi", &KameraSecimi::AracKamerasi);
        c.Operation("SonrakiGorunum", &KameraSecimi::SonrakiGorunum);
    }

    /// The camera takes the saved view; a value that is no view gives the first.
    void Start() override;
    /// Saves the camera's view when it changed.
    void Update() override;
    /// The camera's next view (the Kamera button).
    void SonrakiGorunum();

  private:
    VehicleCamera* Camera() const;
};

}  // namespace cd
