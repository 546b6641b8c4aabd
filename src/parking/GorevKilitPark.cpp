#include "parking/GorevKilitPark.h"

namespace cd {

CD_REGISTER_COMPONENT(GorevKilitPark);

}  // namespace cd
