#pragma once

struct CommandLine;

/// `velbrin explore SCENE|all [--json]`: walks every path through a chapter's flowcharts without drawing and
/// reports paths, dead ends, blocks and choices never reached, conditions that never change, variables read
/// before they are set, achievements with a witness path, translations that are missing or differ, and lines
/// that overflow their box. Returns 1 when a chapter has a dead end, an unreached block, an unreachable
/// achievement, a missing translation or a line that overflows, 2 on a usage error, else 0.
int RunExplore(const CommandLine& cl);
