// The paint of a driven car: its body gets the saved colour once, when the scene starts; a later
// change of "renk" shows at the next start.
#pragma once

#include "customise/Boya.h"

namespace cd {

class RenkOyunIci : public Boya<RenkOyunIci> {
  public:
    static void Describe(ClassBuilder<RenkOyunIci>& c) { DescribeFields(c); }
    void Start() override { PaintSaved(); }
};

}  // namespace cd
