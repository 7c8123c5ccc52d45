// The slicing toy's shatter component: pieces for the slicing controller and slice mode.
#include "toys/Kit/ShatterToolASMR.h"

#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Objects.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/ObjectCopy.h"
#include "toys/Kit/SlicingController.h"

namespace vindra {

namespace {
// Local height a vertex gains per world unit it stands above the slice point.
constexpr float kLiftPerUnit = 0.005f;
// Time between the end of the stroke, when the piece starts to drop, and its removal.
constexpr float kRemoveAfterDropSeconds = 2;
}  // namespace

void ShatterToolASMR::Start() {
  if (_isSlice) {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter && filter->GetMesh()) {
      currentMesh = filter->sharedMesh;
      vertices = currentMesh->Vertices();
      // Starts as a full copy, so vertices that are never lifted are written back unchanged and
      // both arrays can share one index.
      displacedVertices = vertices;
    }
    if (_pointSlice) yPointSlice = _pointSlice->transform().Position().y;
    thisTrans = &transform();
  }
  StartShatterable(gameObject());
}

void ShatterToolASMR::Update() {
  // A set currentMesh also means that Start has set thisTrans, which FollowSlicePoint uses without
  // a check.
  if (_isSlice && _pointSlice && currentMesh) FollowSlicePoint();
}

void ShatterToolASMR::FollowSlicePoint() {
  const float y = _pointSlice->transform().Position().y;
  // Only a rising knife is skipped. At an unchanged height the work goes on, so a knife resting at
  // the bottom still gets to the FinishSlice check.
  if (yPointSlice < y) return;
  yPointSlice = y;
  const mat4& toWorld = thisTrans->LocalToWorldMatrix();
  for (size_t i = 0; i < vertices.size(); ++i) {
    // Measured from the undeformed vertex, so the lift depends on the current knife height and
    // does not add up from frame to frame.
    const float w = (toWorld * vec4(vertices[i], 1)).y;
    // A vertex 2 world units above the slice point gains 2 * 0.005 = 0.01 in local height.
    if (w > y) displacedVertices[i].y = vertices[i].y + (w - y) * kLiftPerUnit;
  }
  currentMesh->SetVertices(displacedVertices);
  currentMesh->RecalculateNormals();
  SlicingController* controller = SlicingController::Current();
  if (!controller || !controller->FinishSlice()) return;
  // Dropping the slice point and leaving slice mode stop Update from deforming the piece while it
  // falls.
  _pointSlice.Reset();
  _isSlice = false;
  if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetKinematic(false);
  Destroy(&gameObject(), kRemoveAfterDropSeconds);
}

std::vector<GameObject*> ShatterToolASMR::CreateNewObjects(const std::vector<ConvexPiece>& pieces) {
  ClearMeshes(gameObject());
  SlicingController* controller = SlicingController::Current();
  std::vector<GameObject*> objects;
  {
    // Start reads the slice flag, the slice point and the piece's mesh, so all three are set on
    // each copy before this scope ends.
    ConstructionScope wakeWhenConfigured;
    for (size_t i = 0; i < pieces.size(); ++i) {
      GameObject* copy = ObjectCopy::Instantiate(gameObject(), transform().Parent());
      ShatterToolASMR* tool = copy->GetComponent<ShatterToolASMR>();
      if (i == 0) {
        copy->transform().SetParent(nullptr, true);
        if (tool) {
          tool->_isSlice = true;
          tool->_pointSlice = controller ? controller->PointSlicing() : nullptr;
        }
      }
      if (tool) tool->TakePiece(*copy, pieces[i]);
      objects.push_back(copy);
    }
  }
  // With at most one piece nothing was cut off, so the controller is asked to go on to the next
  // object.
  if (pieces.size() <= 1 && controller) controller->OnSetUpAfterTime();
  return objects;
}

const MessageTable* ShatterToolASMR::Messages() const {
  static const MessageTable table =
      MessageTable().On("Shatter", &ShatterToolASMR::Shatter).On("Split", &ShatterToolASMR::Split);
  return &table;
}

void ShatterToolASMR::DescribeFields(FieldWriter& w) const {
  DescribeShatterFields(w);
  w.State("_isSlice", _isSlice);
  w.State("_pointSlice", _pointSlice);
  w.State("vertices", vertices);
  w.State("displacedVertices", displacedVertices);
  w.State("currentMesh", currentMesh);
  w.State("yPointSlice", yPointSlice);
  // Null unless Start ran in slice mode.
  w.Show("thisTrans", thisTrans ? &thisTrans->gameObject() : nullptr);
}

}  // namespace vindra
