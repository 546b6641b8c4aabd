/*
 * Registers the two translated label components, whose code is all in the header.
 */
#include "settings/DilSistemim.h"

namespace cd {

CD_REGISTER_COMPONENT(DilSistemim);
CD_REGISTER_COMPONENT(DilSistemim1);

}  // namespace cd
