# The player's car in the test area, driven into a hard right turn: the follow camera lags behind,
# so the rear plate and the side show beside the dashboard.
set text plaka "06 ÇĞŞ 34"
start
scene TestAlani
expect scene TestAlani
frames 7 1.0
input 1 0 0
frames 90
input 0.5 1 0
frames 50
