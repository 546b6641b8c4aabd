# The main menu, reached as a player reaches it: after the first screen's language button (shots.txt
# names it), its loading screen waited out (in long frames: the wait is game time).
expect scene AnaMenu
frames 4 1.0
frames 30
