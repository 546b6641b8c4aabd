#include "settings/DilSecimi.h"

#include "core/SavedKeys.h"
#include "core/SavedState.h"
#include "core/Scenes.h"

namespace cd {

void DilSecimi::Describe(ClassBuilder<DilSecimi>& c) {
    c.Field("YuklenecekScene", &DilSecimi::YuklenecekScene);
    c.Operation("TurkceButon", &DilSecimi::TurkceButon);
    c.Operation("IngilizceButon", &DilSecimi::IngilizceButon);
    c.Operation("AlmancaButon", &DilSecimi::AlmancaButon);
    c.Operation("ItalyancaButon", &DilSecimi::ItalyancaButon);
    c.Operation("FransizcaButon", &DilSecimi::FransizcaButon);
    c.Operation("PortekizButon", &DilSecimi::PortekizButon);
}

void DilSecimi::Choose(int language) {
    SavedState::WriteInt(keys::DilAyari, language);
    LoadScene(YuklenecekScene);
}

CD_REGISTER_COMPONENT(DilSecimi);

}  // namespace cd
