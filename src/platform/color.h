#pragma once
// Colours, colour transforms and blend modes as the display tree stores them.
#include <cstdint>

namespace kh {

// A straight (not premultiplied) colour with channels 0..1.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;
    static Color rgb(uint32_t hex, double alpha = 1.0) {
        return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0,
                alpha};
    }
    Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

// Per-channel multipliers and offsets (offsets in 0..255 units, as the art tools give them):
// out = in * multiplier + offset / 255, clamped. The flat tint sets every colour multiplier to 0
// and the offsets to one colour, painting every pixel that colour while keeping its alpha.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 &&
               alphaMultiplier == 1 && redOffset == 0 && greenOffset == 0 && blueOffset == 0 &&
               alphaOffset == 0;
    }
    // Setting the colour: multipliers 0, offsets the colour's channels; alpha untouched.
    void setColor(uint32_t rgb) {
        redMultiplier = greenMultiplier = blueMultiplier = 0;
        redOffset = (rgb >> 16) & 0xff;
        greenOffset = (rgb >> 8) & 0xff;
        blueOffset = rgb & 0xff;
    }
    // The colour a setColor gave: the offsets as 0xRRGGBB.
    uint32_t color() const {
        return (static_cast<uint32_t>(redOffset) << 16) |
               (static_cast<uint32_t>(greenOffset) << 8) | static_cast<uint32_t>(blueOffset);
    }
    // A flat tint paints every colour channel from the offsets alone.
    bool isFlatTint() const {
        return redMultiplier == 0 && greenMultiplier == 0 && blueMultiplier == 0;
    }
    // The transform of a child inside a parent: apply the child's first, then the parent's.
    ColorTransform concat(const ColorTransform& parent) const {
        ColorTransform r;
        r.redMultiplier = redMultiplier * parent.redMultiplier;
        r.greenMultiplier = greenMultiplier * parent.greenMultiplier;
        r.blueMultiplier = blueMultiplier * parent.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * parent.alphaMultiplier;
        r.redOffset = redOffset * parent.redMultiplier + parent.redOffset;
        r.greenOffset = greenOffset * parent.greenMultiplier + parent.greenOffset;
        r.blueOffset = blueOffset * parent.blueMultiplier + parent.blueOffset;
        r.alphaOffset = alphaOffset * parent.alphaMultiplier + parent.alphaOffset;
        return r;
    }
    Color apply(Color c) const;
    bool operator==(const ColorTransform&) const = default;
};

inline double clamp01(double v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

inline Color ColorTransform::apply(Color c) const {
    return {clamp01(c.r * redMultiplier + redOffset / 255.0),
            clamp01(c.g * greenMultiplier + greenOffset / 255.0),
            clamp01(c.b * blueMultiplier + blueOffset / 255.0),
            clamp01(c.a * alphaMultiplier + alphaOffset / 255.0)};
}

enum class BlendMode { Normal, Overlay };

}  // namespace kh
