// The bay of a parking mission: entering it with the car wins the level, at any speed or angle.
#pragma once

#include "missions/FinishLine.h"

namespace cd {

struct ParkingBayKind;
using ParkFinish = FinishLine<ParkingBayKind>;

}  // namespace cd
