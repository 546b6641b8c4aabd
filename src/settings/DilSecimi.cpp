/*
 * Saves the language a button stands for and loads the scene named in YuklenecekScene.
 */
#include "settings/DilSecimi.h"

#include "core/LanguageButtons.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/Scenes.h"

namespace cd {

void DilSecimi::Describe(ClassBuilder<DilSecimi>& c) {
    c.Field("YuklenecekScene", &DilSecimi::YuklenecekScene);
    DescribeLanguageButtons(c);
}

void DilSecimi::Choose(int language) {
    // Written before the load, so the starting scene reads the new number.
    SavedState::WriteInt(keys::DilAyari, language);
    LoadScene(YuklenecekScene);
}

CD_REGISTER_COMPONENT(DilSecimi);

}  // namespace cd
