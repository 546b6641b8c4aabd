/*
 * Registers the two timed loading screens, each under its own class name.
 */
#include "menus/ReklamYuklemeBekletme.h"
#include "menus/ReklamYuklemeOncesiLoadingSahne.h"

namespace cd {

CD_REGISTER_COMPONENT(ReklamYuklemeBekletme);
CD_REGISTER_COMPONENT(ReklamYuklemeOncesiLoadingSahne);

}  // namespace cd
