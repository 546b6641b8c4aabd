// A start pose set in the scene: where a level puts the player's car when it starts. The city
// mission's clock and the parking mission's start both hold one and describe it the same way.
#pragma once

#include "core/ComponentClass.h"
#include "core/SceneObject.h"

namespace cd {

struct BaslangicPozu {
    float PozisyonXdegeri = 0, PozisyonYdegeri = 0, PozisyonZdegeri = 0;  ///< world position, metres
    float RotasyonXdegeri = 0, RotasyonYdegeri = 0, RotasyonZdegeri = 0;  ///< world Euler angles, degrees

    /// Registers the six values of a class's member `group` under the names the scenes use.
    template <class T>
    static void Describe(ClassBuilder<T>& c, BaslangicPozu T::*group) {
        c.Field("PozisyonXdegeri", group, &BaslangicPozu::PozisyonXdegeri);
        c.Field("PozisyonYdegeri", group, &BaslangicPozu::PozisyonYdegeri);
        c.Field("PozisyonZdegeri", group, &BaslangicPozu::PozisyonZdegeri);
        c.Field("RotasyonXdegeri", group, &BaslangicPozu::RotasyonXdegeri);
        c.Field("RotasyonYdegeri", group, &BaslangicPozu::RotasyonYdegeri);
        c.Field("RotasyonZdegeri", group, &BaslangicPozu::RotasyonZdegeri);
    }

    /// Puts `araba` there: position first, then rotation.
    void Uygula(const SceneObject& araba) const {
        araba.SetPosition(Vec3(PozisyonXdegeri, PozisyonYdegeri, PozisyonZdegeri));
        araba.SetEulerAngles(Vec3(RotasyonXdegeri, RotasyonYdegeri, RotasyonZdegeri));
    }
};

}  // namespace cd
