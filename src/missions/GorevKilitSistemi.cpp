/*
 * Registers the KilitListesi template bound to the city missions' lock keys.
 */
#include "missions/GorevKilitSistemi.h"

namespace cd {

CD_REGISTER_COMPONENT(GorevKilitSistemi);

}  // namespace cd
