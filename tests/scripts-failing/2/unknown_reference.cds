# A reference to something the scene does not hold stops the script with exit code 2.
start
press NoSuchComponent.Basla
