# The main menu, reached as a player reaches it: first start, English chosen on the language picker,
# then its loading screen waited out (in long frames: the wait is game time).
start
click @Canvas/DilSistemi/Diller/Ingilizce
expect scene AnaMenu
frames 4 1.0
frames 30
