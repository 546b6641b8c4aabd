/*
 * Picks a warning text by the store's trouble and the player's language, and hands it to
 * DrawScreenNote() for the top edge of the screen. The three tables share one language order,
 * which SaveNoticeText() indexes; its null result is what tells DrawSaveNotice() to draw nothing.
 */
#include "platform/ui/SaveNotice.h"

#include <imgui.h>

#include <algorithm>
#include <array>

#include "platform/ui/ScreenNote.h"
#include "platform/ui/UiFonts.h"

namespace cd {

namespace {

using Texts = std::array<const char*, 6>;  // Turkish, English, German, Italian, French, Portuguese

// Neighbouring literals join into one string, so only the commas separate languages. A lost comma
// would fuse two texts, shift the later ones and leave the last entry null.
constexpr Texts kUnsaved = {
    "Henüz kaydedilmedi: disk kaydı kabul etmiyor. İlerlemen saklanıyor ve disk izin verince kaydedilecek.",
    "Not saved yet: the disk refuses the save. Your progress is kept and saved as soon as the disk allows.",
    "Noch nicht gespeichert: Der Datenträger nimmt den Spielstand nicht an. Dein Fortschritt bleibt erhalten "
    "und wird gespeichert, sobald es geht.",
    "Non ancora salvato: il disco rifiuta il salvataggio. I tuoi progressi restano e saranno salvati appena "
    "possibile.",
    "Pas encore enregistré : le disque refuse la sauvegarde. Ta progression est gardée et sera enregistrée "
    "dès "
    "que possible.",
    "Ainda não guardado: o disco recusa o progresso. O teu progresso fica guardado em memória e será gravado "
    "assim que possível.",
};

constexpr Texts kOtherGame = {
    "CityDrive başka bir yerde zaten açık: ilerlemen gösteriliyor, ama bu oturumdan hiçbir şey "
    "kaydedilmeyecek.",
    "CityDrive is already open elsewhere: your progress is shown, but nothing from this session will be "
    "saved.",
    "CityDrive läuft schon an anderer Stelle: Dein Fortschritt wird gezeigt, aber nichts aus dieser Sitzung "
    "wird gespeichert.",
    "CityDrive è già aperto altrove: i tuoi progressi sono mostrati, ma nulla di questa sessione sarà "
    "salvato.",
    "CityDrive est déjà ouvert ailleurs : ta progression est affichée, mais rien de cette session ne sera "
    "enregistré.",
    "O CityDrive já está aberto noutro lado: o teu progresso é mostrado, mas nada desta sessão será "
    "guardado.",
};

constexpr Texts kNotKept = {
    "Kayıt kullanılamıyor: bu oturumdaki ilerleme saklanmayacak. Ayrıntılar citydrive.log dosyasında.",
    "The save cannot be used: progress from this session will not be kept. Details are in citydrive.log.",
    "Der Spielstand ist nicht nutzbar: Fortschritt aus dieser Sitzung wird nicht behalten. Einzelheiten "
    "stehen in citydrive.log.",
    "Il salvataggio non è utilizzabile: i progressi di questa sessione non saranno conservati. Dettagli in "
    "citydrive.log.",
    "La sauvegarde est inutilisable : la progression de cette session ne sera pas conservée. Détails dans "
    "citydrive.log.",
    "O progresso guardado não pode ser usado: o desta sessão não será guardado. Detalhes em citydrive.log.",
};

// Counted from 1 like the saved language, not from 0 like the tables.
constexpr int kEnglish = 2;

}  // namespace

const char* SaveNoticeText(SqliteStore::Trouble trouble, int language) {
    // Language 3 reads entry 2, German; 0 or 9 falls back to 2 and reads entry 1, English. The
    // check comes before the subtraction, so the index stays within 0 to 5.
    const int index = (language >= 1 && language <= 6 ? language : kEnglish) - 1;
    switch (trouble) {
        case SqliteStore::Trouble::Unsaved:
            // cppcheck-suppress CastIntegerToAddressAtReturn ; it takes the table's literals for integers
            return kUnsaved[index];
        case SqliteStore::Trouble::OtherGame:
            // cppcheck-suppress CastIntegerToAddressAtReturn ; it takes the table's literals for integers
            return kOtherGame[index];
        case SqliteStore::Trouble::NotKept:
            // cppcheck-suppress CastIntegerToAddressAtReturn ; it takes the table's literals for integers
            return kNotKept[index];
        case SqliteStore::Trouble::None:
            break;
    }
    // Reached for None. The other results point to string literals, which live as long as the
    // program and must not be freed.
    return nullptr;
}

SaveNoticeMetrics SaveNoticeMetricsFor(glm::vec2 screen) {
    // Sized like the interface: against a 1080-pixel-high reference screen.
    const float scale = screen.y / 1080.0f;
    const float pad = 12.0f * scale;
    // On 1920 by 1080 this gives 26 pixel text, a pad of 12 and a wrap of 1400, as 1920 - 48 is
    // wider. On 640 by 360 the text would be 8.7 pixels and is held at 12, while pad and wrap
    // shrink on to 4 and about 467. On a narrow screen, such as 600 by 1080, the width decides:
    // 600 - 48 = 552.
    return {std::max(12.0f, 26.0f * scale), pad, std::min(screen.x - 4.0f * pad, 1400.0f * scale)};
}

void DrawSaveNotice(SqliteStore::Trouble trouble, int language, glm::vec2 screen, const UiFonts& fonts) {
    // A null text skips the drawing altogether, so no empty box appears. The colour is a dark red
    // with alpha 230 of 255, about 90 percent opaque.
    if (const char* text = SaveNoticeText(trouble, language))
        DrawScreenNote(text, NoteEdge::Top, IM_COL32(150, 20, 30, 230), screen, fonts);
}

}  // namespace cd
