#pragma once

namespace engine {
class Settings;
}

/// Earlier builds kept chapter outcomes under "story.NAME" as story literals; they move once to the keys of
/// the story's global variables, unless those already hold a value. False when there was nothing to move.
bool MoveStoredOutcomes(engine::Settings& store);
