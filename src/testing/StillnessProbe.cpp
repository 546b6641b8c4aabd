// A test fixture for things that should stand still: `Mark` remembers where `target` stands, and from
// then on `moved` turns true (for good) once it is farther than `tolerance` metres from there.
#include "core/ComponentClass.h"

namespace cd {

class StillnessProbe : public Component {
  public:
    SceneObject target;
    float tolerance = 0.01f;  ///< metres
    bool moved = false;

    static void Describe(ClassBuilder<StillnessProbe>& c) {
        c.Field("target", &StillnessProbe::target);
        c.Field("tolerance", &StillnessProbe::tolerance);
        c.Field("moved", &StillnessProbe::moved);
        c.Operation("Mark", &StillnessProbe::Mark);
    }
    void Mark() {
        mark_ = target.position();
        moved = false;
        marked_ = true;
    }
    void LateUpdate() override {
        if (marked_ && glm::length(target.position() - mark_) > tolerance) moved = true;
    }

  private:
    Vec3 mark_{0.0f};
    bool marked_ = false;
};

CD_REGISTER_COMPONENT(StillnessProbe);

}  // namespace cd
