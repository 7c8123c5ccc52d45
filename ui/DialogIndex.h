// The shell's dialogs, their creation order, and dialog parameters.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace vindra {

enum class DialogIndex { DialogMessage = 1, DialogRate = 2 };

struct DialogConfig {
  static constexpr std::array<DialogIndex, 2> indices{DialogIndex::DialogRate, DialogIndex::DialogMessage};
};

// "DialogMessage", "DialogRate": the template path is "Dialog/" + this.
std::string DialogName(DialogIndex index);

struct DialogParam {
  virtual ~DialogParam() = default;
  // A copy of the same dynamic type; every derived parameter overrides it.
  virtual std::shared_ptr<const DialogParam> Clone() const { return std::make_shared<DialogParam>(*this); }
};

struct DialogMessageParam : DialogParam {
  std::string _title;
  std::string _bodyText;
  std::function<void()> callBack;  // after the dialog was closed

  std::shared_ptr<const DialogParam> Clone() const override { return std::make_shared<DialogMessageParam>(*this); }
};

}  // namespace vindra
