// Navigation at a glance: an arrow over the player's car in the 3D view that points at the nearest
// goal in play (a finish line, a parking bay, a target not yet collected, the speed road), the
// distance to it in metres, and on the minimap a mark at that goal, or at the minimap's edge in its
// direction while the goal lies beyond what the minimap shows.
//
// The scene lists every goal of every level; a goal is in play while it is active in the hierarchy,
// so only the running level's goals count (its root is the only one active), a collected target drops
// out as it goes, and when the level ends (won, timed out, lost) its root is hidden and the arrow, the
// distance and the mark go with the last goal. In free drive nothing shows.
#pragma once

#include <vector>

#include "core/ComponentClass.h"

namespace cd {

class HedefGostergesi : public Component {
  public:
    std::vector<SceneObject> Arabalar;  ///< the player's cars; the one active in the hierarchy is followed
    std::vector<SceneObject> Hedefler;  ///< every goal of the scene's levels
    SceneObject Ok;                     ///< the arrow in the 3D view; its +Z is turned toward the goal
    SceneObject HaritaIsareti;          ///< the minimap's mark of the goal; its +Z points away from the car
    SceneObject MesafePaneli;           ///< the distance display, shown while there is a goal
    TextLabel Mesafe;                   ///< the distance, "240 m"
    float OkYuksekligi = 3.0f;          ///< metres: the arrow above the car's origin
    float OkOnde = 0.0f;                ///< metres: the arrow ahead of the car's origin
    float IsaretYuksekligi = 40.0f;     ///< metres: the minimap mark's height, under the minimap camera
    float HaritaMenzili = 45.0f;        ///< metres from the car to the minimap's edge

    static void Describe(ClassBuilder<HedefGostergesi>& c) {
        c.Field("Arabalar", &HedefGostergesi::Arabalar);
        c.Field("Hedefler", &HedefGostergesi::Hedefler);
        c.Field("Ok", &HedefGostergesi::Ok);
        c.Field("HaritaIsareti", &HedefGostergesi::HaritaIsareti);
        c.Field("MesafePaneli", &HedefGostergesi::MesafePaneli);
        c.Field("Mesafe", &HedefGostergesi::Mesafe);
        c.Field("OkYuksekligi", &HedefGostergesi::OkYuksekligi);
        c.Field("OkOnde", &HedefGostergesi::OkOnde);
        c.Field("IsaretYuksekligi", &HedefGostergesi::IsaretYuksekligi);
        c.Field("HaritaMenzili", &HedefGostergesi::HaritaMenzili);
    }

    /// After the frame's steps, so the arrow stands where the car is drawn.
    void LateUpdate() override;

  private:
    SceneObject ActiveCar() const;
    /// The goal in play nearest to `from` along the ground; unset when none is.
    SceneObject NearestGoal(Vec3 from) const;
    void Show(bool shown) const;

    long long shownMetres_ = -1;  ///< what the label says, so it is written only when it changes
};

}  // namespace cd
