/*
 * Gives keys and gamepad inputs a name in the player's language and writes those names into texts.
 * TuslariYaz walks the bindable buttons, asks for the input bound to each one and puts the name
 * from TusAdiGoster in its place. TusAdiGoster starts from the English name that InputName returns
 * and translates it through the table, or by its keypad prefix. The tables are constant, so
 * nothing is kept between calls.
 */
#include "settings/TusAdlari.h"

#include "core/DrivingKeys.h"
#include "settings/TusAtama.h"

namespace cd {

namespace {

// Each row pairs an English name with its six texts, in the order of the language numbers 1 to 6.
// The English name must equal the InputName result exactly, capitals and spaces included, or the
// row is never found. Inputs without a row keep their English name, so only names that need a
// translation or a symbol belong here.
constexpr TusAdi kNames[] = {
    {"Up", {"↑", "↑", "↑", "↑", "↑", "↑"}},
    {"Down", {"↓", "↓", "↓", "↓", "↓", "↓"}},
    {"Left", {"←", "←", "←", "←", "←", "←"}},
    {"Right", {"→", "→", "→", "→", "→", "→"}},
    {"Space", {"Boşluk", "Space", "Leertaste", "Spazio", "Espace", "Espaço"}},
    {"Return", {"Enter", "Enter", "Eingabe", "Invio", "Entrée", "Enter"}},
    {"Backspace", {"Geri Sil", "Backspace", "Rücktaste", "Backspace", "Retour arrière", "Retrocesso"}},
    {"CapsLock", {"Büyük Harf", "Caps Lock", "Feststelltaste", "Bloc Maiusc", "Verr. Maj", "Caps Lock"}},
    {"Left Shift",
     {"Sol Shift", "Left Shift", "Umschalt links", "Maiusc sinistro", "Maj gauche", "Shift esquerdo"}},
    {"Right Shift",
     {"Sağ Shift", "Right Shift", "Umschalt rechts", "Maiusc destro", "Maj droite", "Shift direito"}},
    {"Left Ctrl", {"Sol Ctrl", "Left Ctrl", "Strg links", "Ctrl sinistro", "Ctrl gauche", "Ctrl esquerdo"}},
    {"Right Ctrl", {"Sağ Ctrl", "Right Ctrl", "Strg rechts", "Ctrl destro", "Ctrl droit", "Ctrl direito"}},
    {"Left Alt", {"Sol Alt", "Left Alt", "Alt links", "Alt sinistro", "Alt gauche", "Alt esquerdo"}},
    {"Right Alt", {"Alt Gr", "Alt Gr", "Alt Gr", "Alt Gr", "Alt Gr", "Alt Gr"}},
    {"Insert", {"Ekle", "Insert", "Einfg", "Ins", "Inser", "Insert"}},
    {"Delete", {"Sil", "Delete", "Entf", "Canc", "Suppr", "Delete"}},
    {"Home", {"Başa", "Home", "Pos1", "Inizio", "Origine", "Home"}},
    {"End", {"Sona", "End", "Ende", "Fine", "Fin", "End"}},
    {"PageUp", {"Sayfa Yukarı", "Page Up", "Bild auf", "Pag su", "Page préc.", "Page Up"}},
    {"PageDown", {"Sayfa Aşağı", "Page Down", "Bild ab", "Pag giù", "Page suiv.", "Page Down"}},
    {"Left GUI",
     {"Sol Windows", "Left Windows", "Windows links", "Windows sinistro", "Windows gauche",
      "Windows esquerdo"}},
    {"Right GUI",
     {"Sağ Windows", "Right Windows", "Windows rechts", "Windows destro", "Windows droite",
      "Windows direito"}},
    {"Menu", {"Menü", "Menu", "Menü", "Menu", "Menu", "Menu"}},
    {"Application", {"Menü", "Menu", "Menü", "Menu", "Menu", "Menu"}},
    {"PrintScreen", {"Ekran Görüntüsü", "Print Screen", "Druck", "Stamp", "Impr. écran", "Print Screen"}},
    {"ScrollLock", {"Kaydırma Kilidi", "Scroll Lock", "Rollen", "Bloc Scorr", "Arrêt défil", "Scroll Lock"}},
    {"Pause", {"Duraklat", "Pause", "Pause", "Pausa", "Pause", "Pausa"}},
    {"Numlock", {"Num Lock", "Num Lock", "Num", "Bloc Num", "Verr. Num", "Num Lock"}},
    {"Back", {"Geri", "Back", "Zurück", "Indietro", "Retour", "Voltar"}},
    {"Guide", {"Ana Tuş", "Guide", "Home-Taste", "Tasto Home", "Touche Home", "Botão Home"}},
    {"Start", {"Start", "Start", "Start", "Start", "Start", "Start"}},
    {"Misc", {"Ek Tuş", "Misc", "Zusatztaste", "Tasto extra", "Touche extra", "Botão extra"}},
    {"Paddle 1", {"Arka Tuş 1", "Paddle 1", "Paddle 1", "Paletta 1", "Palette 1", "Patilha 1"}},
    {"Paddle 2", {"Arka Tuş 2", "Paddle 2", "Paddle 2", "Paletta 2", "Palette 2", "Patilha 2"}},
    {"Paddle 3", {"Arka Tuş 3", "Paddle 3", "Paddle 3", "Paletta 3", "Palette 3", "Patilha 3"}},
    {"Paddle 4", {"Arka Tuş 4", "Paddle 4", "Paddle 4", "Paletta 4", "Palette 4", "Patilha 4"}},
    {"Touchpad", {"Dokunmatik Yüzey", "Touchpad", "Touchpad", "Touchpad", "Pavé tactile", "Touchpad"}},
    {"D-pad up", {"Yön ↑", "D-pad ↑", "Steuerkreuz ↑", "Croce ↑", "Croix ↑", "Direcional ↑"}},
    {"D-pad down", {"Yön ↓", "D-pad ↓", "Steuerkreuz ↓", "Croce ↓", "Croix ↓", "Direcional ↓"}},
    {"D-pad left", {"Yön ←", "D-pad ←", "Steuerkreuz ←", "Croce ←", "Croix ←", "Direcional ←"}},
    {"D-pad right", {"Yön →", "D-pad →", "Steuerkreuz →", "Croce →", "Croix →", "Direcional →"}},
    {"Left stick left",
     {"Sol Çubuk ←", "Left Stick ←", "Linker Stick ←", "Levetta sin. ←", "Stick gauche ←",
      "Analógico esq. ←"}},
    {"Left stick right",
     {"Sol Çubuk →", "Left Stick →", "Linker Stick →", "Levetta sin. →", "Stick gauche →",
      "Analógico esq. →"}},
    {"Left stick up",
     {"Sol Çubuk ↑", "Left Stick ↑", "Linker Stick ↑", "Levetta sin. ↑", "Stick gauche ↑",
      "Analógico esq. ↑"}},
    {"Left stick down",
     {"Sol Çubuk ↓", "Left Stick ↓", "Linker Stick ↓", "Levetta sin. ↓", "Stick gauche ↓",
      "Analógico esq. ↓"}},
    {"Right stick left",
     {"Sağ Çubuk ←", "Right Stick ←", "Rechter Stick ←", "Levetta des. ←", "Stick droit ←",
      "Analógico dir. ←"}},
    {"Right stick right",
     {"Sağ Çubuk →", "Right Stick →", "Rechter Stick →", "Levetta des. →", "Stick droit →",
      "Analógico dir. →"}},
    {"Right stick up",
     {"Sağ Çubuk ↑", "Right Stick ↑", "Rechter Stick ↑", "Levetta des. ↑", "Stick droit ↑",
      "Analógico dir. ↑"}},
    {"Right stick down",
     {"Sağ Çubuk ↓", "Right Stick ↓", "Rechter Stick ↓", "Levetta des. ↓", "Stick droit ↓",
      "Analógico dir. ↓"}},
};

// The trailing space is part of the prefix, and the translated prefixes end in one too, so the
// rest of the name can be appended as it is.
constexpr std::string_view kKeypad = "Keypad ";
// Also in language order, since the same index picks from here and from a row of kNames.
constexpr std::array<std::string_view, 6> kKeypadTexts = {"Tuş Takımı ", "Keypad ",    "Ziffernblock ",
                                                          "Tastierino ", "Pavé num. ", "Teclado num. "};

}  // namespace

// The span points into the constant table, so it stays valid for the whole run and its holder must
// not free anything.
std::span<const TusAdi> TusAdlari() {
    return kNames;
}

// Tries three sources in turn: a row that matches the whole name, the keypad prefix, and last the
// English name itself.
std::string TusAdiGoster(int code, int language) {
    // Language 3 gives index 2. A number outside 1 to 6, such as the 0 before any choice, gives
    // index 0, the Turkish text, so the index always fits the arrays of six.
    const size_t index = language >= 1 && language <= 6 ? static_cast<size_t>(language - 1) : 0;
    std::string english = InputName(code);
    // An input without a name shows as a dash, so the place in the label does not look blank.
    if (english.empty()) return "—";
    for (const TusAdi& name : kNames) {
        if (name.english == english) return std::string(name.texts[index]);
    }
    // Translates only the prefix and keeps the rest: "Keypad 5" in language 3 becomes
    // "Ziffernblock 5". This spares the table a row for each keypad key.
    if (english.starts_with(kKeypad))
        return std::string(kKeypadTexts[index]) + english.substr(kKeypad.size());
    return english;
}

// Takes the text by value and edits that copy, so the caller has to store the result. A place in
// braces that names no button stays as it stands.
std::string TuslariYaz(std::string text, int language) {
    for (int b = 0; b < TusAtama::kButtons; ++b) {
        // The braces belong to the search: without the closing one, a name such as Gaz1 would also
        // match the start of a longer Gaz10.
        const std::string placeholder = "{" + TusAtama::ButtonName(b) + "}";
        const auto [action, slot] = TusAtama::ButtonOf(b);
        // Loops because one text may name the same button more than once.
        for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
            const std::string name = TusAdiGoster(DrivingBinding(action, slot), language);
            text.replace(at, placeholder.size(), name);
            // Goes on behind the inserted name, so the name itself is not searched again. In "Gaz:
            // {Gaz1}" the place starts at 5; after "↑", three bytes in UTF-8, the search resumes
            // at 8. Positions count bytes, as size() does, not visible characters.
            at += name.size();
        }
    }
    return text;
}

}  // namespace cd
