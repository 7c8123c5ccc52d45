// Builds the card toy: twelve cards in a grid of four rows of three on a soft board, each spot
// with the shadow a card casts there, and the pair counter under the overlay's buttons.
#include "toys/Game_38/scene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/ui/Canvas.h"
#include "toys/Game_38/Card.h"
#include "toys/Game_38/CardController.h"
#include "toys/Game_38/CardPictures.h"
#include "toys/Kit/ToyLooks.h"
#include "toys/Kit/ToyScene.h"
#include "toys/Kit/ToyTrays.h"

namespace vindra {

namespace {

using namespace game38;

constexpr int kColumns = 3, kRows = 4;
constexpr vec2 kPitch{1.9f, 2.36f};
constexpr float kGridY = -0.2f;
// A turning card sweeps half its width towards the board, which stands clear of it.
constexpr float kBoardFront = 0.95f;

void MakeBoard() {
  const vec3 size{kColumns * kPitch.x + 0.5f, kRows * kPitch.y + 0.4f, 0.4f};
  MeshRenderer* board = MakeMeshObject("Board", MakeRoundedBox({size, 0.2f, 4}), Glossy("Board", Hex(0xbfe3d4), 0.15f));
  board->transform().SetPosition({0, kGridY, kBoardFront + size.z / 2});
}

std::vector<Transform*> MakeSpots() {
  GameObject* spots = GameObject::Create("Spots");
  const std::shared_ptr<Texture> shadow = MakeCardShadow();
  std::vector<Transform*> points;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      GameObject* spot = GameObject::Create("Spot_" + std::to_string(points.size()), &spots->transform());
      const vec2 at((column - (kColumns - 1) / 2.0f) * kPitch.x, ((kRows - 1) / 2.0f - row) * kPitch.y + kGridY);
      spot->transform().SetPosition(vec3(at, 0));
      // Down and to the right of the card, as the light from the upper left casts it.
      GameObject* blot = GameObject::Create("Shadow", &spot->transform());
      blot->transform().SetLocalPosition({0.16f, -0.22f, kBoardFront - 0.01f});
      auto* display = blot->AddComponent<SpriteRenderer>();
      display->sprite = shadow;
      display->size = kCardSize * 1.12f;
      points.push_back(&spot->transform());
    }
  return points;
}

std::vector<Card*> MakeCards() {
  const std::vector<std::shared_ptr<Texture>> pictures = MakeCardPictures();
  const std::shared_ptr<Mesh> mesh = Mesh::Make(MakeCardMesh(), "Card");
  std::vector<Card*> cards;
  for (int i = 0; i < 2 * kCardFaces; ++i) {
    auto material = Glossy("Card", Colors::white, 0.35f);
    material->mainTexture = pictures[static_cast<size_t>(i / 2)];
    MeshRenderer* renderer = MakeMeshObject("Card_" + std::to_string(i), mesh, material);
    GameObject& object = renderer->gameObject();
    object.AddComponent<BoxCollider>()->SetSize(vec3(kCardSize, 0.07f));
    auto* card = object.AddComponent<Card>();
    card->id = i / 2 + 1;
    cards.push_back(card);
  }
  return cards;
}

}  // namespace

void BuildCardScene(Scene&) {
  ToyStageDef stage;
  stage.camera = {{0, 2.0f, -20.5f}, {0, 0.7f, 0}, 40, Hex(0xf1ecf8)};
  stage.light = SoftLight({28, -24, 0});
  stage.backdropTop = Hex(0xe6e0fb);
  stage.backdropBottom = Hex(0xfde8f0);
  Camera* camera = MakeToyStage(stage);
  MakeBoard();

  GameObject* holder = GameObject::Create("CardController");
  auto* controller = holder->AddComponent<CardController>();
  controller->mainCamera = camera;
  controller->points = MakeSpots();
  controller->cards = MakeCards();
  Canvas* canvas = CreateCanvas("CardCanvas");
  controller->numberText = MakeCounterPill(canvas->transform());
}

}  // namespace vindra
