#pragma once

namespace engine {
class Settings;
}

/// Brings what earlier builds stored up to date, once: the chapter outcomes they kept under "story.NAME" as
/// story literals move to the keys of the story's global variables (unless those hold a value already), and
/// saved games are fitted to the chapters' new opening commands. False when nothing changed.
bool MoveStoredOutcomes(engine::Settings& store);
