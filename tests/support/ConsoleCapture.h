#pragma once

#include <iostream>
#include <sstream>
#include <string>

#include "app/Console.h"

// Sends the game's console to a string for the lifetime of the capture.
class ConsoleCapture {
public:
    ConsoleCapture() { setConsole(captured_); }
    ~ConsoleCapture() { setConsole(std::cout); }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::string text() const { return captured_.str(); }
    void clear() { captured_.str(""); }

private:
    std::ostringstream captured_;
};
