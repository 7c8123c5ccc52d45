// Bending a cut-off piece after its material parameters.
#include "toys/Game_66/SliceCurl.h"

#include "engine/geometry/ConvexHull.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "toys/Game_66/CutPiece.h"

namespace vindra {

// Bends a cut-off piece by rewriting its vertices whenever its material's "_PointY" changes.
// LateUpdate passes the new value to Bend, which turns it into a blade level and sends each vertex
// through Curl. Bending starts from the flat vertices saved the first time, so successive bends
// don't add up. The last level is kept for the hull that SettleOnceDropped gives the collider.
vec3 SliceCurl::Curl(const vec3& point, float level, float cutX, float radius) {
  const float along = point.y - level;  // arc length up the piece from the blade
  if (along <= 0) return point;
  // The cap keeps the ring at a tenth of the radius or more, so a thick piece can't fold through
  // the curl's centre.
  const float depth = std::min(point.x - cutX, radius * 0.9f);  // into the piece from the cut face
  const float angle = along / radius;
  const float ring = radius - depth;
  // With radius 3.5 and level and cutX 0, a cut-face point 5.5 up has turned about 90 degrees and
  // lands near (3.5, 3.5).
  return {cutX + radius - ring * std::cos(angle), level + ring * std::sin(angle), point.z};
}

void SliceCurl::LateUpdate() {
  SettleOnceDropped();
  const MeshRenderer* renderer = GetComponent<MeshRenderer>();
  const Material* material = renderer ? renderer->SharedMaterial().get() : nullptr;
  if (!material || !material->HasFloat("_PointY") || !material->HasFloat("_PointX")) return;
  const float pointY = material->GetFloat("_PointY");
  // The applied value starts at 0.1, so a piece still at rest height never needs its own mesh.
  if (pointY != _appliedPointY) Bend(pointY, material->GetFloat("_PointX"));
}

void SliceCurl::Bend(float pointY, float center) {
  if (!_mesh) {
    MeshFilter* filter = GetComponent<MeshFilter>();
    // GetMesh() must run before sharedMesh is read: it gives the filter its own mesh, and writing
    // to a shared one would bend other objects.
    if (!filter || !filter->GetMesh()) return;
    _mesh = filter->sharedMesh;
    _flat = _mesh->Vertices();
    _flatBounds = _mesh->LocalBounds();
  }
  _appliedPointY = pointY;
  const float halfHeight = _flatBounds.max().y - center;
  // With the centre at 1 and the top at 3, a "_PointY" of 0.05 gives level 2, and -0.1 gives -1.
  const float level = bladeAtPointY ? pointY : center + pointY / kPointYAtRest * halfHeight;
  _appliedLevel = level;
  std::vector<vec3> bent(_flat.size());
  for (size_t i = 0; i < _flat.size(); ++i) bent[i] = Curl(_flat[i], level, _flatBounds.min().x, radius);
  _mesh->SetVertices(bent);
  _mesh->RecalculateNormals();
}

// The bent shape for physics: the curl of the flat bounds' edges at a few heights is close enough,
// and far cheaper to collide than every vertex of the mesh.
MeshData SliceCurl::CoarseCurledHull() const {
  constexpr int kHeights = 6;
  const vec3 lo = _flatBounds.min(), hi = _flatBounds.max();
  std::vector<vec3> points;
  // Both ends are included: seven heights on four edges make 28 points.
  for (int i = 0; i <= kHeights; ++i) {
    const float y = lo.y + (hi.y - lo.y) * static_cast<float>(i) / kHeights;
    for (const float x : {lo.x, hi.x})
      for (const float z : {lo.z, hi.z}) points.push_back(Curl({x, y, z}, _appliedLevel, lo.x, radius));
  }
  return ConvexHull::FromPoints(points).ToMesh(false);
}

void SliceCurl::SettleOnceDropped() {
  // A piece that has never bent has no _mesh and keeps its tag and collider, even when its body
  // isn't kinematic.
  if (!_mesh || _dropped) return;
  const Rigidbody* body = GetComponent<Rigidbody>();
  if (!body || body->IsKinematic()) return;
  _dropped = true;
  gameObject().tag = droppedTag;
  if (MeshCollider* collider = GetComponent<MeshCollider>())
    collider->SetSharedMesh(std::make_shared<const MeshData>(CoarseCurledHull()));
}

void SliceCurl::DescribeFields(FieldWriter& w) const {
  w("radius", radius);
  w("bladeAtPointY", bladeAtPointY);
  w("droppedTag", droppedTag);
  w.State("_mesh", _mesh);
  w.State("_flat", _flat);
  w.State("_flatBounds", _flatBounds);
  w.State("_appliedPointY", _appliedPointY);
  w.State("_appliedLevel", _appliedLevel);
  w.State("_dropped", _dropped);
}

}  // namespace vindra
