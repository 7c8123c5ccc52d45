// Wall fitting, tilt, grab and flick, and the knock sound.
#include "toys/Game_15/BallController.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "toys/Game_15/Ball.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

// Fits four walls to the visible area, then each frame refits them if the screen size changed,
// pushes the balls by the scaled accelerometer reading and handles the pointer. A press grabs the
// object under it, holding draws its body after the pointer, and a release throws it. Between
// frames nowObjectMove carries the grab and previousPos the pointer's last place, which the throw
// is measured from.
void BallController::Start() { FitWalls(); }

void BallController::Update() {
  if (ivec2(Screen::Width(), Screen::Height()) != _fittedScreen) FitWalls();
  Tilt();
  GrabDragAndFlick();
}

// The balls roll in the plane z = 0 and the rays hit a plane behind it; the camera looks along z,
// so what shows is a span of x and y.
void BallController::FitWalls() {
  // Recorded before the early returns, so after a missing camera or a missed ray Update does not
  // try again until the size changes.
  _fittedScreen = {Screen::Width(), Screen::Height()};
  if (!_mainCamera) return;
  RaycastHit p0, p1;
  // The two rays go through opposite corners of the screen, so p0 gives the bottom and left edges
  // and p1 the top and right ones.
  const bool hit = Physics::Raycast(_mainCamera->ScreenPointToRay({0, 0, 0}), p0) &&
                   Physics::Raycast(_mainCamera->ScreenPointToRay(vec3(_fittedScreen, 0)), p1);
  if (!hit) {
    // std::exchange sets the flag and returns its old value, so the warning appears once per
    // controller.
    if (!std::exchange(_missLogged, true))
      Debug::LogWarning("BallController: a wall-fitting ray found nothing behind the screen; the walls stay put");
    return;
  }
  const auto moveX = [](Transform* wall, float x) {
    if (wall) wall->SetPosition({x, wall->Position().y, wall->Position().z});
  };
  const auto moveY = [](Transform* wall, float y) {
    if (wall) wall->SetPosition({wall->Position().x, y, wall->Position().z});
  };
  // The scene's walls are 2 thick, so moving the middle out by 1 puts the inner face on the edge:
  // with p0.point.y at -8 the bottom wall goes to -9 and its face to -8.
  moveY(_border.m_border_Bot, p0.point.y - 1);
  moveY(_border.m_border_Top, p1.point.y + 1);
  moveX(_border.m_border_Left, p0.point.x - 1);
  moveX(_border.m_border_Right, p1.point.x + 1);
}

void BallController::Tilt() {
  _accelerometer = Input::Acceleration() * _speed;
  AddForce(_accelerometer);
}

void BallController::AddForce(const vec3& force) {
  for (Ball* ball : _balls)
    if (ball) ball->AddFore(force);
}

void BallController::GrabDragAndFlick() {
  const vec3 pointer = Input::MousePosition();
  // Grabbing comes first so that a press acts in the same frame. Grab also sets previousPos, so a
  // press and release within one frame throws with zero velocity.
  if (Input::GetMouseButtonDown(0)) Grab(pointer);
  GameObject* held = nowObjectMove.Get();
  if (!held) return;
  Rigidbody2D* body = held->GetComponent<Rigidbody2D>();
  // Handled before the drag below overwrites previousPos. A pointer going from (100, 200) to (112,
  // 205) in the last frame gives a velocity of (12, 5).
  if (Input::GetMouseButtonUp(0)) {
    // The last frame's movement in pixels, read as world units per second.
    const vec3 movement = pointer - previousPos;
    if (body) body->SetVelocity({movement.x, movement.y});
    nowObjectMove = nullptr;
    return;
  }
  if (!_mainCamera) return;
  vec3 target = _mainCamera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  target.z = 0;
  // Covers a share of the remaining distance: at _speed 5 a frame of 0.02 s moves a tenth of the
  // way. The clamp keeps a long frame from overshooting, as 0.3 s would give 1.5.
  const vec3 at = glm::mix(held->transform().Position(), target, std::clamp(Time::DeltaTime() * _speed, 0.0f, 1.0f));
  if (body) body->MovePosition({at.x, at.y});
  previousPos = pointer;
}

// A point test under the finger; a collider without a body is held but never moved.
void BallController::Grab(vec3 pointer) {
  if (!_mainCamera) return;
  const vec3 world = _mainCamera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  const RaycastHit2D hit = Physics2D::Raycast({world.x, world.y}, vec2(0), 0);
  if (!hit) return;
  nowObjectMove = hit.gameObject();
  previousPos = pointer;
}

void BallController::OnCollisionEffect() { ToyShell::PlayOneShot(audioSource, audioClip); }

void BallController::DescribeFields(FieldWriter& w) const {
  const auto wall = [](const Transform* t) -> const GameObject* { return t ? &t->gameObject() : nullptr; };
  w("_speed", _speed);
  w.Show("_border.m_border_Top", wall(_border.m_border_Top));
  w.Show("_border.m_border_Bot", wall(_border.m_border_Bot));
  w.Show("_border.m_border_Right", wall(_border.m_border_Right));
  w.Show("_border.m_border_Left", wall(_border.m_border_Left));
  w("_mainCamera", _mainCamera);
  w("_balls", _balls);
  w("audioSource", audioSource);
  w.Show("audioClip", audioClip ? audioClip->name : std::string());
  w.State("_accelerometer", _accelerometer);
  w.State("nowObjectMove", nowObjectMove);
  w.State("previousPos", previousPos);
}

}  // namespace vindra
