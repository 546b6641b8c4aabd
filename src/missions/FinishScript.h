// The finish line of a city mission.
#pragma once

#include "missions/FinishLine.h"

namespace cd {

struct CityFinishKind;
using FinishScript = FinishLine<CityFinishKind>;

}  // namespace cd
