#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Shows the text of a key of the language table on the text display of its object.
class TextoUI : public engine::Behaviour {
  public:
    std::string key;
    /// The text of the last lookup.
    std::string text = "[Default Text]";
    /// True: the rich-text display receives the text; false: the plain text display.
    bool isTextMesh = false;

    void OnStart() override { LoadText(); }
    void LoadText();
    void UpdateText() { LoadText(); }
};
