// The shatter scene played like a finger: taps shatter, a drawn line splits what it crosses, the
// pieces fall, sounds and haptics follow the settings, and a fresh set comes back.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "support/ToyScenario.h"
#include "toys/Kit/ShatterTool.h"
#include "toys/ShatterSplit/ShatterSplit.h"

namespace vindra::test {
namespace {

class ShatterScenarioTest : public ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(ShatterSplitToy()));
    Script("wait 0.8");  // the objects grow in
  }
  // Objects directly under the holder whose name is `name`, pieces included.
  static std::vector<nlohmann::ordered_json> Under(const nlohmann::ordered_json& dump, const std::string& name) {
    std::vector<nlohmann::ordered_json> out;
    const std::string prefix = "Breakables/" + name;
    for (const auto& o : dump["objects"]) {
      const std::string path = o["path"];
      if (path == prefix || path.rfind(prefix + "[", 0) == 0) out.push_back(o);
    }
    return out;
  }
  // How far, in degrees, the object's face that is turned most nearly straight down is from it,
  // among the faces at its lowest; 0 for an object lying flat on a face.
  static float FaceDownTilt(const GameObject& object) {
    const MeshData& mesh = object.GetComponent<MeshFilter>()->sharedMesh->Data();
    std::vector<vec3> corners;
    for (const vec3& v : mesh.vertices) corners.push_back(object.transform().TransformPoint(v));
    const float lowest = std::ranges::min(corners, {}, &vec3::y).y;
    float tilt = 180;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      const vec3 &a = corners[mesh.indices[t]], &b = corners[mesh.indices[t + 1]], &c = corners[mesh.indices[t + 2]];
      const vec3 normal = glm::cross(b - a, c - a);
      if (glm::length(normal) < 1e-8f || std::min({a.y, b.y, c.y}) > lowest + 0.02f) continue;
      tilt = std::min(tilt, glm::degrees(std::acos(std::clamp(-glm::normalize(normal).y, -1.0f, 1.0f))));
    }
    return tilt;
  }
  // A line across the tile and the crystal cuts each of them once and leaves the jar whole.
  static void ExpectTileAndCrystalSplitOnce(const nlohmann::ordered_json& dump) {
    EXPECT_EQ(Under(dump, "Tile").size(), 2u);
    EXPECT_EQ(Under(dump, "Crystal").size(), 2u);
    EXPECT_EQ(Under(dump, "Jar").size(), 1u);
    EXPECT_EQ(CountSounds(dump, "crack"), 1u);
    EXPECT_EQ(CountSounds(dump, "glass_shatter"), 1u);
  }
};

TEST_F(ShatterScenarioTest, ATapShattersTheJarIntoFallingPiecesWithItsSoundAndAHaptic) {
  const size_t jarVertices = Object(Dump(), "Breakables/Jar")["mesh"]["vertexCount"];
  Script("tapobj Breakables/Jar\nframes 2");
  const auto dump = Dump();
  const auto pieces = Under(dump, "Jar");
  ASSERT_GE(pieces.size(), 2u);
  for (const auto& piece : pieces) {
    EXPECT_NE(piece["mesh"]["vertexCount"], jarVertices) << "every piece is a part of the hull";
    EXPECT_EQ(piece["fields"]["ShatterTool"]["generation"], 2);
  }
  EXPECT_EQ(CountSounds(dump, "porcelain_shatter"), 1u);
  EXPECT_EQ(CountHaptics(dump, "medium_impact"), 1u);
  EXPECT_EQ(Under(dump, "Tile").size(), 1u);
  EXPECT_EQ(Under(dump, "Crystal").size(), 1u);

  for (const auto& piece : pieces) EXPECT_FALSE(piece["body"]["kinematic"]);
  Script("wait 1.0");
  float moved = 0;
  const auto later = Under(Dump(), "Jar");
  for (size_t i = 0; i < later.size() && i < pieces.size(); ++i)
    for (int axis = 0; axis < 3; ++axis)
      moved = std::max(moved, std::fabs(later[i]["rotation"][axis].get<float>() - pieces[i]["rotation"][axis].get<float>()));
  EXPECT_GT(moved, 5.0f) << "the pieces tumble apart";
}

TEST_F(ShatterScenarioTest, ALineSplitsEverythingItCrossesOnceAndLeavesTheRest) {
  Script("drag 0.3 0.6 0.95 0.35 0.3\nframes 1");
  const auto dump = Dump();
  ExpectTileAndCrystalSplitOnce(dump);
  for (const auto& piece : Under(dump, "Tile")) EXPECT_EQ(piece["fields"]["ShatterTool"]["generation"], 1);
}

TEST_F(ShatterScenarioTest, AFingerSwipeSplitsLikeADrawnLine) {
  Script("touchdrag 0 0.3 0.6 0.95 0.35 0.3\nwait 0.35");
  ExpectTileAndCrystalSplitOnce(Dump());
}

TEST_F(ShatterScenarioTest, ALineEndingInTheFrameOfTheNextPressStillSplitsAndIsNoTap) {
  // The second stroke starts on the frame the first one ends, and over empty table.
  Script("drag 0.3 0.6 0.95 0.35 0.3\ndrag 0.05 0.9 0.1 0.95 0.2\nframes 1");
  const auto dump = Dump();
  ExpectTileAndCrystalSplitOnce(dump);
  for (const auto& piece : Under(dump, "Tile")) EXPECT_EQ(piece["fields"]["ShatterTool"]["generation"], 1);
}

TEST_F(ShatterScenarioTest, AfterManyCutsTheHeapFallsAsleepAndNoDustIsLeft) {
  for (int i = 0; i < 12; ++i) {
    const float x = 0.1f + 0.035f * static_cast<float>(i);
    Script("drag " + std::to_string(x) + " 0.3 " + std::to_string(x + 0.02f) + " 0.8 0.08\nframes 6");
  }
  Script("wait 14");  // rocking shards take a while to come to rest
  const auto dump = Dump();
  size_t pieces = 0;
  for (const auto& o : dump["objects"]) {
    const std::string path = o["path"];
    if (path.rfind("Breakables/", 0) != 0 || !o.contains("body")) continue;
    ++pieces;
    EXPECT_TRUE(o["body"]["sleeping"]) << path;
    EXPECT_GE(o["body"]["mass"].get<float>(), 0.005f) << path << " is dust";
  }
  EXPECT_GE(pieces, 8u) << "the cuts made a heap";
}

TEST_F(ShatterScenarioTest, WithSoundAndVibrationOffABreakIsSilentAndStill) {
  Script("wait 2.5\nclick btn_Sound\nframes 1\nclick btn_Vibration\nframes 1\ntapobj Breakables/Crystal\nframes 2");
  const auto dump = Dump();
  EXPECT_GE(Under(dump, "Crystal").size(), 2u);
  EXPECT_EQ(CountSounds(dump, "glass_shatter"), 0u);
  EXPECT_EQ(CountHaptics(dump, "medium_impact"), 0u);
}

TEST_F(ShatterScenarioTest, WhenEverythingIsBrokenAFreshSetComesBack) {
  Script("tapobj Breakables/Jar\nwait 0.3\ntapobj Breakables/Tile\nwait 0.3\ntapobj Breakables/Crystal\nwait 0.3");
  EXPECT_GE(Under(Dump(), "Tile").size(), 2u);
  Script("wait 3.5");
  const auto dump = Dump();
  for (const char* name : {"Jar", "Tile", "Crystal"}) {
    const auto objects = Under(dump, name);
    ASSERT_EQ(objects.size(), 1u) << name;
    EXPECT_EQ(objects[0]["fields"]["ShatterTool"]["generation"], 1) << name;
    EXPECT_FALSE(objects[0]["body"]["kinematic"]) << name;
  }
}

// The jar's hull has more corners than collide in full; its approximation must keep the base flat.
TEST_F(ShatterScenarioTest, AtRestTheJarAndTheFootOfASplitJarStandUpright) {
  Script("wait 2");
  const auto rest = Dump();
  const auto& q = Object(rest, "Breakables/Jar")["quaternion"];
  const vec3 up = glm::quat(q[3], q[0], q[1], q[2]) * vec3(0, 1, 0);
  EXPECT_LT(glm::degrees(std::acos(std::min(1.0f, up.y))), 1.5f) << "the jar stands on its base";

  Script("drag 0.04 0.44 0.31 0.45 0.2\nwait 4");  // across the jar, clear of the tile
  size_t halves = 0;
  for (ShatterTool* piece : FindObjectsOfType<ShatterTool>()) {
    const GameObject& half = piece->gameObject();
    if (half.name != "Jar") continue;
    ++halves;
    const Mesh& mesh = *half.GetComponent<MeshFilter>()->sharedMesh;
    if (mesh.LocalBounds().min().y > 0.01f) continue;  // the top
    EXPECT_GT(mesh.VertexCount(), 64u * 3) << "more corners than collide in full";
    EXPECT_LT(FaceDownTilt(half), 1.5f) << "the foot stands on its base";
  }
  EXPECT_EQ(halves, 2u);
}

}  // namespace
}  // namespace vindra::test
