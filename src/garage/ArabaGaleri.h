// A carousel of the garage (garage/Carousel.h).
#pragma once

#include "garage/Carousel.h"

namespace cd {

class ArabaGaleri : public Carousel<ArabaGaleri> {};

}  // namespace cd
