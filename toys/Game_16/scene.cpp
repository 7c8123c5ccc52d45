// Builds the mixer: seven looping nature sounds that start with the scene, and a column of seven
// rows, each an icon on a disc of its colour and the slider that sets that loop's volume, under a
// soft evening sky.
#include "toys/Game_16/scene.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "toys/Game_16/AmbientRelaxingController.h"
#include "toys/Game_16/MixerIcons.h"
#include "toys/Kit/ToyLooks.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/ToySlider.h"
#include "toys/Kit/ToyTrays.h"

namespace vindra {

namespace {

using namespace game16;
using Controller = AmbientRelaxingController;

// Builds the whole mixer from one table, where a Channel holds a row's clip, icon, colour and
// starting volume together with pointers to the Controller members that belong to it.
// BuildAmbientScene makes the controller first, then walks the table once, creating a looping
// source and a slider row for each entry and storing both in the controller through those
// pointers. Moving a slider afterwards reaches two listeners: one sets the disc's opacity, the
// other calls the controller's handler.
struct Channel {
  const char* name;
  const char* clip;
  // Pointers to members, not to objects, so the table can be constexpr; they mean something only
  // with a controller, as in controller->*channel.slider.
  Slider* Controller::*slider;
  AudioSource* Controller::*source;
  void (Controller::*handler)();
  Image (*drawIcon)(int);
  float volume;  // at the scene's start
  unsigned rgb;
};

// The order here is the order of the rows, top to bottom. The size is written out, so an eighth
// entry fails to compile, but a removed one leaves a last Channel full of null pointers that
// BuildAmbientScene would still use.
constexpr std::array<Channel, 7> kChannels{{
    {"Sea", "sea", &Controller::slider_Sea, &Controller::audio_Sea, &Controller::OnValueChange_Sea, DrawSeaIcon, 0.6f,
     0x8ab6ea},
    {"Rain", "rain", &Controller::slider_Rain, &Controller::audio_Rain, &Controller::OnValueChange_Rain, DrawRainIcon,
     0.4f, 0x9fa8e8},
    {"Fire", "fire", &Controller::slider_Fire, &Controller::audio_Fire, &Controller::OnValueChange_Fire, DrawFireIcon,
     0.3f, 0xf2a98a},
    {"River", "river", &Controller::slider_River, &Controller::audio_River, &Controller::OnValueChange_River,
     DrawRiverIcon, 0, 0x7ecbd6},
    {"Bird", "birds", &Controller::slider_Bird, &Controller::audio_Bird, &Controller::OnValueChange_Bird, DrawBirdIcon,
     0.3f, 0x9ed48e},
    {"Star", "night_stars", &Controller::slider_Star, &Controller::audio_Star, &Controller::OnValueChange_Star,
     DrawStarIcon, 0, 0xb9a0e6},
    {"Keyboard", "keyboard_typing", &Controller::slider_Keyboard, &Controller::audio_Keyboard,
     &Controller::OnValueChange_Keyboard, DrawKeyboardIcon, 0, 0xeaa6c4},
}};

// Seven rows take 7 * 86 = 602 units; in a shorter column they overlap, because their spacing
// follows the column's height.
constexpr float kRowHeight = 86;

AudioSource* MakeLoop(Transform& parent, const Channel& channel) {
  GameObject* holder = GameObject::Create(channel.name, &parent);
  auto* source = holder->AddComponent<AudioSource>();
  source->clip = Clips::Get(channel.clip);
  source->SetLoop(true);
  source->SetVolume(channel.volume);
  source->playOnAwake = true;
  return source;
}

// Between the overlay's buttons and the banner, whatever the screen's height.
RectTransform* MakeColumn(Transform& canvas) {
  RectTransform* column = CreateRect("Mixer", canvas);
  column->anchorMin = vec2(0);
  column->anchorMax = vec2(1);
  // Margins from the canvas edges, turned into size and position for stretched anchors: sizeDelta
  // is (-80, -274), anchoredPosition (0, -13). The midpoint is right for a pivot at the centre.
  const vec2 offsetMin(40, 124), offsetMax(-40, -150);
  column->sizeDelta = offsetMax - offsetMin;
  column->anchoredPosition = (offsetMin + offsetMax) / 2.0f;
  return column;
}

// The disc brightens as its loop grows louder.
void ShowLoudness(UiImage& disc, float volume) { disc.color.a = 0.45f + 0.55f * volume; }

Slider* MakeRow(Transform& column, size_t index, const Channel& channel) {
  // Centre of the row's equal share of the column, counted from the top: index 0 gives 0.93, index
  // 3 gives 0.5, index 6 gives 0.07.
  const float y = 1 - (static_cast<float>(index) + 0.5f) / kChannels.size();
  UiImage* row =
      MakeTray(std::string("Row_").append(channel.name), column, {{0.5f, y}, {0.5f, 0.5f}, {0, 0}, {640, kRowHeight}});
  UiImage* disc =
      MakePanel("Disc", row->transform(), {{0, 0.5f}, {0.5f, 0.5f}, {54, 0}, {68, 68}}, Hex(channel.rgb), 34);
  MakeIconImage("Icon", disc->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}},
                Texture::Make(channel.drawIcon(100), std::string("Mixer ").append(channel.name), {true, true, false}));
  Slider* slider = MakeToySlider(std::string("slider_").append(channel.name), row->transform(),
                                 {{0, 0.5f}, {0, 0.5f}, {128, 0}, {470, 22}});
  slider->fillRect->GetComponent<UiImage>()->color = Hex(channel.rgb);
  if (Transform* dot = slider->handleRect->transform().Find("Dot"))
    dot->gameObject().GetComponent<UiImage>()->color = Hex(channel.rgb);
  // Set without notifying and before any listener exists, so building the row calls no handler;
  // the disc therefore needs its own ShowLoudness call.
  slider->SetValueWithoutNotify(channel.volume);
  ShowLoudness(*disc, channel.volume);
  slider->onValueChanged.AddListener([disc = Ref<UiImage>(disc)](float volume) {
    if (disc) ShowLoudness(*disc, volume);
  });
  return slider;
}

void MakeSky() {
  const std::array<CloudDef, 3> clouds{{{{-3.2f, 4.2f, 30}, 9}, {{3.6f, -0.6f, 30}, 10}, {{-2.4f, -5.6f, 30}, 9}}};
  MakeClouds(clouds);
}

}  // namespace

void BuildAmbientScene(Scene&) {
  ToyStageDef stage;
  stage.backdropTop = Hex(0xd8d3f4);
  stage.backdropBottom = Hex(0xfde4e6);
  MakeToyStage(stage);
  MakeSky();

  GameObject* holder = GameObject::Create("AmbientRelaxingController");
  auto* controller = holder->AddComponent<Controller>();
  Canvas* canvas = CreateCanvas("MixerCanvas");
  RectTransform* column = MakeColumn(canvas->transform());
  for (size_t i = 0; i < kChannels.size(); ++i) {
    const Channel& channel = kChannels[i];
    controller->*channel.source = MakeLoop(holder->transform(), channel);
    Slider* slider = MakeRow(column->transform(), i, channel);
    controller->*channel.slider = slider;
    // The handler takes no argument, so the slider's new value is dropped here. The Ref is tested
    // at each call because the slider may outlive the controller.
    slider->onValueChanged.AddListener([controller = Ref<Controller>(controller), handler = channel.handler](float) {
      if (controller) (controller.Get()->*handler)();
    });
  }
}

}  // namespace vindra
