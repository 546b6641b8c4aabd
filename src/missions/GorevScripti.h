// The clock of a city mission: puts the car at the mission's start pose, holds the camera off and an
// obstacle in place behind a countdown for 3 seconds, then counts the time limit down on screen and
// shows the time-up panel when it runs out. Winning is the finish line's or a scoring member's.
#pragma once

#include "core/ComponentClass.h"
#include "missions/BaslangicPozu.h"

namespace cd {

class GorevScripti : public Component {
  public:
    float timer = 0;                   ///< remaining seconds; the scene sets the time limit
    SceneObject Engel;                 ///< obstacle during the opening countdown
    SceneObject Kamera;                ///< the object with the vehicle camera
    TextLabel GorevSuresi;             ///< shows the remaining time
    SceneObject geriSayacObje;         ///< the opening countdown
    SceneObject GorevSistemiKomple;    ///< the whole mission system, hidden at time-out
    SceneObject ArabaKontrolCanvasi;   ///< the car's on-screen controls
    SceneObject PauseMenuButonKaldir;  ///< the pause button
    SceneObject SureBittiCanvas;       ///< the time-up panel
    SceneObject Araba;                 ///< the player's car
    BaslangicPozu Poz;                 ///< where the car starts

    static void Describe(ClassBuilder<GorevScripti>& c);
    void Start() override;
    void Update() override;

  private:
    Routine LoseTime();
    void SetVehicleCamera(bool enabled);
};

}  // namespace cd
