// Singleton bases, the topic hub and the object pool, with their edge cases.
#include <gtest/gtest.h>

#include "core/Observer.h"
#include "core/PersistentSingleton.h"
#include "core/PoolingObject.h"
#include "core/SceneSingleton.h"
#include "support/EngineFixture.h"

namespace vindra {

// Drives the real engine through small probe types: components built on the two singleton bases,
// an interface found through a component, same-named pool types and a topic listener. A test
// creates GameObjects, acts on them and reads the singleton, hub or pool back. Destroy takes
// effect only as frames run, so tests call Frames(1) between destroying an object and checking
// what is left. Each probe is the template argument of its own base, which gives it an instance
// slot and a log text of its own.
class ViewMgrProbe : public SceneSingleton<ViewMgrProbe> {};
class ClaimingProbe : public SceneSingleton<ClaimingProbe> {
 public:
  // Claiming in the constructor puts each new object in the slot at once, replacing the earlier
  // holder, instead of leaving the choice to the search made by a later read.
  ClaimingProbe() { ClaimInstance(); }
};
// An interface that a toy's controller implements, found like a singleton.
class Knife {
 public:
  virtual ~Knife() = default;
};
// Knife is not a Component, so the lookup has to get from a component to this second base.
class KnifeProbe : public Component, public Knife {};
class KeeperProbe : public PersistentSingleton<KeeperProbe> {};

namespace game_a {
// Has the same simple name as game_b::Piece but is an unrelated type; the pool test needs both
// halves of that clash.
class Piece : public Component {};
}  // namespace game_a
namespace game_b {
class Piece : public Component {};
}  // namespace game_b
// Shard and Chunk serve different pool tests, so neither test relies on a list that the other
// opened.
class Shard : public Component {};
class Chunk : public Component {};

namespace {

class SingletonsTest : public test::EngineFixture {};

TEST_F(SingletonsTest, MissingInstancesLogOnEveryReadWithTheirOwnText) {
  EXPECT_EQ(ViewMgrProbe::Instance(), nullptr);
  EXPECT_EQ(ViewMgrProbe::Instance(), nullptr);
  EXPECT_EQ(KeeperProbe::Instance(), nullptr);
  // A miss is not remembered: both reads above search again and log again, hence 2.
  EXPECT_EQ(GlobalLog().Count("ViewMgrProbe == null."), 2u);
  EXPECT_EQ(GlobalLog().Count("KeeperProbe== null."), 1u) << "no blank before the equals signs";
}

TEST_F(SingletonsTest, DestroyingAnyInstanceEmptiesTheSlotAndTheNextReadFindsTheSurvivor) {
  auto* first = GameObject::Create("first")->AddComponent<ViewMgrProbe>();
  auto* second = GameObject::Create("second")->AddComponent<ViewMgrProbe>();
  EXPECT_EQ(ViewMgrProbe::Instance(), first);
  // The second object was never the one returned; removing it must still leave the first readable.
  Destroy(&second->gameObject());
  Frames(1);
  EXPECT_EQ(ViewMgrProbe::Instance(), first);
  Destroy(&first->gameObject());
  Frames(1);
  EXPECT_EQ(ViewMgrProbe::Instance(), nullptr);
}

TEST_F(SingletonsTest, AClaimingSingletonIsTheOneMadeLastUntilItIsDestroyed) {
  GameObject::Create("first")->AddComponent<ClaimingProbe>();
  auto* second = GameObject::Create("second")->AddComponent<ClaimingProbe>();
  EXPECT_EQ(ClaimingProbe::Instance(), second);
  Destroy(&second->gameObject());
  Frames(1);
  // The first object claimed only when it was constructed, so after the holder is gone it has to
  // be found again. It is recognised by name because its pointer was not kept.
  EXPECT_EQ(ClaimingProbe::Instance()->gameObject().name, "first");
}

TEST_F(SingletonsTest, AnInterfaceIsFoundOnTheComponentThatImplementsItAndForgottenWithIt) {
  EXPECT_EQ(SceneInstance<Knife>::Get(), nullptr);
  EXPECT_TRUE(Logged("Knife == null."));
  auto* knife = GameObject::Create("knife")->AddComponent<KnifeProbe>();
  // With two base classes the Knife part may lie at another address than the component, so the
  // expected pointer is converted before comparing.
  EXPECT_EQ(SceneInstance<Knife>::Get(), static_cast<Knife*>(knife));
  Destroy(&knife->gameObject());
  Frames(1);
  EXPECT_EQ(SceneInstance<Knife>::Get(), nullptr);
}

TEST_F(SingletonsTest, PersistentSingletonKeepsTheFirstAndLaterCopiesDestroyThemselves) {
  engine->scenes.SetBuildList({{"a", [](Scene&) { GameObject::Create("keeper")->AddComponent<KeeperProbe>(); }},
                               {"b", [](Scene&) { GameObject::Create("copy")->AddComponent<KeeperProbe>(); }}});
  engine->scenes.LoadScene(0);
  KeeperProbe* first = KeeperProbe::Instance();
  ASSERT_NE(first, nullptr);
  // The load is carried out during the next frame. Scene "b" then builds a second KeeperProbe,
  // which has to give way to the first, leaving one in total.
  engine->scenes.LoadSceneAsync(1);
  Frames(1);
  EXPECT_EQ(KeeperProbe::Instance(), first);
  EXPECT_EQ(FindObjectsOfType<KeeperProbe>().size(), 1u);
  // Living in the persistent scene is what lets the first object outlast the scene that created
  // it.
  EXPECT_EQ(first->gameObject().scene(), &engine->scenes.PersistentScene());
}

class Listener : public Component {
 public:
  int calls = 0;
  std::string topic;
  void OnTopic(Component*) { ++calls; }
  // Changes the topic's list while Notify is going through it. The callback passed to
  // RemoveObserver is newly built, so removal has to match by target and method, not by object
  // identity.
  void AddAnother(Component*) {
    ++calls;
    Observer::Instance()->RemoveObserver(topic, CallBackObsever::Of(this, &Listener::AddAnother));
    Observer::Instance()->AddObserver(topic, CallBackObsever::Of(this, &Listener::OnTopic));
  }
};

TEST_F(SingletonsTest, ObserverAddsEachCallbackOnceAndNotifiesASnapshot) {
  Observer* hub = Observer::Instance();
  auto* l = GameObject::Create("l")->AddComponent<Listener>();
  l->topic = "mutating";
  hub->AddObserver("once", CallBackObsever::Of(l, &Listener::OnTopic));
  // Built separately from the one above yet equal to it, so the second registration adds nothing
  // and one Notify gives 1 call, not 2.
  hub->AddObserver("once", CallBackObsever::Of(l, &Listener::OnTopic));
  hub->Notify("once");
  EXPECT_EQ(l->calls, 1);

  hub->AddObserver("mutating", CallBackObsever::Of(l, &Listener::AddAnother));
  hub->Notify("mutating");  // the callback swaps itself for another: no crash, only the first runs
  // One call from "once" plus one from AddAnother makes 2; OnTopic, added during this round, waits
  // for the next.
  EXPECT_EQ(l->calls, 2);
  hub->Notify("mutating");
  // Only OnTopic is registered now, giving 3. Had the removal missed, AddAnother would run too and
  // the count would be 4.
  EXPECT_EQ(l->calls, 3);

  hub->Notify("nobody");
  EXPECT_TRUE(hub->CreateListObserverForTopic("nobody").empty());
  hub->RemoveObserver("never-added", CallBackObsever::Of(l, &Listener::OnTopic));
  EXPECT_TRUE(hub->CreateListObserverForTopic("never-added").empty());
}

TEST_F(SingletonsTest, ObserverSkipsCallbacksOfDestroyedTargets) {
  auto* l = GameObject::Create("l")->AddComponent<Listener>();
  Observer::Instance()->AddObserver("after-destroy", CallBackObsever::Of(l, &Listener::OnTopic));
  Destroy(&l->gameObject());
  Frames(1);
  Observer::Instance()->Notify("after-destroy");  // must not touch the freed listener
  SUCCEED();
}

TEST_F(SingletonsTest, PoolOpensOnFirstCallThenHandsOutFirstInFirstOut) {
  PoolingObject* pool = PoolingObject::Instance();
  auto* early = GameObject::Create("early")->AddComponent<Shard>();
  // The Ref reads as empty once the object is gone, so the check below does not go through the
  // freed component.
  Ref<GameObject> earlyObject(&early->gameObject());
  pool->DestroyPooling(early);  // pool not open yet: destroyed
  // This call opens the list for Shard and finds nothing in it. The pointer is still usable here
  // because the destruction above waits for the frame.
  EXPECT_EQ(pool->CreatePooling(early), nullptr);
  Frames(1);
  EXPECT_FALSE(earlyObject);

  auto* a = GameObject::Create("a")->AddComponent<Shard>();
  auto* b = GameObject::Create("b")->AddComponent<Shard>();
  pool->DestroyPooling(a);
  pool->DestroyPooling(b);
  // An object taken into an open pool is switched off, not destroyed.
  EXPECT_FALSE(a->gameObject().ActiveSelf());
  // The argument only says which type is wanted: asking with b returns a, which was handed in
  // first.
  EXPECT_EQ(pool->CreatePooling(b), a);
  EXPECT_EQ(pool->CreatePooling(b), b);
  EXPECT_EQ(pool->CreatePooling(b), nullptr);
}

TEST_F(SingletonsTest, PoolSharesListsBySimpleNameAndNeverHandsOutDestroyedObjects) {
  PoolingObject* pool = PoolingObject::Instance();
  auto* fromA = GameObject::Create("a")->AddComponent<game_a::Piece>();
  auto* fromB = GameObject::Create("b")->AddComponent<game_b::Piece>();
  EXPECT_EQ(pool->CreatePooling(fromA), nullptr);  // opens "Piece" for both modules
  // Goes into the list that fromA opened, since lists are keyed by the bare name "Piece".
  pool->DestroyPooling(fromB);
  EXPECT_EQ(pool->CreatePooling(fromA), nullptr);  // wrong type for the caller: logged, not handed out
  EXPECT_TRUE(Logged("is not a Piece"));

  auto* chunk = GameObject::Create("c")->AddComponent<Chunk>();
  // Opens the list; without this call the next line would destroy the chunk instead of keeping it.
  pool->CreatePooling(chunk);
  pool->DestroyPooling(chunk);
  DestroyImmediate(&chunk->gameObject());  // e.g. its scene was unloaded
  EXPECT_EQ(pool->CreatePooling(chunk), nullptr);
}

}  // namespace
}  // namespace vindra
