// A particle burst that a toy fires on a touch (sparks, crumbs, dust): nothing until Play, then
// `count` soft round specks thrown along the object's +z in a cone, once.
#pragma once

#include <memory>
#include <string>

namespace vindra {

class GameObject;
class Material;
class ParticleSystem;

// An unlit, see-through soft round speck, tinted by each particle's colour.
std::shared_ptr<Material> MakeSpeckMaterial(const std::string& name, int size = 48, float softness = 0.45f);
// The burst on `object`; speeds, sizes, colours and the like are the caller's to set after.
ParticleSystem* AddOneShotBurst(GameObject& object, int count, std::shared_ptr<Material> speck);

}  // namespace vindra
