#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

/// Validates all content: every file parses, references resolve, every label key has a text in every
/// language. Prints one line per problem; 0 when there is none, 1 otherwise.
int CheckContent(const CommandLine& cl, std::ostream& out);
