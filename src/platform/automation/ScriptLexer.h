// Splits a line of an automation script into words and double-quoted texts. `#` outside a text starts
// a comment; inside a text, \" is a quote, \\ a backslash and \n a line break.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cd {

struct Token {
    std::string text;
    bool quoted = false;
};

/// False with `error` set when a text is not closed.
bool Tokenize(std::string_view line, std::vector<Token>* tokens, std::string* error);

}  // namespace cd
