// The swatch row: buttons, their pictures and the ring of the chosen one.
#include "toys/Kit/SwatchPicker.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"
#include "ui/ShellStyle.h"

namespace vindra {

namespace {
// Builds the swatch row on a new canvas: each choice gets a shadow, a ring, a button and a picture
// inside the button. The click handlers share one list of the rings through a shared pointer,
// which lives on after the builder returns. A press runs the caller's pick first and then moves
// the ring.
constexpr float kSwatchPitch = 120;
constexpr float kSwatchSize = 96;
constexpr float kPictureSize = 76;
}  // namespace

RectTransform* MakeSwatchPicker(const std::string& canvasName, const std::string& rowName,
                                std::vector<SwatchChoice> choices) {
  Canvas* canvas = CreateCanvas(canvasName);
  RectTransform* row = CreateRect(rowName, canvas->transform());
  Place(*row, {{0.5f, 0}, {0.5f, 0}, {0, 190}, {kSwatchPitch * static_cast<float>(choices.size()), 110}});
  auto rings = std::make_shared<std::vector<Ref<GameObject>>>();
  // Centres the buttons on the row's middle: four choices give 1.5, so they stand at -180, -60, 60
  // and 180.
  const float middle = (static_cast<float>(choices.size()) - 1) / 2;
  for (size_t i = 0; i < choices.size(); ++i) {
    const Placement at{{0.5f, 0.5f}, {0.5f, 0.5f}, {(static_cast<float>(i) - middle) * kSwatchPitch, 0},
                       {kSwatchSize, kSwatchSize}};
    MakeShadow(row->transform(), at, 48);
    UiImage* ring = MakePanel("Chosen", row->transform(), {at.anchor, at.pivot, at.position, at.size + vec2(16)},
                              ShellStyle::accent, 56);
    ring->gameObject().SetActive(i == 0);
    rings->push_back(&ring->gameObject());
    Button* button = MakeButton(choices[i].buttonName, row->transform(), at, Color(1, 1, 1, 0.92f), 48);
    MakeIconImage("swatch", button->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kPictureSize, kPictureSize}},
                  choices[i].picture);
    // The index is copied, so each handler knows its own ring. An empty onPick still moves the
    // ring, and a ring that is gone is skipped.
    button->onClick.AddListener([onPick = std::move(choices[i].onPick), rings, i] {
      if (onPick) onPick();
      for (size_t j = 0; j < rings->size(); ++j)
        if ((*rings)[j]) (*rings)[j]->SetActive(j == i);
    });
  }
  return row;
}

}  // namespace vindra
