# Free drive has no level in play, so no solution path is active: the autopilot refuses to start.
start
set int GorevSistemi 0
set int ParkSistemi 0
scene Sehir
autopilot 10
