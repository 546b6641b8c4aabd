#include "customise/RenkOyunIci.h"

namespace cd {

CD_REGISTER_COMPONENT(RenkOyunIci);

}  // namespace cd
