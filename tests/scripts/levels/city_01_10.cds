# The level check, city missions 1 to 10: the autopilot drives car 1 along each mission's
# solution path with real physics and wins it inside its time limit (the completion panel shows, the
# time-up panel does not). tools/make_levels_doc.py reads the times from the log of these runs.
start

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 1
scene Sehir
autopilot @Gorevler/Gorev1//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 2
scene Sehir
autopilot @Gorevler/Gorev2//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 3
scene Sehir
autopilot @Gorevler/Gorev3//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 4
scene Sehir
autopilot @Gorevler/Gorev4//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 5
scene Sehir
autopilot @Gorevler/Gorev5//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 6
scene Sehir
autopilot @Gorevler/Gorev6//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 7
scene Sehir
autopilot @Gorevler/Gorev7//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 8
scene Sehir
autopilot @Gorevler/Gorev8//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 9
scene Sehir
autopilot @Gorevler/Gorev9//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false

set int ParkSistemi 0
set int GorevSistemi 1
set int gorev 10
scene Sehir
autopilot @Gorevler/Gorev10//GorevScripti.timer + 1
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/SureBittiCanvas false
