// The four walls of the ball tray, each moved just outside its edge of the screen.
#pragma once

namespace vindra {

class Transform;

struct Border {
  Transform* m_border_Top = nullptr;
  Transform* m_border_Bot = nullptr;
  Transform* m_border_Right = nullptr;
  Transform* m_border_Left = nullptr;
};

}  // namespace vindra
