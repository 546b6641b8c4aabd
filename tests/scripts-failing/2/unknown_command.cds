# A command the runner does not know stops the script with exit code 2.
start
drive fast
