// Two buttons that hide and show the player's car, for looking at a scene without it.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class BugTest : public Component {
  public:
    SceneObject araba;  ///< the car object

    static void Describe(ClassBuilder<BugTest>& c) {
        c.Field("araba", &BugTest::araba);
        c.Operation("arabakapat", &BugTest::arabakapat);
        c.Operation("arabaac", &BugTest::arabaac);
    }

    void arabakapat() { araba.SetActive(false); }
    void arabaac() { araba.SetActive(true); }
};

}  // namespace cd
