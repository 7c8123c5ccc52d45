// The fidget cube's meshes, each built about its own origin. Parts that sit on a face are built
// in that face's frame: x and y across it, -z straight out of it, z = 0 on its surface.
#pragma once

#include "engine/geometry/MeshData.h"

namespace vindra {

namespace CubeShape {

inline constexpr float kEdge = 2.6f;  // the body's side
inline constexpr float kHalf = kEdge / 2;

MeshData Body();
// A clicker's cap (origin on the face) and the ring it sits in.
MeshData ClickerCap(Color color);
MeshData Socket(float radius);
// The slider's groove (origin at its middle) and its knob.
MeshData SliderGroove(float length);
MeshData SliderKnob(Color color);
// The rocker's plate and the rocker itself, with a dot at its +x end.
MeshData RockerPlate();
MeshData Rocker(Color color, Color dot);
// The joystick's dome on the face, and its stick built along +z from the pivot.
MeshData JoystickDome();
MeshData JoystickStick(Color shaft, Color ball);
// Knobs that click round: a ridged ratchet knob and a rounded star, each with a marker.
MeshData RatchetKnob(Color color, Color marker);
MeshData StarKnob(Color color, Color marker);
// The knurled pen-barrel dial with a notch near its rim, and a cap for its centre.
MeshData KnurledDial(Color color, Color notch);
MeshData CentreCap(float radius, Color color);
// The pen clicker's sleeve on the face, and its plunger standing out of it.
MeshData PenSleeve();
MeshData PenPlunger(Color color);
// The gear with its crank knob.
MeshData Gear(Color color, Color knob);
// The buzzing pad: a soft oval dish with grooves.
MeshData BuzzPad(Color color, Color groove);

}  // namespace CubeShape
}  // namespace vindra
