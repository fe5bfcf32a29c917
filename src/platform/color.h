#pragma once
// Colours as the program keeps them everywhere: 0x00BBGGRR integers, red in the lowest byte.
// They become QColor only inside the platform's drawing. No Qt here.
#include <cstdint>

using Color = uint32_t;

inline constexpr Color RGB(int r, int g, int b) {
    return Color(r & 0xFF) | (Color(g & 0xFF) << 8) | (Color(b & 0xFF) << 16);
}
