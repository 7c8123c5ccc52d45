// Switching the slicing toy between its knife and its katana.
#include "toys/Game_66/SliceModes.h"

#include "ui/ShellStyle.h"

namespace vindra {

void SliceModes::Start() {
  if (camera) _knifeView = camera->transform().Position();
  Show(false);
}

void SliceModes::Show(bool katana) {
  _katana = katana;
  if (camera) camera->transform().SetPosition(_knifeView + (katana ? katanaOffset : vec3(0)));
  if (AsmrSlicingController* controller = knife.Get()) {
    // A cut left under way keeps its loop from sounding on at the other station.
    if (katana && controller->audioSource) controller->audioSource->Pause();
    controller->SetEnabled(!katana);
  }
  if (knifeControls) knifeControls->SetActive(!katana);
  if (katanaControls) katanaControls->SetActive(katana);
  Light(knifeTab.Get(), knifeLabel.Get(), !katana);
  Light(katanaTab.Get(), katanaLabel.Get(), katana);
}

void SliceModes::Light(UiImage* tab, Text* label, bool lit) const {
  if (tab) tab->color = lit ? ShellStyle::accent : ShellStyle::paper;
  if (label) label->color = lit ? ShellStyle::paper : ShellStyle::ink;
}

void SliceModes::DescribeFields(FieldWriter& w) const {
  w("camera", camera);
  w("katanaOffset", katanaOffset);
  w("knife", knife);
  w("knifeControls", knifeControls);
  w("katanaControls", katanaControls);
  w("knifeTab", knifeTab);
  w("katanaTab", katanaTab);
  w("knifeLabel", knifeLabel);
  w("katanaLabel", katanaLabel);
  w.State("_knifeView", _knifeView);
  w.State("_katana", _katana);
}

}  // namespace vindra
