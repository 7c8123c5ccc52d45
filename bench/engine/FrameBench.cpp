// Engine costs per frame: many moving objects, many tweens, messages by name.
#include <benchmark/benchmark.h>

#include "engine/core/Objects.h"
#include "engine/tween/Tweens.h"

namespace vindra {
namespace {

// Times three kinds of per-frame work on a real engine: a whole step over 10,000 moving
// components, one tick over 10,000 tweens, and a message sent by name to 1,000 objects. Each
// benchmark builds its own quiet engine first, because the objects and tweens are created through
// static calls that take no engine. Setup stays outside the timed loops.
class Mover : public Component {
 public:
  float speed = 1;
  void Update() override {
    vec3 p = transform().LocalPosition();
    p.x += speed * Time::DeltaTime();
    transform().SetLocalPosition(p);
  }
};

class Receiver : public Component {
 public:
  int pings = 0;
  void Ping() { ++pings; }
  const MessageTable* Messages() const override {
    // Built on the first call and shared by all receivers, so the returned pointer stays valid and
    // no table is built per message.
    static const MessageTable table = MessageTable().On("Ping", &Receiver::Ping);
    return &table;
  }
};

EngineConfig QuietConfig() {
  EngineConfig config;
  config.echoLog = false;
  return config;
}

void BM_FrameOf10000MovingObjects(benchmark::State& state) {
  Engine engine(QuietConfig());
  for (int i = 0; i < 10000; ++i) GameObject::Create("o")->AddComponent<Mover>();
  // One untimed step keeps work done only on the first frame out of the figures.
  engine.Step(1.0f / 60);
  for (auto _ : state) engine.Step(1.0f / 60);
}
BENCHMARK(BM_FrameOf10000MovingObjects)->Unit(benchmark::kMicrosecond);

void BM_Advance10000Tweens(benchmark::State& state) {
  Engine engine(QuietConfig());
  // The tweens hold references to these elements, so the vector must not be resized while they
  // tick.
  std::vector<float> values(10000);
  for (float& v : values)
    Tweens::To([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 1e6f).SetEase(Ease::InOutSine);
  // Pre-incremented in the loop, so the ticks get 2, 3, 4 and so on, never the same frame number
  // twice.
  int64_t frame = 1;
  for (auto _ : state) engine.tweens.Tick(1.0f / 60, 1.0f / 60, ++frame);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_Advance10000Tweens)->Unit(benchmark::kMicrosecond);

void BM_SendMessageTo1000Objects(benchmark::State& state) {
  Engine engine(QuietConfig());
  std::vector<GameObject*> objects;
  for (int i = 0; i < 1000; ++i) {
    objects.push_back(GameObject::Create("r"));
    objects.back()->AddComponent<Receiver>();
  }
  for (auto _ : state)
    for (GameObject* go : objects) go->SendMessage("Ping");
}
BENCHMARK(BM_SendMessageTo1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vindra
