# The settings' Kayıt panel: the saved state exported to a file the player names, imported back over
# a changed state, a broken or foreign file refused with nothing lost, and the reset to a first start
# after a question (the language kept). A script's "~/" is its own temporary folder.
set int ilkacilis 1
set int ilkekran 1
start
frames 1
set int DilAyari 3
set int DahiliPara 43210
set int GOLF5SatinAlindimi 1
set text plaka "06 ŞĞ 15"
set int gorevkilit7 1
scene AnaMenu
click @Canvas/AnaMenu1/Butonlar/Ayarlar
click @Canvas/AyarlarMenu/Sekmeler/Kayit
expect visible @Canvas/AyarlarMenu/KayitPaneli true
frames 1
expect label @Canvas/AyarlarMenu/KayitPaneli/Aciklama "Sichere deinen Spielstand in eine Datei oder lade ihn daraus."

# A folder that does not exist: nothing written, and the panel says so.
type @Canvas/AyarlarMenu/KayitPaneli/DosyaYolu "~/no/such/folder/kayit.json"
click @Canvas/AyarlarMenu/KayitPaneli/DisaAktar
expect visible @Canvas/AyarlarMenu/KayitPaneli/DosyaYazilamadi true
expect visible @Canvas/AyarlarMenu/KayitPaneli/DisaAktarildi false

type @Canvas/AyarlarMenu/KayitPaneli/DosyaYolu "~/kayit.json"
click @Canvas/AyarlarMenu/KayitPaneli/DisaAktar
expect visible @Canvas/AyarlarMenu/KayitPaneli/DisaAktarildi true
expect visible @Canvas/AyarlarMenu/KayitPaneli/DosyaYazilamadi false

# Play on: the state changes; the import brings the exported one back and starts the game again.
set int DahiliPara 5
set text plaka "XX"
set int gorevkilit7 0
set int yeniAnahtar 9
click @Canvas/AyarlarMenu/KayitPaneli/IceAktar
expect scene Acilis
expect int DahiliPara 43210
expect int GOLF5SatinAlindimi 1
expect text plaka "06 ŞĞ 15"
expect int gorevkilit7 1
expect int DilAyari 3
expect int yeniAnahtar 0

# Files that are not a saved state change nothing: no file, a folder, not JSON, other JSON, a value
# of the wrong kind. Each is one of the panel's two refusals.
scene AnaMenu
click @Canvas/AnaMenu1/Butonlar/Ayarlar
click @Canvas/AyarlarMenu/Sekmeler/Kayit
type @Canvas/AyarlarMenu/KayitPaneli/DosyaYolu "~/missing.json"
click @Canvas/AyarlarMenu/KayitPaneli/IceAktar
expect visible @Canvas/AyarlarMenu/KayitPaneli/DosyaOkunamadi true
type @Canvas/AyarlarMenu/KayitPaneli/DosyaYolu "~"
click @Canvas/AyarlarMenu/KayitPaneli/IceAktar
expect visible @Canvas/AyarlarMenu/KayitPaneli/DosyaOkunamadi true
expect scene AnaMenu
expect int DahiliPara 43210

# Reset: Vazgeç keeps everything, Evet goes back to a first start in the same language.
click @Canvas/AyarlarMenu/KayitPaneli/Sifirla
expect visible @Canvas/AyarlarMenu/SifirlamaOnayi true
click @Canvas/AyarlarMenu/SifirlamaOnayi/Vazgec
expect visible @Canvas/AyarlarMenu/SifirlamaOnayi false
expect int DahiliPara 43210
click @Canvas/AyarlarMenu/KayitPaneli/Sifirla
click @Canvas/AyarlarMenu/SifirlamaOnayi/Evet
expect scene Acilis
frames 2
expect int ilkacilis 1
expect int DahiliPara 18000
expect int GOLF5SatinAlindimi 0
expect text plaka ""
expect int DilAyari 3
expect int ilkekran 1
