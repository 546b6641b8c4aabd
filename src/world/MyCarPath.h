// A level-design aid on a route object: its waypoints are its active descendants, depth first. The
// debug view draws the route as a closed loop of lines with a sphere on each waypoint; nothing reads
// `nodes` during play.
#pragma once

#include <vector>

#include "core/ComponentClass.h"

namespace cd {

class MyCarPath : public Component {
  public:
    Vec4 lineColor{0.0f};            ///< the guide colour
    std::vector<SceneObject> nodes;  ///< the route's waypoints

    static void Describe(ClassBuilder<MyCarPath>& c) {
        c.Field("lineColor", &MyCarPath::lineColor);
        c.Field("nodes", &MyCarPath::nodes);
    }

    void Create() override { CollectNodes(); }
    void DrawGuides(GuideDrawing& guides) override;

  private:
    void CollectNodes();
    void CollectBelow(SceneObject object);
};

}  // namespace cd
