// A test fixture for taps on the 3D view: a tap hands `body` (a kinematic prop) to the simulation, so
// that it falls, and logs "released NAME".
#include "core/ComponentClass.h"
#include "core/Log.h"

namespace cd {

class TapRelease : public Component {
  public:
    RigidBody body;
    static void Describe(ClassBuilder<TapRelease>& c) { c.Field("body", &TapRelease::body); }
    void Tap() override {
        Log("released " + gameObject().name());
        body.SetKinematic(false);
    }
};

CD_REGISTER_COMPONENT(TapRelease);

}  // namespace cd
