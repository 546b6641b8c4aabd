# The level check, city missions 11 to 20: the autopilot drives car 1 along each mission's
# solution path with real physics and wins it inside its time limit (the completion panel shows, the
# time-up panel does not). tools/make_levels_doc.py reads the times from the log of these runs.
start

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 11
scene Sehir
autopilot @Gorevler/Gorev11//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 12
scene Sehir
autopilot @Gorevler/Gorev12//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 13
scene Sehir
autopilot @Gorevler/Gorev13//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 14
scene Sehir
autopilot @Gorevler/Gorev14//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 15
scene Sehir
autopilot @Gorevler/Gorev15//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 16
scene Sehir
autopilot @Gorevler/Gorev16//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 17
scene Sehir
autopilot @Gorevler/Gorev17//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 18
scene Sehir
autopilot @Gorevler/Gorev18//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 19
scene Sehir
autopilot @Gorevler/Gorev19//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 20
scene Sehir
autopilot @Gorevler/Gorev20//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false
