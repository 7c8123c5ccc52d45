// The flower's meshes. A petal lies in its local x/y plane and faces -z (the camera), growing
// along +y with its middle at the origin.
#pragma once

#include "engine/geometry/MeshData.h"

namespace vindra::FlowerShape {

struct PetalDef {
  float length = 1.3f;
  float width = 0.72f;
  Color base = Colors::white;  // colour where it grows from the heart
  Color tip = Colors::white;
};

// A soft rounded petal, cupped towards the camera and curling a little at its tip.
MeshData Petal(const PetalDef& def);
// The heart of the bloom: a domed disc of pollen, speckled from `deep` to `light`, facing -z.
MeshData Heart(float radius, const Color& deep, const Color& light);
// The stem, `height` tall from the origin up along +y.
MeshData Stem(float height);
// A pointed leaf along +y from the origin, facing -z.
MeshData Leaf(float length, float width);
// The meadow the petals fall on: a round slab whose flat top is at y = 0.
MeshData Meadow(float radius);

}  // namespace vindra::FlowerShape
