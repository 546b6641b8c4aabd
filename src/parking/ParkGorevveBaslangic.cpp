/*
 * Registers the component; its behaviour is defined inline in the header.
 */
#include "parking/ParkGorevveBaslangic.h"

namespace cd {

CD_REGISTER_COMPONENT(ParkGorevveBaslangic);

}  // namespace cd
