// The pea's squeeze, pop and spring-back.
#include "toys/Game_71/PeaScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "toys/Game_71/BeanPeaScript.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {
// The pea flattens a little as the husk presses it, and is round again once it is out.
constexpr vec3 kPeaSquashed{1.12f, 0.84f, 1.12f};
constexpr float kPeaBounceSeconds = 0.22f;
}  // namespace

void PeaScript::Start() {
  _meshRenderer = GetComponent<MeshRenderer>();
  meshFilter = GetComponent<MeshFilter>();
  Mesh* own = meshFilter ? meshFilter->GetMesh() : nullptr;
  const size_t ownCount = own ? own->VertexCount() : 0, targetCount = _targetMesh ? _targetMesh->VertexCount() : 0;
  Debug::Log(std::to_string(ownCount) + " ||| " + std::to_string(targetCount));
  // The morph walks both shapes vertex by vertex: a squeezed shape of another count (refused
  // with an error line) would be read past its end, so that pea is switched off.
  if (!own || !_targetMesh) {
    Debug::LogError("PeaScript on '" + gameObject().name + "' has no mesh to squeeze; the pea is disabled");
  } else if (_morph.Setup(*own, *_targetMesh)) {
    return;
  }
  _morph.mesh = nullptr;
  SetEnabled(false);
}

void PeaScript::Update() { _morph.WriteWhileChanging(); }

void PeaScript::OnEnter(float value) {
  if (!_morph.mesh) return;
  // A new squeeze ends the last spring-back first (shape back, colour changed), so the two never
  // fight over the mesh.
  if (_springBack.IsActive()) _springBack.Kill(true);
  if (value >= kPopAt && !isDone) Pop();
  _morph.HoldPressedBy(value);
  if (_currentPea) _currentPea->SetLocalPosition(Math::Lerp(_defaultPos, _targetPos, value));
  if (!isDone) ShapePea(value);
}

void PeaScript::Pop() {
  isDone = true;
  if (ToyShell::SoundOn())
    if (BeanPeaScript* controller = BeanPeaScript::Instance()) controller->PlayAudio();
  ToyShell::Haptic();
  if (_currentPea) _popBounce = Tweens::DOScale(*_currentPea, vec3(1), kPeaBounceSeconds).SetEase(Ease::OutBack);
}

void PeaScript::ShapePea(float value) {
  if (_currentPea) _currentPea->SetLocalScale(Math::Lerp(vec3(1), kPeaSquashed, value / kPopAt));
}

void PeaScript::OnReset() {
  if (!_morph.mesh) return;
  _popBounce.Kill();
  if (_springBack.IsActive()) _springBack.Kill(true);
  if (_currentPea) _currentPea->SetLocalScale(vec3(1));
  _springBack = Tweens::Float(0, 1, kSpringBackSeconds, [this](float t) { SpringBackStep(t); })
                    .SetTarget(this)
                    .OnComplete([this] { SpringBackEnded(); });
}

// From the squeezed shape whatever the squeeze reached. The pea is drawn towards its rest by t
// once for every vertex, which puts it back at the first step.
void PeaScript::SpringBackStep(float t) {
  _morph.HoldPressedBy(1 - t);
  if (!_currentPea) return;
  const float left = std::pow(1 - Math::Clamp01(t), static_cast<float>(_morph.targetVertices.size()));
  _currentPea->SetLocalPosition(_defaultPos + (_currentPea->LocalPosition() - _defaultPos) * left);
}

void PeaScript::SpringBackEnded() {
  _morph.WriteWhileChanging();  // the rest shape, whichever ran first this frame
  _morph.isChange = false;
  isDone = false;
  if (maTarget && !textureChange.empty())
    maTarget->mainTexture = textureChange[static_cast<size_t>(Random::Range(0, static_cast<int>(textureChange.size())))];
}

void PeaScript::OnChange(const Color& color) {
  if (_meshRenderer) _meshRenderer->GetMaterial().color = color;
}

void PeaScript::DescribeFields(FieldWriter& w) const {
  w("_targetMesh", _targetMesh);
  w.Show("_currentPea", _currentPea ? &_currentPea->gameObject() : nullptr);
  w("_defaultPos", _defaultPos);
  w("_targetPos", _targetPos);
  w("maTarget", maTarget);
  w("textureChange", textureChange);
  w.State("_meshRenderer", _meshRenderer);
  w.State("meshFilter", meshFilter);
  w.State("isDone", isDone);
  _morph.DescribeFields(w);
}

}  // namespace vindra
