// The game without window or sound: starts, runs a number of 1/60 s frames, prints every log line and,
// at the end, what the screen would show.
#pragma once

#include <ostream>

namespace cd {

class GameHost;

int RunHeadless(GameHost& game, long frames, std::ostream& out);

}  // namespace cd
