// The shell's dialogs, their creation order, and dialog parameters.
#pragma once

#include <array>
#include <functional>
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
};

struct DialogMessageParam : DialogParam {
  std::string _title;
  std::string _bodyText;
  std::function<void()> callBack;  // after the dialog was closed
};

}  // namespace vindra
