// The toys' pool of parked objects: first in, first out, each object once, the destroyed skipped.
#include "toys/Kit/ParkedObjects.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

using ParkedObjectsTest = test::EngineFixture;

// Parks objects and takes them out again to pin down the order of the queue, the refusal of
// duplicates and what happens to objects destroyed while they wait. An empty pool hands out null,
// so callers must check the result of TakeFirst.
TEST_F(ParkedObjectsTest, HandsObjectsOutInTheOrderTheyWereParkedAndEachOnce) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  ParkedObjects pool;
  EXPECT_EQ(pool.TakeFirst(), nullptr);
  EXPECT_TRUE(pool.Park(*a));
  EXPECT_TRUE(pool.Park(*b));
  // The refused call leaves a in its old place at the front.
  EXPECT_FALSE(pool.Park(*a)) << "already parked";
  EXPECT_EQ(pool.Objects().size(), 2u);
  EXPECT_EQ(pool.TakeFirst(), a);
  EXPECT_FALSE(pool.Contains(*a));
  // Once taken out, a may be parked again, but it joins the back, behind b.
  EXPECT_TRUE(pool.Park(*a)) << "out and back in";
  EXPECT_EQ(pool.TakeFirst(), b);
  EXPECT_EQ(pool.TakeFirst(), a);
  EXPECT_EQ(pool.TakeFirst(), nullptr);
}

TEST_F(ParkedObjectsTest, AnObjectDestroyedWhileParkedIsNeverHandedOut) {
  GameObject* gone = GameObject::Create("Gone");
  GameObject* kept = GameObject::Create("Kept");
  ParkedObjects pool;
  pool.Park(*gone);
  pool.Park(*kept);
  // Destroys at once, so the object is already gone when the pool is asked next.
  DestroyImmediate(gone);
  EXPECT_EQ(pool.TakeFirst(), kept);
  EXPECT_EQ(pool.TakeFirst(), nullptr);
}

}  // namespace
}  // namespace vindra
