#include "world/MyCarPath.h"

#include "core/Guides.h"

namespace cd {

namespace {

constexpr float kWaypointRadius = 0.3f;

}  // namespace

void MyCarPath::CollectNodes() {
    nodes.clear();
    CollectBelow(gameObject());
}

void MyCarPath::CollectBelow(SceneObject object) {
    for (int i = 0, n = object.childCount(); i < n; ++i) {
        const SceneObject child = object.child(i);
        if (!child.activeInHierarchy()) continue;
        nodes.push_back(child);
        CollectBelow(child);
    }
}

void MyCarPath::DrawGuides(GuideDrawing& guides) {
    guides.SetColor(lineColor);
    // The route may have changed since the scene started (a level designer moving waypoints).
    CollectNodes();
    const size_t count = nodes.size();
    for (size_t i = 0; i < count; ++i) {
        // The loop closes from the last waypoint to the first; a lone waypoint is reached from the origin.
        const Vec3 from = i > 0        ? nodes[i - 1].position()
                          : count >= 2 ? nodes[count - 1].position()
                                       : Vec3(0.0f);
        const Vec3 to = nodes[i].position();
        guides.Line(from, to);
        guides.SolidSphere(to, kWaypointRadius);
    }
}

CD_REGISTER_COMPONENT(MyCarPath);

}  // namespace cd
