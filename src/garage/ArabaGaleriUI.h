// A carousel of the garage (garage/Carousel.h).
#pragma once

#include "garage/Carousel.h"

namespace cd {

class ArabaGaleriUI : public Carousel<ArabaGaleriUI> {};

}  // namespace cd
