# A word list with an empty entry is a script error, not an expectation that silently checks less.
start
expect int gorevkilit{1,,2} 1
