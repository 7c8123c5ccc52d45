// A fresh fruit asked for by the public reset: it changes the fruit once, and a second request or
// one during a chop is ignored, so that no fruit is left behind and the count stays true.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/ToyScenario.h"
#include "toys/Game_41/Game_41.h"
#include "toys/Game_41/KnifeController.h"

namespace vindra::test {
namespace {

// Calls the controller's public reset directly, without finishing a fruit first, and checks which
// requests take effect. The scripts then let the change or the chop run out before the count, the
// current fruit and the number of fruits in the scene are compared. The last test leaves the
// controller's fruit alone and builds one from each listed prefab.
class FruitChangeTest : public ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_41Toy()));
    knife = KnifeController::Instance();
    ASSERT_NE(knife, nullptr);
  }
  static size_t Fruits() { return FindObjectsOfType<Fruit>().size(); }
  KnifeController* knife = nullptr;
};

TEST_F(FruitChangeTest, AResetChangesTheFruitOnceAndASecondOneIsIgnored) {
  // Kept for comparing addresses and not dereferenced later, since the change may have destroyed
  // this fruit.
  Fruit* first = knife->nowFruit.Get();
  knife->OnReset();
  knife->OnReset();
  Script("frames 1");
  // The second call came in the same frame as the first; this one comes a frame later, with the
  // change under way. Were either accepted, the count would pass 1.
  knife->OnReset();
  Script("wait 1.2");
  EXPECT_EQ(knife->number, 1);
  EXPECT_EQ(Fruits(), 1u) << "no fruit left behind";
  EXPECT_NE(knife->nowFruit.Get(), first);
  EXPECT_FALSE(knife->isDone);
}

TEST_F(FruitChangeTest, AResetDuringAChopIsIgnored) {
  Script("down 0.5 0.6\nframes 3");
  // Guards the premise: without a chop in progress the reset would be a valid one.
  ASSERT_TRUE(knife->isSlice);
  knife->OnReset();
  Script("up\nwait 1.2");
  EXPECT_EQ(knife->number, 0);
  EXPECT_EQ(Fruits(), 1u);
  EXPECT_EQ(knife->nowFruit->nowNumber, 1) << "the chop went on as usual";
}

TEST_F(FruitChangeTest, EveryFruitIsAStackOfSoundSlicesInCuttingOrder) {
  ASSERT_EQ(knife->pref_FruitSlice.size(), 4u);
  for (const std::string& path : knife->pref_FruitSlice) {
    GameObject* fruit = Resources::Instantiate(path);
    ASSERT_NE(fruit, nullptr) << path;
    const Fruit& stack = *fruit->GetComponent<Fruit>();
    ASSERT_GE(stack.pieceTran.size(), 2u) << path;
    // Starting at -1 lets the first slice lie at 0; after it, two slices at the same height fail.
    float y = -1;
    for (const Ref<GameObject>& slice : stack.pieceTran) {
      EXPECT_GT(slice->transform().LocalPosition().y, y) << path << ": slices follow one another along the fruit";
      y = slice->transform().LocalPosition().y;
      EXPECT_EQ(slice->GetComponent<MeshFilter>()->sharedMesh->Data().DescribeProblem(), "") << path;
      EXPECT_EQ(slice->GetComponent<MeshCollider>()->SharedMesh()->DescribeProblem(), "") << path;
      EXPECT_TRUE(slice->GetComponent<Rigidbody>()->IsKinematic());
    }
    Destroy(fruit);
  }
}

}  // namespace
}  // namespace vindra::test
