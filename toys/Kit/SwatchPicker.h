// A row of round picture buttons above the banner, for the toys that offer a few looks (textures,
// colours): each button shows its choice, and a ring in the shell's accent colour marks the one
// chosen last, the first at the start.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vindra {

class RectTransform;
class Texture;

struct SwatchChoice {
  std::string buttonName;             // "btn_Glitter"
  std::shared_ptr<Texture> picture;   // drawn inside the button
  std::function<void()> onPick;
};

// On a new canvas `canvasName`, the row `rowName`; the rings are its children "Chosen", "Chosen[1]"...
RectTransform* MakeSwatchPicker(const std::string& canvasName, const std::string& rowName,
                                std::vector<SwatchChoice> choices);

}  // namespace vindra
