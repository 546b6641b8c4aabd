/*
 * Registers the component, whose fields and single operation are described in the header.
 */
#include "customise/Arabaisiksistmei.h"

namespace cd {

CD_REGISTER_COMPONENT(Arabaisiksistmei);

}  // namespace cd
