#include "garage/ArabaGaleriUI.h"

namespace cd {

CD_REGISTER_COMPONENT(ArabaGaleriUI);

}  // namespace cd
