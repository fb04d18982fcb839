#pragma once

#include <array>

// Standard input, output and error, as the process got them.

// Opens /dev/null on each of descriptors 0 to 2 that is closed, so that no
// file the program opens later takes one of their numbers: a WAV file on
// descriptor 2 would take in every error line. Says which were closed.
std::array<bool, 3> occupyClosedStandardDescriptors();

// Whether the descriptor is a terminal that a person reads.
bool isTerminal(int descriptor);
