/*
 * Brings in the result layer when the game-over event is raised, and leaves it by loading a scene.
 * ShowView puts background and panel at their starting values, enables the canvas and hands two
 * interpolations to the shared interpolator, which then drives the layer through
 * SetBackgroundAlpha and SetPanelPosition. The listener lives from OnLoad to OnDestroy.
 */
#include "game/puzzle/view/GameOverView.h"

#include "engine/animation/AnimationCurveCodec.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/puzzle/view/Interpolator.h"

namespace {

const auto registered = engine::Reflect<GameOverView>("GameOverView")
                            .Field("interpolator", &GameOverView::interpolator)
                            .Field("onGameOver", &GameOverView::onGameOver)
                            .Field("backgroundFadeCurve", &GameOverView::backgroundFadeCurve)
                            .Field("backgroundFadeDuration", &GameOverView::backgroundFadeDuration)
                            .Field("panel", &GameOverView::panel)
                            .Field("panelCurve", &GameOverView::panelCurve)
                            .Field("panelSlideDuration", &GameOverView::panelSlideDuration)
                            .Field("panelStartPosition", &GameOverView::panelStartPosition)
                            .Field("canvas", &GameOverView::canvas)
                            .Field("background", &GameOverView::background)
                            .Field("backgroundAlpha", &GameOverView::backgroundAlpha)
                            .Method("ShowView", &GameOverView::ShowView)
                            .Method("AnimateBackground", &GameOverView::AnimateBackground)
                            .Method("AnimatePanel", &GameOverView::AnimatePanel)
                            .Method("SetBackgroundAlpha", &GameOverView::SetBackgroundAlpha)
                            .Method("SetPanelPosition", &GameOverView::SetPanelPosition)
                            .Method("Restart", &GameOverView::Restart)
                            .Method("BackToMenu", &GameOverView::BackToMenu);

}  // namespace

// Gives an equal handler on each call, so the one added in OnLoad can be removed without being
// stored.
NativeEvent<>::Handler GameOverView::ShowHandler() {
    return NativeEvent<>::Handler::Bind<&GameOverView::ShowView>(this);
}

void GameOverView::OnLoad() {
    canvas = GetComponent<engine::Canvas>();
    background = GetComponent<engine::Image>();
    // Must be read before ShowView first sets the alpha to 0; afterwards the colour no longer
    // holds the value the fade should end at.
    backgroundAlpha = background->color.a;
    onGameOver->AddListener(ShowHandler());
}

void GameOverView::OnDestroy() {
    onGameOver->RemoveListener(ShowHandler());
}

void GameOverView::ShowView() {
    // The event may come after this frame's interpolation pass: the first frame shown starts the slide.
    SetBackgroundAlpha(0);
    SetPanelPosition(panelStartPosition);
    canvas->SetEnabled(true);
    AnimateBackground();
    AnimatePanel();
}

// An interpolation is identified by its callback. This one and the panel's bind different methods,
// so they run side by side, and each has its own duration and curve.
void GameOverView::AnimateBackground() {
    interpolator->Interpolate(InterpolationData<float>(
        InterpolationData<float>::Callback::Bind<&GameOverView::SetBackgroundAlpha>(this), 0, backgroundAlpha,
        backgroundFadeDuration, backgroundFadeCurve));
}

// Runs from panelStartPosition to 0, so with a start of 800 a blend factor of 0.5 puts the panel
// at 400. The end value is always delivered last, which leaves the panel exactly at 0.
void GameOverView::AnimatePanel() {
    interpolator->Interpolate(InterpolationData<float>(
        InterpolationData<float>::Callback::Bind<&GameOverView::SetPanelPosition>(this), panelStartPosition,
        0, panelSlideDuration, panelCurve));
}

// Changes only the alpha, so the background keeps the tint set in the scene.
void GameOverView::SetBackgroundAlpha(float alpha) {
    background->color.a = alpha;
}

// Also sets the vertical anchored position to 0, so a vertical offset given to the panel in the
// scene is lost once the view is shown.
void GameOverView::SetPanelPosition(float position) {
    panel->anchoredPosition = {position, 0};
}

// Resets nothing by hand: the new round comes from loading the game scene again by its build
// index, which must match the build's scene order.
void GameOverView::Restart() {
    GetServices().GetScenes().LoadScene(kGameSceneIndex);
}

void GameOverView::BackToMenu() {
    GetServices().GetScenes().LoadScene(kMenuSceneIndex);
}
