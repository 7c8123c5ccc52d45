// The pea pods played as a finger does: a still finger squeezes a pea until it pops once, a lift
// springs it back with a new colour, a slide moves on to the next pea, and a pea whose squeezed
// shape does not fit is left alone.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/GameSettingMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/procedural/RevolvedShapes.h"
#include "support/OpenArea.h"
#include "support/ToyScenario.h"
#include "toys/Game_71/Game_71.h"
#include "toys/Game_71/PeaScript.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

class PeaPodScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_71Toy()));
    Script("wait 2.5");  // the start-up splash covers the screen for its first 4 s
  }

  static std::string CellPath(int pod, int cell) { return "Pod_" + std::to_string(pod) + "/Cell_" + std::to_string(cell); }
  static const ordered_json& Pea(const ordered_json& dump, const std::string& cell) {
    return Fields(dump, cell, "PeaScript");
  }
  static float Squeeze(const ordered_json& dump, const std::string& cell) {
    return Object(dump, cell)["mesh"]["maxDisplacement"].get<float>();
  }
  static float PeaHeight(const ordered_json& dump, const std::string& cell) {
    return Object(dump, cell + "/Pea")["localPosition"][1].get<float>();
  }
  static std::string Colour(const ordered_json& dump, const std::string& cell) {
    return Object(dump, cell + "/Pea")["material"]["texture"].get<std::string>();
  }
  static size_t Pops(const ordered_json& dump) {
    return CountSounds(dump, "pea_pop") + CountSounds(dump, "pea_pop_high") + CountSounds(dump, "pop");
  }
  static size_t Ticks(const ordered_json& dump) { return CountHaptics(dump, "medium_impact"); }

  static const PeaScript& FindPea(const std::string& cell) {
    for (PeaScript* pea : FindObjectsOfType<PeaScript>())
      if (cell == pea->transform().Parent()->gameObject().name + "/" + pea->gameObject().name) return *pea;
    throw std::runtime_error("no pea " + cell);
  }
  static std::string ScriptPoint(const vec3& world) {
    const vec3 p = Camera::Main()->WorldToScreenPoint(world);
    return std::to_string(p.x / 720) + " " + std::to_string(1 - p.y / 1280);
  }
  // "X Y" of a point in a cell's frame on screen, as script fractions from the top left.
  static std::string ScreenOf(const std::string& cell, vec3 local = vec3(0)) {
    return ScriptPoint(FindPea(cell).transform().TransformPoint(local));
  }
  // The held finger moved from one cell to another over `frames` frames.
  static std::string SlideBetween(const std::string& from, const std::string& to, int frames) {
    const vec3 a = FindPea(from).transform().Position(), b = FindPea(to).transform().Position();
    std::string lines;
    for (int i = 1; i <= frames; ++i)
      lines += "move " + ScriptPoint(Math::Lerp(a, b, static_cast<float>(i) / frames)) + "\nframes 1\n";
    return lines;
  }
  void Hold(const std::string& cell, float seconds) {
    Script("down " + ScreenOf(cell) + "\nwait " + std::to_string(seconds));
  }
};

// Every husk and every pea, also one fully out of its husk, between the overlay's buttons and the
// banner at 9:16 and at 3:4.
TEST_F(PeaPodScenario, ThePodsAndThePoppedPeasStayInTheOpen) {
  Hold(CellPath(0, 3), 1.0f);
  Hold(CellPath(3, 0), 1.0f);
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    Screen::SetResolution(size.x, size.y, true);
    Script("frames 1");
    const Rect open = test::OpenArea({});
    for (const PeaScript* pea : FindObjectsOfType<PeaScript>())
      for (const MeshRenderer* part : pea->gameObject().GetComponentsInChildren<MeshRenderer>()) {
        EXPECT_TRUE(test::Inside(test::OnScreen(*Camera::Main(), *part), open))
            << part->transform().Parent()->gameObject().name << "/" << part->gameObject().name << " at " << size.y;
      }
  }
}

TEST_F(PeaPodScenario, HoldingStillPopsOnceNearTheEndAndALiftSpringsBackWithANewColour) {
  const std::string cell = CellPath(1, 2);
  const float rest = PeaHeight(Dump(), cell);
  Hold(cell, 0.5f);
  ordered_json dump = Dump();
  EXPECT_GT(Squeeze(dump, cell), 0.02f) << "the husk closes in while the finger stays";
  EXPECT_GT(PeaHeight(dump, cell), rest + 0.2f) << "the pea rides out";
  EXPECT_EQ(Pops(dump), 0u);

  Script("wait 0.5");  // one second held: past the pop at 0.9
  dump = Dump();
  EXPECT_EQ(Pea(dump, cell)["isDone"], true);
  EXPECT_EQ(Pops(dump), 1u);
  EXPECT_EQ(Ticks(dump), 1u);
  Script("wait 1.5");
  EXPECT_EQ(Pops(Dump()), 1u) << "held on after the pop: no second one";

  const std::string colour = Colour(Dump(), cell);
  Script("up\nframes 2");
  EXPECT_NEAR(PeaHeight(Dump(), cell), rest, 1e-4f) << "back in its husk at the first step";
  Script("wait 0.2");
  dump = Dump();
  EXPECT_EQ(Pea(dump, cell)["isChange"], false);
  EXPECT_EQ(Pea(dump, cell)["isDone"], false);
  EXPECT_EQ(Squeeze(dump, cell), 0.0f);
  EXPECT_NE(Colour(dump, cell), colour) << "with five colours, the seeded draw gives another";
  EXPECT_EQ(Pops(dump), 1u);
}

TEST_F(PeaPodScenario, LiftedBeforeTheSqueezeIsNearlyCompleteThePeaSpringsBackSilently) {
  const std::string cell = CellPath(2, 1);
  Hold(cell, 0.5f);
  Script("up\nwait 0.3");
  const ordered_json dump = Dump();
  EXPECT_EQ(Pops(dump), 0u);
  EXPECT_EQ(Ticks(dump), 0u);
  EXPECT_EQ(Squeeze(dump, cell), 0.0f);
  EXPECT_EQ(Fields(dump, "BeanPeaScript", "BeanPeaScript")["_nowClick"].size(), 0u);
}

// A finger back on a pea that is still springing back ends that spring-back at once: the new
// squeeze alone shapes the husk, from nothing.
TEST_F(PeaPodScenario, ANewPressDuringTheSpringBackTakesOverTheHusk) {
  const std::string cell = CellPath(0, 1);
  Hold(cell, 1.1f);
  const float full = Squeeze(Dump(), cell);
  const std::string popped = Colour(Dump(), cell);
  Script("up\nframes 2\ndown " + ScreenOf(cell) + "\nframes 4");
  const ordered_json dump = Dump();
  const ordered_json& pea = Pea(dump, cell);
  EXPECT_EQ(pea["isChange"], true);
  EXPECT_EQ(pea["isDone"], false) << "a new squeeze may pop again";
  EXPECT_LT(Squeeze(dump, cell), full * 0.1f) << "three frames of squeeze, not what is left of a spring-back";
  EXPECT_GT(Squeeze(dump, cell), 0.0f);
  EXPECT_NE(Colour(dump, cell), popped) << "the ended spring-back still gave the pea its new colour";
  Script("wait 1\nup\nwait 0.3");
  EXPECT_EQ(Pops(Dump()), 2u);
  EXPECT_EQ(Squeeze(Dump(), cell), 0.0f);
}

TEST_F(PeaPodScenario, SlidingOntoAnotherPeaLetsTheFirstGoAndStartsTheSecondFromNothing) {
  const std::string first = CellPath(3, 0), second = CellPath(3, 1);
  Hold(first, 0.6f);
  Script(SlideBetween(first, second, 6));
  ordered_json dump = Dump();
  const ordered_json& controller = Fields(dump, "BeanPeaScript", "BeanPeaScript");
  ASSERT_EQ(controller["_nowClick"].size(), 1u);
  EXPECT_EQ(controller["_nowClick"][0], second);
  EXPECT_FLOAT_EQ(controller["nowTimeClick"][0].get<float>(), 0);
  Script("wait 0.3");
  dump = Dump();
  EXPECT_EQ(Squeeze(dump, first), 0.0f) << "sprung back";
  EXPECT_GT(Squeeze(dump, second), 0.0f);

  // A few pixels' tremble is still holding still.
  Script("move " + ScreenOf(second, vec3(0.02f, 0, 0)) + "\nwait 0.7");
  EXPECT_EQ(Pea(Dump(), second)["isDone"], true);
  EXPECT_EQ(Pops(Dump()), 1u);
}

TEST_F(PeaPodScenario, OneFrameTapsAndPressesBesideThePodsSqueezeNothing) {
  Script("tap " + ScreenOf(CellPath(1, 1)) + "\nwait 1\ndown 0.5 0.08\nwait 1\nup\nframes 1");
  const ordered_json dump = Dump();
  EXPECT_EQ(Fields(dump, "BeanPeaScript", "BeanPeaScript")["_nowClick"].size(), 0u);
  EXPECT_EQ(Squeeze(dump, CellPath(1, 1)), 0.0f);
  EXPECT_EQ(Pops(dump), 0u);
}

TEST_F(PeaPodScenario, WithSoundOffThePopIsFeltAndWithVibrationOffItIsHeard) {
  Script("click btn_Sound\nframes 1");
  Hold(CellPath(0, 0), 1.0f);
  Script("up\nwait 0.2\nclick btn_Sound\nframes 1\nclick btn_Vibration\nframes 1");
  Hold(CellPath(0, 3), 1.0f);
  const ordered_json dump = Dump();
  EXPECT_EQ(Pops(dump), 1u);
  EXPECT_EQ(Ticks(dump), 1u);
  EXPECT_EQ(Pea(dump, CellPath(0, 0))["isDone"], false);
  EXPECT_EQ(Pea(dump, CellPath(0, 3))["isDone"], true);
}

// A squeezed shape of another vertex count would be read past its end by the morph: that pea is
// switched off with an error line, and a finger on it changes nothing.
TEST_F(PeaPodScenario, APeaWhoseSqueezedShapeDoesNotFitIsDisabledAndLeftStill) {
  ExpectErrorLine("Morph target odd squeeze has 42 vertices");
  const PeaScript* template_ = nullptr;
  for (const PeaScript* pea : FindObjectsOfType<PeaScript>()) template_ = pea;
  ASSERT_TRUE(template_);
  GameObject* odd = GameObject::Create("OddPea");
  odd->transform().SetPosition({0, 0.3f, 3.3f});
  odd->SetLayer(template_->gameObject().Layer());
  odd->AddComponent<MeshFilter>()->sharedMesh = template_->meshFilter->sharedMesh;
  odd->AddComponent<MeshRenderer>()->SetSharedMaterial(template_->GetComponent<MeshRenderer>()->SharedMaterial());
  odd->AddComponent<BoxCollider>()->SetSize({0.7f, 0.8f, 0.8f});
  auto* pea = odd->AddComponent<PeaScript>();
  pea->_targetMesh = Mesh::Make(MakeSphere({0.3f, 6, 5}), "odd squeeze");
  ASSERT_EQ(pea->_targetMesh->VertexCount(), 42u);
  Script("frames 1");
  EXPECT_FALSE(pea->Enabled());

  Script("down " + ScriptPoint(odd->transform().Position()) + "\nwait 1.2\nup\nwait 0.3");
  const ordered_json dump = Dump();
  EXPECT_EQ(Object(dump, "OddPea")["mesh"]["maxDisplacement"].get<float>(), 0.0f);
  EXPECT_EQ(Pops(dump), 0u);
}

}  // namespace
}  // namespace vindra
