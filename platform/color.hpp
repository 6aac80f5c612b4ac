#pragma once
// Colours with red, green, blue and alpha from 0 to 1. rgb255() takes the 0-255 components
// that the screens' colour tables use.
namespace platform {

struct Color {
    double red = 0, green = 0, blue = 0, alpha = 0;

    static constexpr Color rgb255(double r, double g, double b, double a = 1.0) {
        return {r / 255.0, g / 255.0, b / 255.0, a};
    }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    /// The toolkit's light grey: white 2/3.
    static constexpr Color lightGray() { return {2.0 / 3, 2.0 / 3, 2.0 / 3, 1}; }
    bool operator==(const Color&) const = default;
};

}  // namespace platform
