// The synthesis functions behind the Kit's sounds (used by its recipe table only).
#pragma once

#include <vector>

namespace vindra::recipes {

// Taps and knocks.
std::vector<float> Click();
std::vector<float> Pop();
std::vector<float> BalloonPop();
std::vector<float> PenClick();
std::vector<float> Thud();
std::vector<float> NailHit();
std::vector<float> Spring();

// Breaking, cutting and moving.
std::vector<float> Crack();
std::vector<float> GlassShatter();
std::vector<float> PorcelainShatter();
std::vector<float> KnifeSlice();
std::vector<float> Whoosh();
std::vector<float> Squish();

// A struck bar sounding at `frequencyHz`.
std::vector<float> XylophoneBar(float frequencyHz);

// Seamless loops.
std::vector<float> Rain();
std::vector<float> Sea();
std::vector<float> River();
std::vector<float> Fire();
std::vector<float> Birds();
std::vector<float> NightStars();
std::vector<float> KeyboardTyping();
std::vector<float> SquishLoop();

}  // namespace vindra::recipes
