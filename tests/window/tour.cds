# The game's screens in one sitting, as a player goes through them: the first screen's language
# picker, the shop (a car bought), the garage (its interstitial ad closed) with its paint, spoiler and
# plate, every tab of the settings (a driving key bound by a key event of the window), the parking
# and mission lists, city mission 11 driven for two seconds on that key, its pause panel and a
# rewarded video from there, and back to the menu. Played in the window by window/tour_test.sh, drawn
# frame by frame with the sound on, so that the window's layer (its events, the renderer, the
# interface, the sound device) runs through every kind of screen; the sanitizer build runs it too. A
# headless run plays the same. Game time and ad time are waited out in long frames: every frame
# drawn costs, under the sanitizers most of all.
start
click @Canvas/DilSistemi/Diller/Ingilizce
expect scene AnaMenu
expect int DilAyari 2
frames 4 1.0
frames 2

# The shop: car 2 bought on its card with exactly its price.
click @Canvas/AnaMenu1/Butonlar/Market
frames 2
click @Canvas/Market/Sonraki
frames 2
set int DahiliPara ShopManager.Arac2Fiyati
click @Canvas/Market/Kartlar/Kart2/SatinAl
frames 2
expect int DahiliPara 0
expect int GOLF2SatinAlindimi 1
set int DahiliPara 18000
click @Canvas/Market/Geri
frames 2

# The garage, after the interstitial it shows: purple paint, the racing wing, a plate typed and
# saved (which reloads the menu).
click @Canvas/AnaMenu1/Butonlar/Garaj
frames 3 1.0
expect ad interstitial true
ad close
frames 2
click @Canvas/GarajAcMenu/Butonlar/Modifiye
frames 2
click @Canvas/ModifiyePaneli/RenkModifiyesi/Renkler/Mor
frames 2
click @Canvas/ModifiyePaneli/Sekmeler/Spoiler
click @Canvas/ModifiyePaneli/SpoilerModifiyesi/Ruzgarliklar/Ruzgarlik3
frames 2
click @Canvas/ModifiyePaneli/Sekmeler/Plaka
type @Surucu//Plaka.PlakaVarible "06 ÇĞ 34"
frames 2
click @Canvas/ModifiyePaneli/PlakaModifiyesi/PlakaKaydet
expect scene AnaMenu
expect text plaka "06 ÇĞ 34"
frames 2

# Every tab of the settings: the high preset, the traffic off, gas bound to K, German, the save panel.
click @Canvas/AnaMenu1/Butonlar/Ayarlar
click @Canvas/AyarlarMenu/Sekmeler/Grafik
click @Canvas/AyarlarMenu/GrafikAyari/Secenekler/Yuksek
frames 2
expect quality 5
click @Canvas/AyarlarMenu/Sekmeler/Performans
click @Canvas/AyarlarMenu/PerformansAyari/Satirlar/TrafikSistemi/Acik
frames 2
expect int TrafikSistemi 0
click @Canvas/AyarlarMenu/Sekmeler/Kontrol
click @Canvas/AyarlarMenu/KontrolAyari/Tuslar/Degistir
frames 2
click @Canvas/TusAtamaPenceresi/Gaz/Tus1
key "K" down
frames 1
key "K" up
frames 2
expect label @Canvas/TusAtamaPenceresi/Gaz/Tus1 "K"
expect int TusGaz1 14
click @Canvas/TusAtamaPenceresi/Kapat
click @Canvas/AyarlarMenu/Sekmeler/Kayit
frames 2
click @Canvas/AyarlarMenu/Sekmeler/Dil
click @Canvas/AyarlarMenu/DilAyari/Diller/Almanca
expect scene AnaMenu
expect int DilAyari 3
frames 2

# The two level lists, then city mission 11 driven flat out for two seconds on the key just bound.
click @Canvas/AnaMenu1/Butonlar/ParkGorevleri
frames 2
click @Canvas/ParkModuMenu/Geri
click @Canvas/AnaMenu1/Butonlar/Gorevler
frames 2
click @Canvas/GorevlerMenu/Liste/Gorev11
expect scene Sehir
expect int gorev 11
frames 8 1.0
key "K" down
seconds 2
key "K" up
expect speed > 20

# Paused, a rewarded video from the pause panel, then back to the main menu.
click @SurusArayuzu/PauseMenuButonKaldir
frames 2
expect timescale 0.000001
click @SurusArayuzu/PauseMenuPaneli/OdulluVideo
frames 4 1.0
expect ad video true
frames 10 1.0
ad close
frames 2
expect int DahiliPara > 18000
click @SurusArayuzu/PauseMenuPaneli/AnaMenu
expect scene AnaMenu
expect timescale 1
frames 4 1.0
frames 2
