// Translated labels: each carries its own texts, one per interface language, typed into the scene,
// and picks one when its scene starts. DilSistemim1 also carries four texts that no language number
// selects; the scene may fill them, and they are never shown.
#pragma once

#include <string>

#include "core/ComponentClass.h"
#include "core/SavedKeys.h"
#include "core/SavedState.h"

namespace cd {

/// The label field and the six texts, in the order of the language numbers 1 to 6 ("DilAyari").
template <class T>
void DescribeTranslations(ClassBuilder<T>& c) {
    c.Field("uiTextDosyasi", &T::uiTextDosyasi);
    c.Field("MetinTurkce", &T::MetinTurkce);
    c.Field("MetinIngilizce", &T::MetinIngilizce);
    c.Field("MetinAlmanca", &T::MetinAlmanca);
    c.Field("MetinItalyanca", &T::MetinItalyanca);
    c.Field("MetinFransizca", &T::MetinFransizca);
    c.Field("MetinPortekizce", &T::MetinPortekizce);
}

/// Sets the label to the saved language's text; a number outside 1 to 6 (0 before any choice) leaves
/// the text the scene gave it.
template <class T>
void ShowTranslation(const T& label) {
    const std::string* texts[] = {&label.MetinTurkce,    &label.MetinIngilizce, &label.MetinAlmanca,
                                  &label.MetinItalyanca, &label.MetinFransizca, &label.MetinPortekizce};
    const int32_t language = SavedState::ReadInt(keys::DilAyari);
    if (language >= 1 && language <= 6) label.uiTextDosyasi.SetText(*texts[language - 1]);
}

class DilSistemim : public Component {
  public:
    TextLabel uiTextDosyasi;  ///< the label this component controls
    std::string MetinTurkce, MetinIngilizce, MetinAlmanca, MetinItalyanca, MetinFransizca, MetinPortekizce;

    static void Describe(ClassBuilder<DilSistemim>& c) { DescribeTranslations(c); }
    void Start() override { ShowTranslation(*this); }
};

class DilSistemim1 : public Component {
  public:
    TextLabel uiTextDosyasi;
    std::string MetinTurkce, MetinIngilizce, MetinAlmanca, MetinItalyanca, MetinFransizca, MetinPortekizce;
    std::string MetinRusca, MetinCince, MetinIspanyolca, MetinHintce;  ///< carried for the scene, never shown

    static void Describe(ClassBuilder<DilSistemim1>& c) {
        DescribeTranslations(c);
        c.Field("MetinRusca", &DilSistemim1::MetinRusca);
        c.Field("MetinCince", &DilSistemim1::MetinCince);
        c.Field("MetinIspanyolca", &DilSistemim1::MetinIspanyolca);
        c.Field("MetinHintce", &DilSistemim1::MetinHintce);
    }
    void Start() override { ShowTranslation(*this); }
};

}  // namespace cd
