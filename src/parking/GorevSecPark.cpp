#include "parking/GorevSecPark.h"

namespace cd {

CD_REGISTER_COMPONENT(GorevSecPark);

}  // namespace cd
