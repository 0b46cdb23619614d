/*
 * One shared stream pointer, starting at standard output; setConsole stores no copy, so its stream
 * must outlive later use.
 */
#include "app/Console.h"

#include <iostream>

namespace {
std::ostream* consoleStream = &std::cout;
}

std::ostream& console()
{
    return *consoleStream;
}

void setConsole(std::ostream& stream)
{
    consoleStream = &stream;
}
