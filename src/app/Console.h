#pragma once

#include <ostream>

// The game's console: diagnostics ("ERROR::..."), toggle messages and the controls help.
// Standard output by default; a test may hand in its own stream to read what the game says.
std::ostream& console();
void setConsole(std::ostream& stream);

// Every console message ends with a newline and a flush, so lines reach a pipe at once.
inline std::ostream& endLine(std::ostream& stream)
{
    return stream << '\n' << std::flush;
}
