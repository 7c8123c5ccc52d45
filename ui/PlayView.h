// The in-toy overlay: home, sound and vibration buttons, the last two with icons of their state.
#pragma once

#include <memory>

#include "engine/graphics/Texture.h"
#include "ui/BaseView.h"

namespace vindra {

class Button;
class UiImage;

class PlayView : public BaseView {
 public:
  Button* btn_Home = nullptr;
  Button* btn_Sound = nullptr;
  Button* btn_Vibration = nullptr;
  UiImage* _iconSound = nullptr;
  UiImage* _iconVibration = nullptr;
  std::shared_ptr<Texture> _sprite_Sound_On, _sprite_Sound_Off;
  std::shared_ptr<Texture> _sprite_Vibration_On, _sprite_Vibration_Off;

  void Start() override;
  void On_Setup(const ParamView* param) override;
  void On_Hide() override;
  // The home button's work: back to the home menu behind an interstitial.
  void GoHome();
  // The same from a toy's own home button: the overlay is up for as long as a toy is open.
  static void GoHomeFromToy();
  void DescribeFields(FieldWriter& w) const override;

 private:
  void ToggleSound();
  void ToggleVibration();
  void ShowIcons();
};

}  // namespace vindra
