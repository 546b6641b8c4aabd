// Prepares the city scene for its play mode when it is created, before any scene-start step: the
// mission and parking groups on or off, the six scene-density keys forced to 1 for either kind of
// level, and the other kind's number key cleared.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class OyunModuSecimi : public Component {
  public:
    SceneObject AnaGorevObjesi;     ///< the main mission group
    SceneObject GorevGeriSayaci;    ///< the mission countdown
    SceneObject GorevTespitObjesi;  ///< the mission detection group
    SceneObject ParkmoduGorevleri;  ///< the parking mission group

    static void Describe(ClassBuilder<OyunModuSecimi>& c) {
        c.Field("AnaGorevObjesi", &OyunModuSecimi::AnaGorevObjesi);
        c.Field("GorevGeriSayaci", &OyunModuSecimi::GorevGeriSayaci);
        c.Field("GorevTespitObjesi", &OyunModuSecimi::GorevTespitObjesi);
        c.Field("ParkmoduGorevleri", &OyunModuSecimi::ParkmoduGorevleri);
    }

    void Create() override;
};

}  // namespace cd
