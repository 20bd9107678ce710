#pragma once
// Measurements on rendered PCM shared by the audio tests.

#include <cmath>
#include <cstddef>
#include <vector>

namespace audiotest {

// Upward zero crossings in [from, to): one per period of a periodic wave.
inline int risingCrossings(const std::vector<float>& s, std::size_t from, std::size_t to)
{
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if (s[i - 1] < 0 && s[i] >= 0) ++n;
    }
    return n;
}

inline float peak(const std::vector<float>& s, std::size_t from, std::size_t to)
{
    float p = 0;
    for (std::size_t i = from; i < to; ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

// One channel of interleaved PCM samples.
inline std::vector<float> channel(const std::vector<float>& interleaved, int channels, int which)
{
    std::vector<float> out;
    for (std::size_t i = static_cast<std::size_t>(which); i < interleaved.size(); i += static_cast<std::size_t>(channels)) {
        out.push_back(interleaved[i]);
    }
    return out;
}

inline float rms(const std::vector<float>& s, std::size_t from, std::size_t to)
{
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

} // namespace audiotest

#include <algorithm>
#include <complex>
#include <numbers>

namespace audiotest {

// Magnitudes of the first n/2 bins of a Blackman-Harris-windowed spectrum of s[from, from + n),
// n a power of two. The window's sidelobes lie 92 dB down, under any figure the tests ask for.
inline std::vector<double> spectrum(const std::vector<float>& s, std::size_t from, std::size_t n)
{
    std::vector<std::complex<double>> x(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double w = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n - 1);
        const double window = 0.35875 - 0.48829 * std::cos(w) + 0.14128 * std::cos(2 * w) - 0.01168 * std::cos(3 * w);
        x[i] = s[from + i] * window;
    }
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> a = x[i + k], b = x[i + k + len / 2] * w;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
                w *= turn;
            }
        }
    }
    std::vector<double> magnitude(n / 2);
    for (std::size_t i = 0; i < n / 2; ++i) magnitude[i] = std::abs(x[i]);
    return magnitude;
}

// How far (dB) the strongest component between `low` and `high` Hz that is not a harmonic of
// `fundamental` lies under the fundamental, in a spectrum of n samples at `rate`.
inline double inharmonicMarginDb(const std::vector<double>& magnitude, double fundamental, double rate, double low,
                                 double high)
{
    const double binHz = rate / (2.0 * static_cast<double>(magnitude.size()));
    const auto bin = [&](double hz) { return static_cast<std::size_t>(std::lround(hz / binHz)); };
    constexpr std::size_t kLobe = 6; // the window's main lobe is 4 bins either side
    double top = 0;
    for (std::size_t i = bin(fundamental) - kLobe; i <= bin(fundamental) + kLobe; ++i) top = std::max(top, magnitude[i]);
    double worst = 0;
    for (std::size_t i = bin(low); i <= bin(high) && i < magnitude.size(); ++i) {
        const double harmonic = std::round(static_cast<double>(i) * binHz / fundamental) * fundamental;
        if (harmonic > 0 && std::fabs(static_cast<double>(i) - harmonic / binHz) <= kLobe) continue;
        worst = std::max(worst, magnitude[i]);
    }
    return 20 * std::log10(top / worst);
}

} // namespace audiotest
