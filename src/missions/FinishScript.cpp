#include "missions/FinishScript.h"

namespace cd {

CD_REGISTER_COMPONENT(FinishScript);

}  // namespace cd
