// The controls on the cube's six faces.
#pragma once

#include <memory>

namespace vindra {

class Material;
class Transform;

// Builds every face of `body`: each control tagged "Item" on `controlLayer`, drawn with `plastic`
// (white, coloured by its vertices).
void MakeCubeControls(Transform& body, int controlLayer, const std::shared_ptr<Material>& plastic);

}  // namespace vindra
