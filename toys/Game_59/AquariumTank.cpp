// The tank's water, floor, plants, stones, coral, starfish, bubbles and frame.
#include "toys/Game_59/AquariumTank.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SceneKit.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/Extrusion.h"
#include "engine/procedural/Icosphere.h"
#include "engine/procedural/Outlines2D.h"
#include "engine/procedural/PlaneMesh.h"
#include "engine/procedural/RevolvedShapes.h"
#include "engine/procedural/Sprites.h"
#include "toys/Game_59/Seaweed.h"

namespace vindra {

namespace {

// Builds the tank's still scenery and its two moving parts, the seaweed and the bubbles. Each
// helper creates its own scene objects and places them from the shared floor, surface and width
// constants, so the tank's size is changed there. Larger z is further from the camera: the water
// hangs at the back, the frame stands in front and the rest is spread between. Repeated pieces
// share one mesh and get their size from the transform.
constexpr float kBackWallZ = 3.2f;
constexpr float kGlassZ = -1.9f;

// The water behind the fish, lit from above: an unlit gradient, so it costs a flat colour a pixel.
void MakeWater() {
  // The height is 6.6 + 1 = 7.6, which carries the water half a unit past both the surface and the
  // floor.
  MeshData plane = MakePlane({{14, kTankSurface - kTankFloor + 1}, {1, 6}, PlaneFacing::Front});
  plane.colors.resize(plane.vertices.size());
  // Counts on the first vertex lying in the bottom row and the last in the top one; the opposite
  // order would turn the gradient upside down.
  const float bottom = plane.vertices.front().y, top = plane.vertices.back().y;
  for (size_t i = 0; i < plane.vertices.size(); ++i)
    plane.colors[i] = Math::Lerp(Hex(0x7fc6d8), Hex(0xd6f3f5), (plane.vertices[i].y - bottom) / (top - bottom));
  MeshRenderer* water = MakeMeshObject("Water", std::move(plane), Material::Make("Water", Colors::white, ShaderKind::Unlit));
  water->transform().SetPosition({0, (kTankSurface + kTankFloor) / 2, kBackWallZ});
}

void MakeSand() {
  MeshData sand = MakePlane({{14, 6}, {28, 12}, PlaneFacing::Up});
  // Ripples of up to 0.12 on a slope that climbs towards the back, from -0.24 at the near edge to
  // 0.24 at the far one.
  for (vec3& v : sand.vertices) v.y = 0.12f * std::sin(v.x * 1.3f) * std::cos(v.z * 0.9f) + 0.08f * v.z;
  // The plane's normals still point straight up after the heights change, and without new ones the
  // ripples would be lit as flat ground.
  sand.RecalculateNormals();
  MeshRenderer* floor = MakeMeshObject("Sand", std::move(sand), Material::Make("Sand", Hex(0xf6dfb8), ShaderKind::Lambert));
  floor->transform().SetPosition({0, kTankFloor, 0.6f});
}

void MakeStones() {
  struct Stone {
    vec3 at, size;
    unsigned rgb;
  };
  constexpr std::array<Stone, 5> kStones{{{{-1.9f, kTankFloor + 0.1f, 1.6f}, {0.9f, 0.55f, 0.7f}, 0xc9c2e6},
                                          {{-1.2f, kTankFloor, 2.2f}, {0.5f, 0.35f, 0.5f}, 0xb7c9df},
                                          {{1.6f, kTankFloor + 0.05f, 2.0f}, {1.1f, 0.7f, 0.8f}, 0xd8c6e9},
                                          {{2.3f, kTankFloor, 0.4f}, {0.45f, 0.3f, 0.4f}, 0xc2d6e4},
                                          {{0.3f, kTankFloor - 0.05f, 2.5f}, {0.7f, 0.4f, 0.5f}, 0xcfc7dd}}};
  const auto pebble = Mesh::Make(MakeIcosphere({0.5f, 1}), "Stone");
  for (const Stone& stone : kStones) {
    MeshRenderer* rock = MakeMeshObject("Stone", pebble, Material::Make("Stone", Hex(stone.rgb), ShaderKind::Lambert));
    rock->transform().SetPosition(stone.at);
    // The pebble's radius is 0.5, so doubling makes size the half-extent: 0.9 gives a scale of 1.8
    // and a stone 1.8 wide.
    rock->transform().SetLocalScale(stone.size * 2.0f);
  }
}

void MakeSeaweed() {
  struct Strand {
    vec3 foot;
    float height, phase;
    unsigned rgb;
  };
  constexpr std::array<Strand, 7> kStrands{{{{-2.3f, kTankFloor, 2.4f}, 2.6f, 0.0f, 0x8fd3a6},
                                            {{-1.95f, kTankFloor, 2.7f}, 3.3f, 0.35f, 0x7cc79a},
                                            {{-1.6f, kTankFloor, 2.3f}, 2.0f, 0.7f, 0xa6e0b6},
                                            {{1.1f, kTankFloor, 2.8f}, 3.0f, 0.2f, 0x86cfa8},
                                            {{2.05f, kTankFloor, 1.2f}, 2.2f, 0.55f, 0x9ad9b0},
                                            {{2.4f, kTankFloor, 1.5f}, 1.6f, 0.9f, 0xb2e6c0},
                                            {{-0.6f, kTankFloor, -1.2f}, 1.2f, 0.45f, 0x8fd3a6}}};
  const auto leaf = Mesh::Make(MakeCapsule({0.12f, 1, 10, 3}), "Seaweed");
  for (const Strand& strand : kStrands) {
    GameObject* root = GameObject::Create("Seaweed");
    root->transform().SetPosition(strand.foot);
    auto* sway = root->AddComponent<Seaweed>();
    sway->phase = strand.phase;
    // Taller strands sway more slowly: 2.6 high takes 6.1 s, 1.2 high takes 4.7 s.
    sway->periodSeconds = 3.5f + strand.height;
    MeshRenderer* blade = MakeMeshObject("Blade", leaf, Material::Make("Seaweed", Hex(strand.rgb), ShaderKind::Lambert),
                                         &root->transform());
    // Lifting the blade by half its height puts its foot at the root, so the sway swings it from
    // the sand and not about its middle.
    blade->transform().SetLocalPosition({0, strand.height / 2, 0});
    blade->transform().SetLocalScale({1, strand.height, 0.6f});
  }
}

// Soft coral: a few rounded branches leaning out of one foot.
void MakeCoral(const vec3& foot, unsigned rgb, float size) {
  const auto branch = Mesh::Make(MakeCapsule({0.14f, 1, 10, 3}), "Coral");
  auto paint = Material::Make("Coral", Hex(rgb), ShaderKind::Lambert);
  GameObject* coral = GameObject::Create("Coral");
  coral->transform().SetPosition(foot);
  coral->transform().SetLocalScale(vec3(size));
  constexpr std::array<vec3, 5> kBranches{{{0, 1.1f, 0}, {-28, 0.8f, 15}, {30, 0.9f, -10}, {-12, 0.6f, -70}, {18, 0.7f, 80}}};
  for (const vec3& lean : kBranches) {  // x: lean in degrees, y: length, z: turn about the foot
    // The pivot holds the turn and the piece holds the stretch, so each branch leans from the foot
    // whatever its length.
    GameObject* pivot = GameObject::Create("Branch", &coral->transform());
    pivot->transform().SetLocalEulerAngles({0, lean.z, lean.x});
    MeshRenderer* piece = MakeMeshObject("Piece", branch, paint, &pivot->transform());
    piece->transform().SetLocalPosition({0, lean.y / 2, 0});
    piece->transform().SetLocalScale({1, lean.y, 1});
  }
}

void MakeSeabed() {
  // Each coral starts 0.05 below the floor level to bury the foot where the branches meet.
  MakeCoral({-0.5f, kTankFloor - 0.05f, 2.7f}, 0xf6a9b9, 1.2f);
  MakeCoral({0.95f, kTankFloor - 0.05f, 1.1f}, 0xffc3a0, 0.8f);
  MakeCoral({-2.6f, kTankFloor - 0.05f, 0.9f}, 0xd9b8f0, 0.7f);
  ExtrusionDef star;
  star.outline = StarOutline(5, 0.32f, 0.14f);
  star.depth = 0.08f;
  star.bevel = 0.03f;
  const auto starfish = Mesh::Make(MakeExtrusion(star), "Starfish");
  struct Lying {
    vec3 at;
    float turn;
    unsigned rgb;
  };
  // The sand is not level: under the second star it stands about 0.13 above the floor level, hence
  // the larger offset of 0.12.
  constexpr std::array<Lying, 2> kStars{{{{-1.0f, kTankFloor + 0.02f, 0.6f}, 20, 0xffb38a},
                                         {{1.9f, kTankFloor + 0.12f, 1.6f}, -35, 0xf7d27e}}};
  for (const Lying& lying : kStars) {
    MeshRenderer* fish = MakeMeshObject("Starfish", starfish, Material::Make("Starfish", Hex(lying.rgb), ShaderKind::Lambert));
    fish->transform().SetPosition(lying.at);
    fish->transform().SetEulerAngles({80, lying.turn, 0});  // lying on the sand, tipped to the glass
  }
}

void MakeBubbles() {
  GameObject* stone = GameObject::Create("Bubbler");
  // This point is inside the large stone at x 1.6, whose top is 0.75 above the floor level, so the
  // bubbles seem to come out of the stone.
  stone->transform().SetPosition({1.55f, kTankFloor + 0.55f, 2.0f});
  auto* bubbles = stone->AddComponent<ParticleSystem>();
  auto ring = Material::Make("Bubble", Color(1, 1, 1, 0.75f), ShaderKind::Unlit);
  ring->blend = BlendMode::Alpha;
  ring->mainTexture = Texture::Make(MakeBlobSprite({32, Colors::white, 0.45f}), "Bubble");
  bubbles->SetSharedMaterial(ring);
  bubbles->shape = ParticleSystem::Shape::Cone;
  bubbles->coneAngle = 8;
  bubbles->radius = 0.05f;
  bubbles->startSpeed = {0.7f, 1.1f};
  bubbles->startSize = {0.06f, 0.14f};
  bubbles->startLifetime = {5.2f, 6.0f};
  bubbles->rateOverTime = 3;
  // At 3 a second and at most 6 s each, about 18 are alive at once, so the cap does not thin the
  // stream.
  bubbles->maxParticles = 30;
  bubbles->endAlpha = 0.6f;
  bubbles->endSize = 1.4f;
  stone->transform().SetEulerAngles({-90, 0, 0});  // the cone opens upwards
}

// The glass's edges, soft and light, so that the tank reads as a box with the fish inside.
void MakeFrame() {
  auto trim = Material::Make("Frame", Hex(0xfdf6ee), ShaderKind::Lambert);
  const float height = kTankSurface - kTankFloor + 0.5f;
  for (const float side : {-1.0f, 1.0f}) {
    MeshRenderer* post = MakeMeshObject("Frame", MakeRoundedBox({{0.16f, height, 0.16f}, 0.06f, 2}), trim);
    // The extra 0.08 is half the post's width, which puts its inner face exactly at the tank's
    // half width.
    post->transform().SetPosition({side * (kTankHalfWidth + 0.08f), (kTankSurface + kTankFloor) / 2, kGlassZ});
  }
  MeshRenderer* sill = MakeMeshObject("Frame", MakeRoundedBox({{2 * kTankHalfWidth + 0.5f, 0.3f, 0.5f}, 0.1f, 2}), trim);
  // The sill's top is at -3.4 and the posts reach down to -3.55, so they end inside it and leave
  // no gap at the corners.
  sill->transform().SetPosition({0, kTankFloor - 0.25f, kGlassZ});
}

}  // namespace

// No helper uses what another made, so the order of these calls is free.
void MakeAquariumTank() {
  MakeWater();
  MakeSand();
  MakeStones();
  MakeSeaweed();
  MakeSeabed();
  MakeBubbles();
  MakeFrame();
}

}  // namespace vindra
