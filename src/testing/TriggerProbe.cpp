// A test fixture for trigger volumes: logs every entry into and exit from its object's trigger as
// "trigger NAME: entered by OTHER" / "trigger NAME: left by OTHER" (a script adds it to the test
// area's speed gate).
#include "core/ComponentClass.h"
#include "core/Log.h"

namespace cd {

class TriggerProbe : public Component {
  public:
    static void Describe(ClassBuilder<TriggerProbe>&) {}
    void TriggerEnter(SceneObject other) override {
        Log("trigger " + gameObject().name() + ": entered by " + other.name());
    }
    void TriggerExit(SceneObject other) override {
        Log("trigger " + gameObject().name() + ": left by " + other.name());
    }
};

CD_REGISTER_COMPONENT(TriggerProbe);

}  // namespace cd
