# The level check, city missions 21 to 30: the autopilot drives car 1 along each mission's
# solution path with real physics and wins it inside its time limit (the completion panel shows, the
# time-up panel does not). tools/make_levels_doc.py reads the times from the log of these runs.
start

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 21
scene Sehir
autopilot @Gorevler/Gorev21//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 22
scene Sehir
autopilot @Gorevler/Gorev22//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 23
scene Sehir
autopilot @Gorevler/Gorev23//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 24
scene Sehir
autopilot @Gorevler/Gorev24//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 25
scene Sehir
autopilot @Gorevler/Gorev25//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 26
scene Sehir
autopilot @Gorevler/Gorev26//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 27
scene Sehir
autopilot @Gorevler/Gorev27//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 28
scene Sehir
autopilot @Gorevler/Gorev28//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 29
scene Sehir
autopilot @Gorevler/Gorev29//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 30
scene Sehir
autopilot @Gorevler/Gorev30//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false
