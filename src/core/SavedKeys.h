// Every key of the saved state, by its exact text. The numbered families are built by one function
// each; they return views of texts built once, so readers in the frame step allocate nothing.
#pragma once

#include <array>
#include <string_view>

namespace cd::keys {

// First run and language.
inline constexpr std::string_view ilkacilis = "ilkacilis";  ///< 1 = first-run initialisation completed
inline constexpr std::string_view ilkekran = "ilkekran";    ///< 1 = first-screen language chosen
inline constexpr std::string_view DilAyari = "DilAyari";    ///< interface language 1..6

// Settings.
inline constexpr std::string_view kalite = "kalite";    ///< graphics quality 1 low, 2 medium, 3 high
inline constexpr std::string_view kontrol = "kontrol";  ///< control scheme 1 buttons, 2 wheel, 3 tilt
inline constexpr std::string_view TrafikSistemi = "TrafikSistemi";
inline constexpr std::string_view Agaclar = "Agaclar";
inline constexpr std::string_view Masalar = "Masalar";
inline constexpr std::string_view TrafikTabelalari = "TrafikTabelalari";
inline constexpr std::string_view Koniler = "Koniler";
inline constexpr std::string_view SokakLamba = "SokakLamba";
inline constexpr std::string_view FPSsayaci = "FPSsayaci";  ///< frame-rate counter 1 shown, 0 hidden

// The player's preferences beyond the original settings (keys of this game's own; 0 = never chosen).
inline constexpr std::string_view EfektSesiAzalt = "EfektSesiAzalt";  ///< percent below full sound, 0..100
inline constexpr std::string_view MuzikSesiAzalt = "MuzikSesiAzalt";  ///< percent below full music, 0..100
inline constexpr std::string_view HizBirimi = "HizBirimi";            ///< dashboard unit: 2 mph, else km/h
inline constexpr std::string_view DokunmatikGoster =
    "DokunmatikGoster";  ///< 1 = touch controls on a desktop too
inline constexpr std::string_view DokunmatikBoyut = "DokunmatikBoyut";  ///< touch controls' size, percent
inline constexpr std::string_view SurusIpucu = "SurusIpucu";            ///< 1 = the driving hints were shown
inline constexpr std::string_view OtomatikDuraklatma =
    "OtomatikDuraklatma";  ///< kAutoPauseOff = no pause when the player leaves the game, else pause
inline constexpr int kAutoPauseOff = 2;
inline constexpr std::string_view KameraGorunumu =
    "KameraGorunumu";  ///< driving camera: 0 chase near, 1 chase far, 2 bonnet, 3 top-down

/// The six scene-density keys, in the order every writer writes them.
inline constexpr std::array<std::string_view, 6> kDensityKeys = {TrafikSistemi,    Agaclar, Masalar,
                                                                 TrafikTabelalari, Koniler, SokakLamba};

// Economy, ads and customisation.
inline constexpr std::string_view DahiliPara = "DahiliPara";      ///< coin balance
inline constexpr std::string_view reklamkaldir = "reklamkaldir";  ///< 1 = ads removed
inline constexpr std::string_view renk = "renk";                  ///< body colour 1..11
inline constexpr std::string_view spoiler = "spoiler";            ///< spoiler 1..6
inline constexpr std::string_view plaka = "plaka";                ///< number-plate text
inline constexpr std::string_view oyuncuadi = "oyuncuadi";        ///< driver-name text

// Cars.
inline constexpr std::string_view ArabaSatinAlindimi = "ArabaSatinAlindimi";    ///< 1 = some car owned
inline constexpr std::string_view ArabaSatinSecildimi = "ArabaSatinSecildimi";  ///< 1 = some car selected

/// The eight car numbers in garage order; 22 is the off-road variant of car 2.
inline constexpr std::array<int, 8> kCarNumbers = {1, 2, 22, 3, 4, 5, 6, 7};

/// "GOLF<car>SatinAlindimi": 1 = car owned. `car` is one of kCarNumbers.
std::string_view GolfSatinAlindimi(int car);
/// "GOLF<car>Sec": 1 = car chosen. `car` is one of kCarNumbers.
std::string_view GolfSec(int car);

// Play mode.
inline constexpr std::string_view GorevSistemi = "GorevSistemi";  ///< 1 = city mission mode
inline constexpr std::string_view ParkSistemi = "ParkSistemi";    ///< 1 = parking mission mode
inline constexpr std::string_view gorev = "gorev";                ///< city mission 1..30, 0 none
inline constexpr std::string_view parkgorev = "parkgorev";        ///< parking mission 1..30, 0 none

inline constexpr int kLevelCount = 30;

/// "gorevkilit<n>", n in 1..30: lock key of city mission n (0 hides its list entry).
std::string_view GorevKilit(int n);
/// "parkgorevkilit<n>", n in 1..30: lock key of parking mission n.
std::string_view ParkGorevKilit(int n);

/// "gorevkazanildi<n>", n in 1..30: a key of this game's own, 1 once city mission n has been won
/// (the completion step writes it); its list entry is marked won.
std::string_view GorevKazanildi(int n);
/// "parkgorevkazanildi<n>", n in 1..30: the same for parking mission n.
std::string_view ParkGorevKazanildi(int n);

/// The initial next-level key of every level; written only by a level whose scene leaves it unset.
inline constexpr std::string_view gorevkilit = "gorevkilit";

}  // namespace cd::keys
