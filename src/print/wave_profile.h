#pragma once
// The wave's edge profile: three circular arcs of one radius (an end arc over each outer quarter
// of the length and a middle arc over the two middle quarters), sampled at 17 points. No Qt here.
#include <array>

struct WaveProfile {
    float R = 0;                      // arc radius, single precision (0 for no swing)
    std::array<double, 17> u{};       // distance along the axis from the start
    std::array<double, 17> w{};       // distance across, towards the swing side
};

// The profile of a wave of swing S0 and length S1. A swing of 0 (or less) gives a straight edge
// (w 0 everywhere), so no radius divides by zero.
WaveProfile WaveProfileOf(float S0, float S1);
