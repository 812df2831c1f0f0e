#pragma once
// The speed of the main window's colour field: "Schneller" and "Langsamer"
// step the animation timer's interval and tell which of the two panels
// still takes clicks.
namespace velisto {

constexpr int kFastestInterval = 1;     // milliseconds
constexpr int kSlowestInterval = 10000; // milliseconds
constexpr int kIntervalStep = 250;      // milliseconds

struct AnimationSpeed {
    int interval = 500; // milliseconds
    bool fasterEnabled = true;
    bool slowerEnabled = true;

    bool operator==(const AnimationSpeed &) const = default;
};

// "Schneller": 250 ms less; from 251 ms or less straight to the fastest,
// 1 ms, where "Schneller" stops taking clicks. "Langsamer" takes them again.
AnimationSpeed faster(AnimationSpeed speed);

// "Langsamer": 250 ms more, counted from 0 when "Schneller" had stopped (so
// 1 ms becomes 250 ms, and "Schneller" takes clicks again). A click at the
// slowest, 10000 ms, stops "Langsamer" instead.
AnimationSpeed slower(AnimationSpeed speed);

} // namespace velisto
