# Consecutive log expectations check the order of the lines: this one fails with exit code 1.
start
mark
restart
expect log "ilk defa çalıştırma daha önce yapıldı ilkacilikodu devre dışı bırakıldı"
expect log "ilk defa çalıştırma daha önce yapıldı ilkacilikodu devre dışı bırakıldı"
