#pragma once

// Names of the UI floor for headers that only refer to them.

namespace engine {

class Button;
class Canvas;
class CanvasGroup;
class ColorPicker;
class EventSystem;
class Graphic;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Image;
class InputField;
class LayoutGroup;
class Popup;
class RectTransform;
class RichText;
class ScreenManager;
class Selectable;
class Slider;
class Text;
class VerticalLayoutGroup;

}  // namespace engine
