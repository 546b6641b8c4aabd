/*
 * Scans one script line from left to right with a single index, adding a token for a bare word or
 * a quoted text and stopping early at a comment or at a text left open.
 */
#include "platform/automation/ScriptLexer.h"

namespace cd {

bool Tokenize(std::string_view line, std::vector<Token>* tokens, std::string* error) {
    tokens->clear();
    size_t i = 0;
    while (i < line.size()) {
        char ch = line[i];
        if (ch == ' ' || ch == '\t' || ch == '\r') {
            ++i;
        } else if (ch == '#') {
            break;
        } else if (ch == '"') {
            Token t{"", true};
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size()) {
                    char e = line[i++];
                    t.text += e == 'n' ? '\n' : e;
                } else {
                    t.text += c;
                }
            }
            if (!closed) {
                *error = "a text in double quotes is not closed";
                return false;
            }
            tokens->push_back(std::move(t));
        } else {
            Token t;
            // A quote also ends a bare word, so tag:"Koni" becomes the word tag: followed by the
            // quoted text Koni. A # is not looked for here: a#b stays one word.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '"') {
                t.text += line[i++];
            }
            tokens->push_back(std::move(t));
        }
    }
    return true;
}

}  // namespace cd
