// The room, the bin and the paper ball of the paper-ball toy.
#include "toys/Game_33/PaperRoom.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/graphics/SceneKit.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/Icosphere.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/RevolvedShapes.h"

namespace vindra {

namespace {

// Builds the toy's scenery and geometry from procedural shapes, with box and capsule colliders
// added where a ball should bounce. Room, plant and bin all treat y = 0 as the floor's top. The
// bin is one drawn mesh whose collision comes from separate simple boxes, all on it or its
// children, so moving the returned transform moves everything together. The ball function only
// returns mesh data; its collider and body are added by whoever uses the mesh.
constexpr int kBinWalls = 10;

std::shared_ptr<Material> Matte(const std::string& name, unsigned rgb) {
  return Material::Make(name, Hex(rgb), ShaderKind::Lambert);
}

// A box that draws and collides, or only draws.
MeshRenderer* MakeSlab(const std::string& name, const vec3& size, const vec3& centre, std::shared_ptr<Material> material,
                       bool solid = true, Transform* parent = nullptr) {
  // The corner radius is capped at half the height, so a slab thinner than 0.1 is not rounded by
  // more than it has.
  MeshRenderer* slab = MakeMeshObject(name, MakeRoundedBox({size, std::min(0.05f, size.y / 2), 2}), std::move(material), parent);
  slab->transform().SetLocalPosition(centre);
  if (solid) slab->gameObject().AddComponent<BoxCollider>()->SetSize(size);
  return slab;
}

void MakePlant(const vec3& at) {
  auto pot = Matte("Pot", 0xf2b8a0);
  auto leaf = Material::Make("Leaf", Hex(0x8fcf9a));
  MeshRenderer* planter = MakeMeshObject("Plant", MakeCylinder({0.32f, 0.55f, 20}), pot);
  // Half the pot's 0.55 height lifts its base onto `at`. The leaves are children placed relative
  // to the pot's middle, and they only draw.
  planter->transform().SetPosition(at + vec3(0, 0.275f, 0));
  planter->gameObject().AddComponent<CapsuleCollider>()->SetRadius(0.32f);
  for (const vec3 spot : {vec3(0, 0.55f, 0), vec3(-0.18f, 0.42f, 0.05f), vec3(0.2f, 0.45f, -0.04f)})
    MakeMeshObject("Leaves", MakeSphere({0.3f, 14, 8}), leaf, &planter->transform())->transform().SetLocalPosition(spot);
}

}  // namespace

void MakePaperRoom() {
  // The slab is 0.2 thick and centred at -0.1, which puts its top at exactly y = 0. The side walls
  // share its length and centre in z, so they run along its whole depth.
  MakeSlab("Floor", {6.4f, 0.2f, 11}, {0, -0.1f, 2.8f}, Matte("Floor", 0xf2bd8c));
  MakeSlab("BackWall", {6.4f, 4, 0.2f}, {0, 2, 7.4f}, Matte("BackWall", 0xc5d3ff));
  for (const float side : {-1.0f, 1.0f})
    MakeSlab(side < 0 ? "LeftWall" : "RightWall", {0.2f, 4, 11}, {side * 3.2f, 2, 2.8f}, Matte("SideWall", 0xd8c8fb));
  MakeSlab("Skirting", {6.3f, 0.18f, 0.06f}, {0, 0.09f, 7.27f}, Matte("Skirting", 0xfdf8f2), false);
  // Draws only, so a ball rolling here rests on the floor slab beneath. Its 0.02 thickness centred
  // at 0.01 keeps the top just above the floor.
  MeshRenderer* rug = MakeMeshObject("Rug", MakeCylinder({1.7f, 0.02f, 40}), Matte("Rug", 0xf7a5bd));
  rug->transform().SetPosition({0, 0.01f, 3.2f});
  rug->transform().SetLocalScale({1.1f, 1, 0.8f});
  // A window on the back wall, left of the score: a frame and a pale sky.
  MeshRenderer* frame = MakeSlab("Window", {1.5f, 0.9f, 0.06f}, {-1.65f, 1.5f, 7.28f}, Matte("WindowFrame", 0xfffaf4), false);
  // Parented to the frame, so its centre is relative. Its front lies at -0.04 against the frame's
  // -0.03, which keeps the pane from being hidden inside the frame.
  MakeSlab("Sky", {1.32f, 0.74f, 0.02f}, {0, 0, -0.03f}, Material::Make("Sky", Hex(0xbfe3f7), ShaderKind::Unlit), false,
           &frame->transform());
  MakePlant({1.9f, 0, 6.6f});
}

Transform* MakeBin() {
  auto plastic = Material::Make("Bin", Hex(0x8fc0f0));
  plastic->SetFloat("_Glossiness", 0.4f);
  // The profile runs from the centre of the base out to radius 0.4, up to 0.5 at the top, over the
  // rim, then down the inside and back to the centre at y = 0.05. Spun round, it gives a wall with
  // thickness and an open top.
  LatheDef lathe;
  lathe.segments = 32;
  lathe.profile = {{0, 0},
                   {kBinRadius * 0.8f, 0},
                   {kBinRadius, kBinHeight},
                   {kBinRadius + 0.04f, kBinHeight + 0.03f},
                   {kBinRadius - 0.04f, kBinHeight + 0.03f},
                   {kBinRadius * 0.8f - 0.05f, 0.05f},
                   {0, 0.05f}};
  MeshRenderer* bin = MakeMeshObject("Bin", MakeLathe(lathe), plastic);
  Transform& t = bin->transform();
  auto* bottom = bin->gameObject().AddComponent<BoxCollider>();
  // Spans y = 0 to 0.05, level with the inner floor of the drawn mesh.
  bottom->SetSize({kBinRadius * 1.5f, 0.05f, kBinRadius * 1.5f});
  bottom->SetCenter({0, 0.025f, 0});
  // The wall as a ring of slabs leaning out with the bin's taper.
  const float lean = std::atan2(kBinRadius * 0.2f, kBinHeight) * Math::Rad2Deg;
  for (int i = 0; i < kBinWalls; ++i) {
    // Ten walls stand 36 degrees apart. The radius grows by 0.1 over a height of 0.85, so each
    // leans out by about 6.7 degrees.
    const float yaw = 360.0f * static_cast<float>(i) / kBinWalls;
    GameObject* wall = GameObject::Create("Wall", &t);
    wall->transform().SetLocalEulerAngles({lean, yaw, 0});
    // The rotation has to be set first: the move is along the slab's own axes, and without the yaw
    // all ten would end up in the same spot.
    wall->transform().Translate(vec3(0, kBinHeight / 2, kBinRadius * 0.9f), Space::Self);
    // The width is the side of a ten-sided polygon drawn around the bin's radius, about 0.325,
    // plus 0.04 so that neighbours overlap and leave no gap at the corners.
    wall->AddComponent<BoxCollider>()->SetSize({2 * kBinRadius * std::tan(Math::Pi / kBinWalls) + 0.04f, kBinHeight, 0.05f});
  }
  // The zone reaches from y = 0.07 to 0.37, well under the 0.85 opening, so a ball touching only
  // the rim does not score. ObjDrag checks for the "Item" tag, and as a trigger the box lets balls
  // pass through.
  GameObject* zone = GameObject::Create("ScoreZone", &t);
  zone->tag = "Item";
  zone->transform().SetLocalPosition({0, 0.22f, 0});
  auto* trigger = zone->AddComponent<BoxCollider>();
  trigger->SetSize({kBinRadius * 1.2f, 0.3f, kBinRadius * 1.2f});
  trigger->SetTrigger(true);
  return &t;
}

MeshData MakePaperBall(uint32_t seed) {
  RandomSource random(seed);
  MeshData round = MakeIcosphere({kPaperBallRadius, 1});
  MeshData ball;
  // Every triangle gets its own corners, so that the crumples show as flat facets; corners
  // that share a place share a dent.
  std::vector<std::pair<vec3, float>> dents;
  // Looks a corner up by its place before denting and draws a new depth only for a place not seen
  // yet. Separate depths for one place would tear the surface open along the triangle edges.
  const auto dentAt = [&](const vec3& p) {
    for (const auto& [at, depth] : dents)
      if (glm::distance(at, p) < 1e-4f) return depth;
    dents.push_back({p, random.Range(0.78f, 1.12f)});
    return dents.back().second;
  };
  for (size_t i = 0; i + 2 < round.indices.size(); i += 3) {
    for (size_t k = 0; k < 3; ++k) {
      const vec3 p = round.vertices[round.indices[i + k]];
      ball.vertices.push_back(p * dentAt(p));
      // No corner is reused, so the indices simply count up and each normal is worked out from a
      // single triangle.
      ball.indices.push_back(static_cast<uint32_t>(ball.vertices.size() - 1));
    }
  }
  ball.RecalculateNormals();
  return ball;
}

}  // namespace vindra
