// Getting about the shell as a person does: a toy's home card (scrolled into view first), the
// overlay's buttons and the back button, closing whatever covers the screen on the way (an
// interstitial, a dialog) after a moment's look.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vindra {

class AppSession;
class Button;
class GameObject;
class MonkeyHand;
class RandomSource;

class ShellMoves {
 public:
  ShellMoves(AppSession& session, MonkeyHand& hand, RandomSource& random)
      : _session(session), _hand(hand), _random(random) {}

  // The toy's scene is the active one and has finished loading.
  bool ToyOpen(const std::string& scene);
  // Each false (with `Problem()`) when the shell does not get there in time.
  bool ReachHomeMenu();
  bool OpenFromHomeCard(const std::string& scene);
  // From a toy: the overlay's home button or the phone's back button, to the home menu.
  bool GoHome(bool backButton);
  // Back to the toy from wherever the app is: a load, a cover, the home menu or another scene.
  bool ComeBack(const std::string& scene);
  // Taps one of the overlay's buttons ("btn_Sound", "btn_Vibration"); false when it is not up.
  bool TapOverlay(const std::string& name);
  const std::string& Problem() const { return _problem; }

 private:
  // Does `act` and steps until `arrived`; does it again while nothing moves (a tap the shell
  // was not ready for), a few times at most.
  bool Reach(const std::function<bool()>& act, const std::function<bool()>& arrived,
             const std::function<bool()>& unmoved, const std::string& where);
  // Steps until `arrived`, closing covers; false on a time-out.
  bool StepUntil(const std::function<bool()>& arrived);
  // The buttons of what covers the screen: the interstitial's close button, or a dialog's.
  std::vector<Button*> CoverButtons();
  bool Covered();
  void CloseCoverAfterAWhile();
  GameObject* Active(const std::string& path);
  GameObject* HomeCard(const std::string& scene);
  bool ScrollIntoView(GameObject& card);
  bool InToyOverlay();
  bool Fail(std::string problem);

  AppSession& _session;
  MonkeyHand& _hand;
  RandomSource& _random;
  int _coverFrames = 0;  // how long the cover has been up
  int _coverPatience = 0;
  std::string _problem;
};

}  // namespace vindra
