#pragma once

struct CommandLine;

/// `velbrin explore SCENE|all [--json]`: walks every path through a chapter's flowcharts without drawing and
/// reports paths, dead ends, blocks and choices never reached, conditions that never change, variables read
/// before they are set, achievements with a witness path, and translations that are missing or differ.
/// Returns 1 when a chapter has a dead end, an unreached block, an unreachable achievement or a missing
/// translation, 2 on a usage error, else 0.
int RunExplore(const CommandLine& cl);
