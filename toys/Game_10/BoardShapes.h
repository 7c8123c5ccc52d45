// The switch board's meshes and pictures. Parts on the board are built facing the camera: x
// right, y up, -z out of the board, z = 0 on its surface.
#pragma once

#include "engine/geometry/MeshData.h"
#include "engine/image/Image.h"

namespace vindra::BoardShape {

MeshData Board(vec2 size);
// A rounded plate a switch stands on.
MeshData Plate(vec2 size, Color color);
// A toggle's lever, standing out of the board from its pivot, with a coloured tip.
MeshData Lever(Color tip);
// A slide switch's slot and its knob.
MeshData Slot(float length);
MeshData SlideKnob(Color color);
// A bulb hanging from its socket: the glass (centred on the origin) and the socket above it.
MeshData BulbGlass();
MeshData BulbSocket();
// A small dome lamp on the board.
MeshData LampDome();
// The shelf along the board's top that the bulbs hang from, standing `depth` out of the board.
MeshData Shelf(float length, float depth);

// The pictures of the flat switches, on and off, each square.
enum class FlatKind { Paddle, PushButton, Dial };
Image FlatSwitchPicture(FlatKind kind, bool on, int size = 256);

}  // namespace vindra::BoardShape
