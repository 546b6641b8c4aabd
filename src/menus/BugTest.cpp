#include "menus/BugTest.h"

namespace cd {

CD_REGISTER_COMPONENT(BugTest);

}  // namespace cd
