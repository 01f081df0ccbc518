#pragma once

struct CommandLine;

/// `velbrin localise export SCENE|all`, `import FILE|all`, `check`: the story's string tables.
int RunLocalise(const CommandLine& cl);
