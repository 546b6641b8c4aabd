/*
 * Registers one won-mark component per list, both from the same template.
 */
#include "missions/KazanilanSeviyeler.h"

namespace cd {

CD_REGISTER_COMPONENT(GorevKazanilanlar);
CD_REGISTER_COMPONENT(ParkKazanilanlar);

}  // namespace cd
