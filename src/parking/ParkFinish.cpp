#include "parking/ParkFinish.h"

namespace cd {

CD_REGISTER_COMPONENT(ParkFinish);

}  // namespace cd
