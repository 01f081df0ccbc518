#pragma once

struct CommandLine;

/// `velbrin new chapter NAME`: a chapter the menu lists and plays, made in one step: its scene (from the
/// catalogue's last chapter), a first story and its string table, and its entries in the build list, the
/// chapter catalogue and every language's table (its title).
int RunNew(const CommandLine& cl);
