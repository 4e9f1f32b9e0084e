/*
 * Turns linear progress into eased progress for a chosen curve. Evaluate clamps its input, settles
 * both ends itself and then picks a formula; the polynomial and bounce curves go through the small
 * helpers above it, the others are written out in place. Ease-out helpers mirror ease-in ones, and
 * in-out curves join two half-size copies at 0.5. Nothing is stored, so equal inputs give equal
 * results.
 */
#include "platform/animation/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// The classic overshoot of the back curves: about 10 % past the end.
constexpr float BackOvershoot = 1.70158f;

// Four parabolas with the same steepness, each shifted to its own centre. The added constants make
// neighbours meet at 1: at t = 2/2.75 the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InPower(float t, int power) {
    float result = 1.0f;
    for (int i = 0; i < power; ++i) result *= t;
    return result;
}

float OutPower(float t, int power) { return 1.0f - InPower(1.0f - t, power); }

// Each half runs the power curve at double speed and half height. With power 2, t = 0.25 gives
// 0.125 and t = 0.75 gives 0.875.
float InOutPower(float t, int power) {
    return t < 0.5f ? InPower(2.0f * t, power) / 2.0f : 1.0f - InPower(2.0f - 2.0f * t, power) / 2.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Only the input is limited: back and elastic curves still return values below 0 or above 1.
    t = std::clamp(t, 0.0f, 1.0f);
    // The exact ends matter: a finished tween must land on its end value.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return InPower(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return InPower(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return InPower(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        case Ease::InQuint: return InPower(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOutPower(t, 5);
        case Ease::InSine: return 1.0f - std::cos(t * Pi / 2.0f);
        case Ease::OutSine: return std::sin(t * Pi / 2.0f);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0f) / 2.0f;
        // At t = 0 this formula would give 2^-10, about 0.001, so it relies on the early return
        // for a true 0.
        case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InBack: return (BackOvershoot + 1.0f) * t * t * t - BackOvershoot * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (BackOvershoot + 1.0f) * u * u * u + BackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            // Halving the curve's height would halve the overshoot too; the larger factor keeps it
            // near 10 %.
            constexpr float c = BackOvershoot * 1.525f;
            return t < 0.5f
                       ? (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                       : ((2.0f * t - 2.0f) * (2.0f * t - 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
        }
        case Ease::InElastic: {
            constexpr float c = 2.0f * Pi / 3.0f;
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c);
        }
        case Ease::OutElastic: {
            constexpr float c = 2.0f * Pi / 3.0f;
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
        }
        case Ease::InOutElastic: {
            // Both halves reach 0.5 at the midpoint, where the sine is -1.
            constexpr float c = 2.0f * Pi / 4.5f;
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f + 1.0f;
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value without a case, which is then treated as linear.
    return t;
}

}  // namespace platform
