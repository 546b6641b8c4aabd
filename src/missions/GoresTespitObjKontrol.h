// The eight per-car detection objects are live in either kind of level and off in free drive.
#pragma once

#include "core/ComponentClass.h"

namespace cd {

class GoresTespitObjKontrol : public Component {
  public:
    // One per car, in garage order: 1, 2, 22, 3, 4, 5, 6, 7.
    SceneObject GorevTespitObje1, GorevTespitObje2, GorevTespitObje22, GorevTespitObje3, GorevTespitObje4,
        GorevTespitObje5, GorevTespitObje6, GorevTespitObje7;

    static void Describe(ClassBuilder<GoresTespitObjKontrol>& c);
    void Start() override;

  private:
    void SetAll(bool active);
};

}  // namespace cd
