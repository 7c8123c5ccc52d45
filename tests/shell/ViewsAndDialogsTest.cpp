// Cross-fades, dialog scaling, overlapping and failing loads, and the back button in the booted
// shell; parameters kept across a view's fade with views that record them.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "toys/Sandbox/SandboxScene.h"
#include "core/LoadingSceneMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/ToyScenario.h"
#include "ui/BaseViewAnimation.h"
#include "ui/DialogManager.h"
#include "ui/Dialog_Message.h"
#include "ui/ShellTemplates.h"
#include "ui/ToyLauncher.h"
#include "ui/StartView.h"
#include "ui/ViewMgr.h"

namespace vindra {
namespace {

// Checks the timing and hand-over rules of views, dialogs and scene loads by stepping a given
// number of frames and looking at the state in between. Most of it runs in a fully booted shell,
// where the managers are reached through their Instance and start from a settled home screen. The
// last part swaps the real view templates for recording ones on a bare engine, to see which
// parameter a view was set up with. Frame counts are chosen around half-second fades and fills at
// 60 frames a second, so a changed duration moves the expected moments.
class ViewsAndDialogsTest : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    Boot();
  }
  void Boot() {
    BootShell({{{"TestToy", "Test Toy", Hex(0xa8e6cf), nullptr}, BuildSandboxScene}});
    Script("wait 6");  // start-up done, home screen up
  }
  void Frames(int n) { Script("frames " + std::to_string(n)); }
  int ActiveViews() {
    int n = 0;
    // Every configured view is asked for, hidden ones included, so a view left active by an
    // unfinished switch is counted too.
    for (ViewIndex i : ViewConfig::viewIndices) n += ViewMgr::Instance()->GetView(i)->gameObject().ActiveSelf();
    return n;
  }
};

TEST_F(ViewsAndDialogsTest, ASwitchFadesOutThenInAndCallsBackBeforeOn_Show) {
  ViewMgr* views = ViewMgr::Instance();
  auto* start = static_cast<StartView*>(views->GetView(ViewIndex::StartView));
  // The view raises this number each time it is shown, which makes it a probe for whether On_Show
  // has run.
  int shownBefore = start->number;
  // Starts as true so that a callback that never runs fails the check as well.
  bool callbackSawShow = true;
  // Switching to the view that is already up still runs the whole fade out and in, so one
  // CanvasGroup shows both halves.
  views->SwitchView(ViewIndex::StartView, nullptr, [&](Component*) { callbackSawShow = start->number != shownBefore; });
  Time::SetTimeScale(0);  // the fades run on unscaled time
  Frames(31);
  EXPECT_LT(start->GetComponent<CanvasGroup>()->alpha, 0.1f);  // faded out; the same view fades back in
  Frames(30);
  EXPECT_TRUE(start->gameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(start->GetComponent<CanvasGroup>()->alpha, 1.0f);
  EXPECT_FALSE(callbackSawShow);
  EXPECT_EQ(start->number, shownBefore + 1);
}

TEST_F(ViewsAndDialogsTest, OverlappingSwitchesLeaveOnlyTheLaterViewUp) {
  ViewMgr* views = ViewMgr::Instance();
  views->SwitchView(ViewIndex::PlayView);
  Frames(10);
  // Comes 10 frames into the first switch, while its fade-out is still running, so two switches
  // are under way at once.
  views->SwitchView(ViewIndex::EmptyView);
  Frames(120);
  EXPECT_EQ(ActiveViews(), 1);
  EXPECT_EQ(views->NowView(), views->GetView(ViewIndex::EmptyView));
}

TEST_F(ViewsAndDialogsTest, ShowingADialogClosesTheCurrentOneFirst) {
  DialogManager* dialogs = DialogManager::Instance();
  DialogMessageParam message;
  message._title = "Hello";
  message._bodyText = "Body";
  dialogs->ShowDialog(DialogIndex::DialogMessage, &message);
  Frames(20);
  dialogs->ShowDialog(DialogIndex::DialogRate);
  // The old dialog must first shrink away: 8 frames in it is still active, 18 frames in it is
  // gone, and after 34 the new one has reached full size.
  Frames(8);
  BaseDialog* messageDialog = dialogs->GetDialog(DialogIndex::DialogMessage);
  EXPECT_TRUE(messageDialog->gameObject().ActiveSelf());  // still shrinking
  Frames(10);
  EXPECT_FALSE(messageDialog->gameObject().ActiveSelf());
  Frames(16);
  // Checks that the closed dialog has also left the list of shown ones, not just the screen.
  ASSERT_EQ(dialogs->DialogShows().size(), 1u);
  EXPECT_EQ(dialogs->DialogShows()[0], dialogs->GetDialog(DialogIndex::DialogRate));
  EXPECT_NEAR(dialogs->GetDialog(DialogIndex::DialogRate)->transform().LocalScale().x, 1.0f, 1e-4f);
  dialogs->HideDialog(DialogIndex::DialogMessage);  // not current: the current one stays
  EXPECT_EQ(dialogs->CurrentDialog(), dialogs->GetDialog(DialogIndex::DialogRate));
}

TEST_F(ViewsAndDialogsTest, ADialogWaitingForTheCurrentOneToCloseIsSetUpWithACopyOfTheParameter) {
  DialogManager* dialogs = DialogManager::Instance();
  dialogs->ShowDialog(DialogIndex::DialogRate);
  Frames(20);
  // Declared outside the block because the copied callback keeps a reference to it and runs after
  // `local` is gone.
  bool closed = false;
  {
    DialogMessageParam local;  // changed, then gone, long before the rate dialog has shrunk away
    local._title = "Kept";
    local._bodyText = "A copy";
    local.callBack = [&] { closed = true; };
    dialogs->ShowDialog(DialogIndex::DialogMessage, &local);
    // Changed straight after the call, so a dialog that kept only the pointer or read the texts
    // late would show this.
    local._title = local._bodyText = "Changed";
  }
  Frames(40);
  auto* message = static_cast<Dialog_Message*>(dialogs->GetDialog(DialogIndex::DialogMessage));
  EXPECT_EQ(message->_txt_Title->text, "Kept");
  EXPECT_EQ(message->_txt_Body->text, "A copy");
  Script("click Dialog_Message/btn_Close\nframes 1");
  // The callback travels with the copy of the parameter and runs when the dialog is closed by its
  // button.
  EXPECT_TRUE(closed);
}

TEST_F(ViewsAndDialogsTest, AnEarlierLoadEndingFirstKeepsTheLoadingScreenForTheLaterOne) {
  LoadingSceneMgr* loader = LoadingSceneMgr::Instance();
  loader->LoadSceneByIndex(2);
  Frames(10);
  loader->LoadSceneByName("Home");
  // The first load ends about 30 frames after its start and the second about 40 after the same
  // moment. This check falls at 35 and the next at 55.
  Frames(25);  // the first fill (0.5 s) is done, the second is not
  EXPECT_TRUE(loader->uiObject->ActiveSelf());
  Frames(20);
  EXPECT_FALSE(loader->uiObject->ActiveSelf());
  EXPECT_EQ(engine().scenes.ActiveScene().Name(), "Home");  // the later one wins
}

TEST_F(ViewsAndDialogsTest, ALoadOfAnUnknownSceneIsLoggedOnceAndLeavesTheScreenToTheNextLoad) {
  using Start = std::function<void(LoadingSceneMgr&, LoadingSceneMgr::CallBack)>;
  struct Case {
    const char* what;
    // Gives both kinds of load one signature, so the same steps can run for each.
    Start start;
    const char* logged;
  };
  const Case cases[] = {
      {"by name", [](LoadingSceneMgr& l, LoadingSceneMgr::CallBack c) { l.LoadSceneByName("NoSuchToy", c); },
       "Scene 'NoSuchToy' couldn't be loaded"},
      {"by number", [](LoadingSceneMgr& l, LoadingSceneMgr::CallBack c) { l.LoadSceneByIndex(99, c); },
       "Scene with build index 99 couldn't be loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectErrorLine(c.logged);
    LoadingSceneMgr* loader = LoadingSceneMgr::Instance();
    bool called = false;
    c.start(*loader, [&] { called = true; });
    Frames(60);
    EXPECT_TRUE(loader->uiObject->ActiveSelf());  // nothing comes: the screen stays up
    // A failed load does not block the loader: the next good one takes the screen over and brings
    // it down.
    loader->LoadSceneByName("Home");
    Frames(60);
    EXPECT_FALSE(loader->uiObject->ActiveSelf());
    EXPECT_FALSE(loader->IsLoading());
    // Checked after the good load too, so the failed load's callback is shown not to run late on
    // the other's completion.
    EXPECT_FALSE(called);
    EXPECT_EQ(GlobalLog().Count(c.logged), 1u);
  }
}

TEST_F(ViewsAndDialogsTest, OnlyALoadByNumberLogsItsCompletionAndThatAfterTheCallback) {
  struct Case {
    const char* how;
    bool byNumber;
  };
  for (const Case& c : {Case{"by name", false}, Case{"by number", true}}) {
    SCOPED_TRACE(c.how);
    LoadingSceneMgr* loader = LoadingSceneMgr::Instance();
    const size_t before = GlobalLog().Count("Loading Scene Complete!");
    // Empty until the callback runs, which keeps "never called" apart from a count of 0.
    std::optional<size_t> atCallback;
    auto callBack = [&] { atCallback = GlobalLog().Count("Loading Scene Complete!"); };
    if (c.byNumber)
      loader->LoadSceneByIndex(1, callBack);
    else
      loader->LoadSceneByName("Home", callBack);
    Frames(60);
    ASSERT_TRUE(atCallback);
    // The count has not moved yet inside the callback, so the line for a load by number is written
    // after it.
    EXPECT_EQ(*atCallback, before);
    EXPECT_EQ(GlobalLog().Count("Loading Scene Complete!"), before + (c.byNumber ? 1 : 0));
  }
}

TEST_F(ViewsAndDialogsTest, AtTimeScaleZeroTheBarHoldsAtTenPercent) {
  LoadingSceneMgr* loader = LoadingSceneMgr::Instance();
  bool called = false;
  Time::SetTimeScale(0);
  loader->LoadSceneByIndex(1, [&] { called = true; });
  // Reads the field from a fresh dump each time, so the first reading below comes before any frame
  // has passed.
  auto amout = [&] { return Fields(Dump(), "BootMgr", "LoadingSceneMgr")["amout"].get<float>(); };
  EXPECT_FLOAT_EQ(amout(), 0.1f);  // from the start of the load, not from the fill's first update
  // At normal speed 120 frames are 2 s, four times the fill. The fill follows scaled time, unlike
  // the view fades.
  Frames(120);
  EXPECT_EQ(loader->progressLB->text, "10%");
  EXPECT_FLOAT_EQ(amout(), 0.1f);
  EXPECT_FALSE(called);
  EXPECT_TRUE(loader->uiObject->ActiveSelf());
}

TEST_F(ViewsAndDialogsTest, TheBackButtonGoesHomeFromAToyAndQuitsFromHome) {
  OpenToy("TestToy", engine().scenes.IndexOf("TestToy"));
  Script("waitscene TestToy 5\nwait 1\nback\nframes 2");
  // The scene changes only once the ad is closed, so the back press in the toy cannot reach Home
  // by itself.
  Script("click btn_Close\nwaitscene Home 5\nwait 1");  // home goes behind an interstitial
  EXPECT_EQ(engine().scenes.ActiveScene().Name(), "Home");
  // Makes sure the back press in the toy did not ask to quit, before the same button is tried at
  // home.
  EXPECT_FALSE(engine().application.quitRequested);
  Script("back\nframes 1");
  EXPECT_TRUE(Session().Runner().QuitRan());
}

// While an interstitial covers the app the back button is the ad's, as on a phone: it closes the
// ad and the app's own back (home, quit) does not run; a second press lands on the loading screen.
TEST_F(ViewsAndDialogsTest, TheBackButtonClosesAnInterstitialWhoseContinuationThenRunsOnce) {
  struct Case {
    const char* where;
    std::function<void()> bringUpAd;
    const char* leadsTo;
    const char* reported;
  };
  const Case cases[] = {
      {"in a toy",
       [&] {
         OpenToy("TestToy", engine().scenes.IndexOf("TestToy"));
         Script("waitscene TestToy 5\nwait 1\nclick btn_Home\nframes 2");
       },
       "Home", "Level_End"},
      {"on the home screen", [&] { Script("click TestToy\nframes 2"); }, "TestToy", "LevelStart"},
      {"on the frame the ad comes up", [&] { Script("click TestToy"); }, "TestToy", "LevelStart"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    // A fresh boot for each case, so that the ad, event and quit counts below start from nothing.
    Boot();
    c.bringUpAd();
    // The first press closes the ad and the second follows a frame later, when the load has begun;
    // neither may quit or start a second load.
    Script(std::string("back\nframes 1\nback\nwaitscene ") + c.leadsTo + " 5\nwait 1");
    nlohmann::ordered_json dump = Dump();
    EXPECT_EQ(engine().scenes.ActiveScene().Name(), c.leadsTo);
    EXPECT_FALSE(Session().Runner().QuitRan());
    EXPECT_EQ(dump["ads"]["shows"].size(), 1u);
    EXPECT_EQ(dump["ads"]["closes"].size(), 1u);
    EXPECT_EQ(GlobalLog().Count("HandleInterstitialClosed event received"), 1u);
    int reported = 0;
    for (const auto& e : dump["analytics"]) reported += e["event"] == c.reported;
    // Each continuation reports one event of its own, Level_End on the way home and LevelStart on
    // the way to a toy, so a count of 1 shows it ran once.
    EXPECT_EQ(reported, 1);
  }
}

// A parameter, and a view that records the one it was set up with.
struct NamedParam : ParamView {
  std::string name;
  // Copies the whole NamedParam, not just its base, so the cast in NamedView::On_Setup still
  // recognises the copy.
  std::shared_ptr<const ParamView> Clone() const override { return std::make_shared<NamedParam>(*this); }
};

class NamedView : public BaseView {
 public:
  std::string setUpWith;  // "?" when set up with no NamedParam
  // A null parameter and one of another type both fail the cast and leave "?".
  void On_Setup(const ParamView* param) override {
    const auto* named = dynamic_cast<const NamedParam*>(param);
    setUpWith = named ? named->name : "?";
  }
};

class ViewParamTest : public test::EngineFixture {
 protected:
  // The templates are replaced before ViewMgr is added, so that the views it works with are the
  // recording ones.
  void SetUp() override {
    EngineFixture::SetUp();
    for (ViewIndex index : ViewConfig::viewIndices)
      Resources::Register("View/" + ViewName(index), [](Transform* parent) {
        GameObject* object = GameObject::Create("NamedView");
        object->transform().SetParent(parent, false);
        // The view gets its animation with the canvas group already attached, which the fades need
        // to change its alpha.
        auto* animation = object->AddComponent<BaseViewAnimation>();
        animation->canvasGroup = object->AddComponent<CanvasGroup>();
        object->AddComponent<NamedView>()->baseViewAnimation = animation;
        return object;
      });
    views = GameObject::Create("Views")->AddComponent<ViewMgr>();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    RegisterShellTemplates();  // the real views again, for what runs next in this process
  }
  ViewMgr* views = nullptr;
};

TEST_F(ViewParamTest, AViewWaitingForTheCurrentOneToFadeOutIsSetUpWithACopyOfTheParameter) {
  {
    NamedParam local;  // changed, then gone, long before the empty view has faded out
    local.name = "Kept";
    // The copy has to be made inside this call, since the name is changed on the next line and the
    // object is gone at the end of the block.
    views->SwitchView(ViewIndex::StartView, &local);
    local.name = "Changed";
  }
  // 40 frames outlast the half-second fade-out, after which the waiting view is set up.
  Frames(40);
  EXPECT_EQ(static_cast<NamedView*>(views->GetView(ViewIndex::StartView))->setUpWith, "Kept");
}

}  // namespace
}  // namespace vindra
