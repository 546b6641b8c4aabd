# The level check, parking missions 1 to 10: the autopilot drives car 1 along each level's
# solution path with real physics into the bay without touching an obstacle (the completion panel
# shows, the failure panel does not). tools/make_levels_doc.py reads the times from the log of these runs.
start

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 1
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 2
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 3
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 4
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 5
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 6
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 7
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 8
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 9
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 10
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false
