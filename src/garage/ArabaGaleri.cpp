#include "garage/ArabaGaleri.h"

namespace cd {

CD_REGISTER_COMPONENT(ArabaGaleri);

}  // namespace cd
