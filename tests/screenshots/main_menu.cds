# The main menu, reached as a player reaches it: first start, English chosen on the language picker.
start
click @Canvas/DilSistemi/Diller/Ingilizce
expect scene AnaMenu
frames 30
