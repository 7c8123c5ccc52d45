// The falling pile.
#include "toys/Sandbox/BoxPile.h"

#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/graphics/SceneKit.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/BoxShapes.h"

namespace vindra::sandbox {

void BoxPile::Start() { StartCoroutine(DropForever()); }

// Drops first and waits second, so blocks fall as soon as the routine runs, and a changed
// `interval` counts from the next wait.
Routine BoxPile::DropForever() {
  for (;;) {
    Drop();
    co_await WaitForSeconds{interval};
  }
}

void BoxPile::Drop() {
  static const std::shared_ptr<Mesh> block = Mesh::Make(MakeRoundedBox({vec3(0.3f), 0.06f, 3}), "Block");
  for (int i = 0; i < perDrop; ++i) {
    // The running total picks the colour, so the cycle carries on from drop to drop: with four
    // colours and six blocks, the first drop ends on index 1 and the second starts on index 2. The
    // empty test also keeps the modulo from dividing by zero.
    auto material = colors.empty() ? nullptr : colors[static_cast<size_t>(dropped % static_cast<int>(colors.size()))];
    MeshRenderer* r = MakeMeshObject("Block", block, material, &transform());
    r->transform().SetLocalPosition({Random::Range(-0.6f, 0.6f), 2.5f + 0.4f * i, Random::Range(-0.3f, 0.3f)});
    r->transform().SetLocalEulerAngles({Random::Range(0.0f, 90.0f), Random::Range(0.0f, 90.0f), 0});
    r->gameObject().AddComponent<BoxCollider>()->SetSize(vec3(0.3f));
    r->gameObject().AddComponent<Rigidbody>()->SetMass(0.2f);
    _blocks.emplace_back(&r->gameObject());
    ++dropped;
  }
  // Blocks that have already gone must not count towards `maxBlocks`. New blocks join at the back,
  // so the front is the oldest.
  std::erase_if(_blocks, [](const Ref<GameObject>& b) { return !b; });
  while (static_cast<int>(_blocks.size()) > maxBlocks) {
    Destroy(_blocks.front().Get());
    _blocks.erase(_blocks.begin());
  }
}

void BoxPile::DescribeFields(FieldWriter& w) const {
  w("interval", interval);
  w("perDrop", perDrop);
  w("maxBlocks", maxBlocks);
  w("dropped", dropped);
  w("_blocks", _blocks);
}

}  // namespace vindra::sandbox
