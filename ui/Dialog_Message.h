// The general message dialog: a title, a body and a close button.
#pragma once

#include <functional>

#include "ui/BaseDialog.h"

namespace vindra {

class Button;
class Text;

class Dialog_Message : public BaseDialog {
 public:
  Button* btn_Close = nullptr;
  Text* _txt_Title = nullptr;
  Text* _txt_Body = nullptr;
  std::function<void()> closeAction;

  void Start() override;
  // `param` must be a DialogMessageParam.
  void OnSetup(const DialogParam* param) override;
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
