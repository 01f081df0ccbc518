/*
 * Keeps one text in languaje, reachable by name through reflection: Test replaces it and
 * GetLanguaje returns a copy of it.
 */
#include "game/menu/GameState.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"

namespace {

const auto registered = engine::Reflect<GameState>("GameState")
                            .Field("languaje", &GameState::languaje)
                            .Method("Test", &GameState::Test)
                            .Method("GetLanguaje", &GameState::GetLanguaje);

}  // namespace

void GameState::Test(const std::string& variable) {
    languaje = variable;
    engine::Log::Info("Llamando funciones " + variable);
}
