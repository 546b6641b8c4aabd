# The loading screens: the menu has nothing loading behind it and shows itself at once (its loading
# screen comes up only when it loads another scene); the driving scenes carry none either
# (tests/scripts/levels/countdown_in_view.cds).
set int ilkacilis 1
set int ilkekran 1
start
frames 1
expect scene AnaMenu
expect visible @Canvas/Loading false
expect visible @Canvas/AnaMenu1 true
