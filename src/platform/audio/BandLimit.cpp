#include "platform/audio/BandLimit.hpp"

#include <cmath>
#include <numbers>
#include <vector>

namespace platform {

namespace {

constexpr int kPhases = 256; // table points per sample
constexpr double kCutoff = 0.46; // of the sample rate: the kernel's -6 dB point, about 20.3 kHz
constexpr double kKaiserBeta = 8.6; // sidelobes about 90 dB down

double besselI0(double x)
{
    double sum = 1, term = 1;
    for (int k = 1; k < 30; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

// The band-limited step and its integral (a band-limited ramp) over kTaps samples at kPhases
// points per sample, one extra point at the end. Both are smooth, so interpolating them is
// exact to far below the figures asked; the ideal step or ramp is taken away at lookup, where
// the side of the discontinuity is known exactly.
struct Tables {
    std::vector<float> step;
    std::vector<float> ramp;

    Tables()
    {
        const int points = BandLimit::kTaps * kPhases;
        const double half = BandLimit::kHalfWidth;
        // The low-pass kernel: a Kaiser-windowed sinc.
        std::vector<double> kernel(points + 1);
        for (int i = 0; i <= points; ++i) {
            double x = static_cast<double>(i) / kPhases - half;
            double w = x / half;
            double window = besselI0(kKaiserBeta * std::sqrt(std::max(0.0, 1 - w * w))) / besselI0(kKaiserBeta);
            double arg = 2 * kCutoff * x;
            double sinc = arg == 0 ? 1 : std::sin(std::numbers::pi * arg) / (std::numbers::pi * arg);
            kernel[i] = 2 * kCutoff * sinc * window;
        }
        // Trapezoids, so that the step is odd-symmetric around its middle; scaled to end at 1.
        std::vector<double> band(points + 1, 0.0);
        for (int i = 1; i <= points; ++i) band[i] = band[i - 1] + (kernel[i - 1] + kernel[i]) / 2;
        const double total = band[points];
        step.resize(points + 1);
        ramp.resize(points + 1);
        double area = 0;
        for (int i = 0; i <= points; ++i) {
            band[i] /= total;
            if (i > 0) area += (band[i - 1] + band[i]) / 2 / kPhases;
            step[i] = static_cast<float>(band[i]);
            ramp[i] = static_cast<float>(area);
        }
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

// Tap j sits at x = j - kHalfWidth + frac samples from the discontinuity; `ideal(j, x)` is what
// the naive wave already holds there.
template <typename Ideal>
void lookUp(const std::vector<float>& table, float frac, BandLimit::Taps& out, Ideal ideal)
{
    const float at = frac * kPhases;
    int base = static_cast<int>(at);
    if (base >= kPhases) base = kPhases - 1;
    const float t = at - static_cast<float>(base);
    for (int j = 0; j < BandLimit::kTaps; ++j) {
        const int i = j * kPhases + base;
        const float band = table[i] + (table[i + 1] - table[i]) * t;
        out[static_cast<std::size_t>(j)] = band - ideal(j, static_cast<float>(j - BandLimit::kHalfWidth) + frac);
    }
}

} // namespace

void BandLimit::step(float frac, Taps& out)
{
    lookUp(tables().step, frac, out, [](int j, float) { return j >= kHalfWidth ? 1.0f : 0.0f; });
}

void BandLimit::corner(float frac, Taps& out)
{
    lookUp(tables().ramp, frac, out, [](int j, float x) { return j >= kHalfWidth ? x : 0.0f; });
}

} // namespace platform
