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

// Residual tables over kTaps samples at kPhases points per sample, one extra point at the end.
struct Tables {
    std::vector<float> step;
    std::vector<float> corner;

    Tables()
    {
        const int points = BandLimit::kTaps * kPhases;
        const double half = BandLimit::kHalfWidth;
        // The low-pass kernel (a Kaiser-windowed sinc), integrated into a band-limited step.
        std::vector<double> kernel(points + 1);
        double total = 0;
        for (int i = 0; i <= points; ++i) {
            double x = static_cast<double>(i) / kPhases - half;
            double w = x / half;
            double window = besselI0(kKaiserBeta * std::sqrt(std::max(0.0, 1 - w * w))) / besselI0(kKaiserBeta);
            double arg = 2 * kCutoff * x;
            double sinc = arg == 0 ? 1 : std::sin(std::numbers::pi * arg) / (std::numbers::pi * arg);
            kernel[i] = 2 * kCutoff * sinc * window;
            total += kernel[i];
        }
        std::vector<double> band(points + 1);
        double sum = 0;
        for (int i = 0; i <= points; ++i) {
            // Trapezoids, so that the step is odd-symmetric around its middle.
            sum += (i == 0 ? kernel[0] / 2 : (kernel[i - 1] + kernel[i]) / 2);
            band[i] = sum / (total - (kernel[0] + kernel[points]) / 2);
        }
        step.resize(points + 1);
        corner.resize(points + 1);
        double ramp = 0;
        for (int i = 0; i <= points; ++i) {
            double x = static_cast<double>(i) / kPhases - half;
            double residual = band[i] - (x >= 0 ? 1.0 : 0.0);
            step[i] = static_cast<float>(residual);
            if (i > 0) ramp += (step[i - 1] + residual) / 2 / kPhases;
            corner[i] = static_cast<float>(ramp);
        }
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

void lookUp(const std::vector<float>& table, float frac, BandLimit::Taps& out)
{
    // Tap j sits at x = j - kHalfWidth + frac samples from the discontinuity.
    const float at = frac * kPhases;
    int base = static_cast<int>(at);
    if (base >= kPhases) base = kPhases - 1;
    const float t = at - static_cast<float>(base);
    for (int j = 0; j < BandLimit::kTaps; ++j) {
        const int i = j * kPhases + base;
        out[static_cast<std::size_t>(j)] = table[i] + (table[i + 1] - table[i]) * t;
    }
}

} // namespace

void BandLimit::step(float frac, Taps& out)
{
    lookUp(tables().step, frac, out);
}

void BandLimit::corner(float frac, Taps& out)
{
    lookUp(tables().corner, frac, out);
}

} // namespace platform
