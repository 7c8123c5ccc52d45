// Moving about the shell.
#include "app/monkey/ShellMoves.h"

#include <vector>

#include "app/AppSession.h"
#include "app/monkey/MonkeyHand.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/headless/ObjectPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/BaseDialog.h"
#include "ui/ButtonUI.h"
#include "ui/PlayView.h"
#include "ui/ViewMgr.h"

namespace vindra {

namespace {

// Moves the app by simulated touches and judges success by the app's own state, not by a tap
// having been sent. OpenFromHomeCard and GoHome build on Reach, which acts, waits for the goal and
// acts again when nothing seems to happen. Waiting for the shell goes through StepUntil, which
// steps frames and dismisses covers, so a dialog does not stall a move. ComeBack chains these
// moves according to where the app is.
constexpr int kMaxWaitFrames = 60 * 60;  // a minute of app time for any load or cover
constexpr int kUnmovedFrames = 3 * 60;   // this long with nothing happening: the tap was missed
constexpr int kAttempts = 3;
constexpr int kScrollDrags = 24;         // enough to cross a long menu from one end to the other

}  // namespace

bool ShellMoves::ToyOpen(const std::string& scene) {
  return _session.engine().scenes.ActiveScene().Name() == scene && !_session.ShellIsLoading();
}

GameObject* ShellMoves::Active(const std::string& path) {
  std::string error;
  return FindActiveByPath(_session.engine().scenes, path, error);
}

// Returns false so that a caller can record the reason and give up in one expression. A later
// success does not clear the text, so it means something only after a move has failed.
bool ShellMoves::Fail(std::string problem) {
  _problem = std::move(problem);
  return false;
}

bool ShellMoves::InToyOverlay() {
  ViewMgr* views = FindObjectOfType<ViewMgr>();
  return views && dynamic_cast<PlayView*>(views->NowView());
}

// The interstitial goes before a dialog when both are up. A dialog without buttons gives an empty
// list and so does not count as a cover.
std::vector<Button*> ShellMoves::CoverButtons() {
  if (GameObject* close = Active("AdInterstitial/btn_Close")) return close->GetComponents<Button>();
  if (BaseDialog* dialog = FindObjectOfType<BaseDialog>()) return dialog->gameObject().GetComponentsInChildren<Button>();
  return {};
}

bool ShellMoves::Covered() { return !CoverButtons().empty(); }

void ShellMoves::CloseCoverAfterAWhile() {
  std::vector<Button*> buttons = CoverButtons();
  if (buttons.empty()) {
    _coverFrames = 0;
    return;
  }
  // Patience is drawn once per wait, when a cover is first seen; a draw of 12 taps on the twelfth
  // frame. The tap resets the count, so a cover that stays up gets a fresh wait and another pick.
  if (_coverFrames++ == 0) _coverPatience = _random.Range(12, 90);
  if (_coverFrames < _coverPatience) return;
  _coverFrames = 0;
  _hand.TapWidget(buttons[static_cast<size_t>(_random.Range(0, static_cast<int>(buttons.size())))]->gameObject());
}

bool ShellMoves::StepUntil(const std::function<bool()>& arrived) {
  for (int i = 0; i < kMaxWaitFrames && !_hand.AppQuit(); ++i) {
    if (arrived()) return true;
    CloseCoverAfterAWhile();
    _hand.Step();
  }
  // The last step may have brought it, and nothing has tested for it since.
  return arrived();
}

bool ShellMoves::Reach(const std::function<bool()>& act, const std::function<bool()>& arrived,
                       const std::function<bool()>& unmoved, const std::string& where) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (!act()) return Fail("nothing to tap on the way to " + where);
    int still = 0;
    const bool settled = StepUntil([&] {
      // Counts idle frames in a row, as StepUntil asks once before each step; any sign of movement
      // starts it again from 0.
      still = unmoved() ? still + 1 : 0;
      return arrived() || still > kUnmovedFrames;
    });
    if (arrived()) return true;
    // Settled without arriving means the tap was missed, and the loop tries again. Not settled
    // means that the full wait ran out or the app quit, where another tap would not help.
    if (!settled) break;
  }
  return Fail(where + " did not come");
}

bool ShellMoves::ReachHomeMenu() {
  return StepUntil([this] { return _session.HomeMenuReady(); }) || Fail("the home menu did not come");
}

GameObject* ShellMoves::HomeCard(const std::string& scene) {
  for (ButtonUI* card : FindObjectsOfType<ButtonUI>())
    if (card->nameChange == scene) return &card->gameObject();
  return nullptr;
}

// Drags the menu, as a finger would, until the card shows well inside its viewport (or the
// menu goes no further).
bool ShellMoves::ScrollIntoView(GameObject& card) {
  auto* scroll = card.GetComponentInParent<ScrollRect>();
  const RectTransform* viewport = scroll ? (scroll->viewport ? scroll->viewport.Get() : scroll->GetComponent<RectTransform>()) : nullptr;
  const vec2 screen = vec2(_hand.ScreenSize());
  const Rect view = viewport ? viewport->ScreenRect() : Rect{0, 0, screen.x, screen.y};
  float lastCentre = -1;
  for (int drag = 0; drag <= kScrollDrags; ++drag) {
    const Rect rect = card.GetComponent<RectTransform>()->ScreenRect();
    const vec2 centre = rect.center();
    // The centre must lie a quarter of the card's height inside the view: in a view from 0 to
    // 1000, a card 200 high shows with its centre between 50 and 950.
    const float margin = rect.height / 4;
    const bool shows = centre.x > view.x && centre.x < view.x + view.width && centre.y > view.y + margin &&
                       centre.y < view.y + view.height - margin;
    if (shows) return true;
    // A centre that a drag did not move means the menu is at its end.
    if (!scroll || centre.y == lastCentre) break;
    lastCentre = centre.y;
    // Half the shift lies on each side of the view's centre, so the capped drag stays inside the
    // view. With a view from 0 to 1000 and a card centred at -400, the shift of 900 is cut to 600
    // and the finger goes from 200 to 800.
    const float shift = glm::clamp(view.center().y - centre.y, -0.6f * view.height, 0.6f * view.height);
    const vec2 from = view.center() - vec2(0, shift / 2);
    _hand.Drag(from, from + vec2(0, shift), 20, 30);  // held still before the lift: no glide
    _hand.Step(10);
  }
  return false;
}

bool ShellMoves::OpenFromHomeCard(const std::string& scene) {
  if (!ReachHomeMenu()) return false;
  auto tapCard = [&] {
    // Looked up anew on each attempt, so no pointer is kept from one to the next.
    GameObject* card = HomeCard(scene);
    return card && ScrollIntoView(*card) && _hand.TapWidget(*card);
  };
  // A load or a cover is not idleness, so a slow opening is not taken for a missed tap.
  auto idle = [&] { return _session.HomeMenuReady() && !Covered(); };
  return Reach(tapCard, [&] { return ToyOpen(scene); }, idle, scene + " from its home card");
}

bool ShellMoves::GoHome(bool backButton) {
  auto leave = [&] {
    if (backButton && InToyOverlay()) {
      _hand.Back();
      _hand.Step();
      return true;
    }
    GameObject* home = Active("PlayView/btn_Home");
    return home && _hand.TapWidget(*home);
  };
  auto idle = [&] {
    return InToyOverlay() && !_session.ShellIsLoading() && !Covered();
  };
  return Reach(leave, [&] { return _session.HomeMenuReady(); }, idle, "the home menu");
}

bool ShellMoves::ComeBack(const std::string& scene) {
  // Whatever is on its way first: a load, an interstitial.
  if (!StepUntil([&] { return !_session.ShellIsLoading() && !Covered(); }))
    return Fail("a load or a cover did not end");
  if (ToyOpen(scene)) return true;
  // In another toy (the boot and home scenes come before the toys): leave it first.
  if (_session.engine().scenes.ActiveScene().BuildIndex() > 1 && !GoHome(false)) return false;
  // This waits for the home menu itself, so the boot scene needs no case of its own.
  return OpenFromHomeCard(scene);
}

bool ShellMoves::TapOverlay(const std::string& name) {
  GameObject* button = Active("PlayView/" + name);
  return button && _hand.TapWidget(*button);
}

}  // namespace vindra
