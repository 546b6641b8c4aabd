# A player cannot click a button that is not shown: the script stops with exit code 2.
start
set int ilkekran 1
restart
click @Canvas/DilSistemi/Turkce
