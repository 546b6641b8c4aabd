# The level check, parking missions 11 to 20: the autopilot drives car 1 along each level's
# solution path with real physics into the bay without touching an obstacle (the completion panel
# shows, the failure panel does not). tools/make_levels_doc.py reads the times from the log of these runs.
start

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 11
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 12
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 13
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 14
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 15
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 16
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 17
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 18
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 19
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false

set int GorevSistemi 0
set int ParkSistemi 1
set int parkgorev 20
scene Sehir
autopilot 120
expect visible @SurusArayuzu/GorevTamamlandi true
expect visible @SurusArayuzu/KaybettinUI false
