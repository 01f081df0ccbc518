#pragma once

#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"
#include "game/puzzle/core/NativeEvent.h"

class Interpolator;

/// The result layer of the game scene, hidden until game over: its background fades in and its panel slides
/// in from the side; the panel's controls restart the puzzle or go back to the puzzle menu.
class GameOverView : public engine::Behaviour {
  public:
    /// Build indices of the puzzle game and puzzle menu scenes.
    static constexpr int kGameSceneIndex = 10;
    static constexpr int kMenuSceneIndex = 9;

    engine::Ref<Interpolator> interpolator;
    std::shared_ptr<NativeEvent<>> onGameOver;
    engine::AnimationCurve backgroundFadeCurve;
    /// Seconds.
    float backgroundFadeDuration = 0.5f;
    engine::Ref<engine::RectTransform> panel;
    engine::AnimationCurve panelCurve;
    /// Seconds.
    float panelSlideDuration = 0.5f;
    /// Horizontal anchored position, in reference pixels, from which the panel slides in.
    float panelStartPosition = 800;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> background;
    /// The background's alpha as the scene stores it: where the fade ends.
    float backgroundAlpha = 1;

    void OnLoad() override;
    void OnDestroy() override;

    void ShowView();
    void AnimateBackground();
    void AnimatePanel();
    void SetBackgroundAlpha(float alpha);
    void SetPanelPosition(float position);
    void Restart();
    void BackToMenu();

  private:
    NativeEvent<>::Handler ShowHandler();
};
