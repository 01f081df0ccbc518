#pragma once

#include "app/CommandLine.h"

/// The game. Where nothing can be shown, the first start is played through the harness and printed.
int Play(const CommandLine& cl);
