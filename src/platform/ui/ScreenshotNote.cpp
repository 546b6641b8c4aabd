/*
 * Picks the success or failure text by one shared index and appends the file name to the success
 * text.
 */
#include "platform/ui/ScreenshotNote.h"

#include <array>

namespace cd {

namespace {

using Texts = std::array<const char*, 6>;  // Turkish, English, German, Italian, French, Portuguese
// The order must match kFailed and the language numbers. Each text ends in a space because the
// file name follows directly.
constexpr Texts kSaved = {
    "Ekran görüntüsü kaydedildi: ",   "Screenshot saved: ",
    "Bildschirmfoto gespeichert: ",   "Schermata salvata: ",
    "Capture d'écran enregistrée : ", "Captura de ecrã guardada: ",
};
constexpr Texts kFailed = {
    "Ekran görüntüsü kaydedilemedi (ayrıntılar citydrive.log dosyasında)",
    "The screenshot could not be saved (details in citydrive.log)",
    "Das Bildschirmfoto konnte nicht gespeichert werden (Einzelheiten in citydrive.log)",
    "Impossibile salvare la schermata (dettagli in citydrive.log)",
    "La capture d'écran n'a pas pu être enregistrée (détails dans citydrive.log)",
    "Não foi possível guardar a captura de ecrã (detalhes em citydrive.log)",
};
// Counted from 1 like the language parameter, not an array index.
constexpr int kEnglish = 2;

}  // namespace

std::string ScreenshotNoteText(const std::string& file, int language) {
    // Language 4 gives index 3, Italian; 0 or 9 gives index 1, English. The range is checked
    // before the cast, so a negative number cannot become a huge index.
    const size_t index = static_cast<size_t>((language >= 1 && language <= 6 ? language : kEnglish) - 1);
    return file.empty() ? std::string(kFailed[index]) : std::string(kSaved[index]) + file;
}

}  // namespace cd
