// The game's log: one line of free text per call. Headless runs print each line as "log: TEXT";
// every run also appends it to the log file in the data directory.
#pragma once

#include <string_view>

namespace cd {

void Log(std::string_view line);

/// The general text form of a 32-bit float: up to seven significant digits, no trailing zeros,
/// exponent form below 0.0001 in magnitude (59.98333, 12.5, 1e-05). Writes into `buffer` and returns
/// a view of it, so per-frame labels format without allocating.
std::string_view FormatFloat(float value, char (&buffer)[32]);

/// A clock's remaining time as a player reads it: whole minutes and two-digit seconds ("1:51"),
/// counted up to the next whole second so that it shows 0:00 only once the time is out.
std::string_view FormatClock(float seconds, char (&buffer)[32]);

/// A 32-bit integer as plain decimal digits with a leading minus when negative.
std::string_view FormatInt(long long value, char (&buffer)[32]);

}  // namespace cd
