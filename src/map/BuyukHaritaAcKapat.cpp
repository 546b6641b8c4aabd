/*
 * Pairs the map panel's visibility with the play state through PausePlay and ResumePlay, keeping
 * no state itself.
 */
#include "map/BuyukHaritaAcKapat.h"

#include "menus/PlayPause.h"

namespace cd {

void BuyukHaritaAcKapat::BuyukHaritayiAc() {
    BuyukHarita.SetActive(true);
    PausePlay();
}

void BuyukHaritaAcKapat::BuyukHaritayiKapat() {
    BuyukHarita.SetActive(false);
    ResumePlay();
}

CD_REGISTER_COMPONENT(BuyukHaritaAcKapat);

}  // namespace cd
