// The mix stage: voices summed into stereo, glides instead of steps, the DC blocker and the
// limiter on the master bus.

#include "platform/audio/MixStage.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

using platform::ClipSlot;
using platform::Limiter;
using platform::MixStage;
using platform::Pcm;

namespace {

// Wraps finished samples as a clip the mixer can play at once. The frame count and channels are
// taken before the samples are moved out, and ready is set last because it declares the rest
// usable.
std::shared_ptr<ClipSlot> readySlot(Pcm pcm)
{
    auto slot = std::make_shared<ClipSlot>();
    slot->frames = pcm.frames();
    slot->channels = pcm.channels;
    slot->pcm = std::move(pcm);
    slot->ready = true;
    return slot;
}

// `seconds` of a sine at `hz` (a whole number of periods per 0.1 s loops without a seam).
std::shared_ptr<ClipSlot> sine(double hz, float amplitude, double seconds)
{
    Pcm pcm;
    for (std::size_t i = 0; i < Pcm::framesFor(seconds); ++i) {
        pcm.samples.push_back(amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / Pcm::kSampleRate)));
    }
    return readySlot(std::move(pcm));
}

std::vector<std::int16_t> render(MixStage& mix, std::size_t frames)
{
    // Output is interleaved stereo, so each frame takes two samples, left then right.
    std::vector<std::int16_t> out(2 * frames);
    mix.render(out.data(), frames);
    return out;
}

int peak(const std::vector<std::int16_t>& s, int channel)
{
    int p = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < s.size(); i += 2) p = std::max(p, std::abs(static_cast<int>(s[i])));
    return p;
}

int largestStep(const std::vector<std::int16_t>& s)
{
    int step = 0;
    // Neighbours on the same side lie two samples apart. A click shows up as a step far larger
    // than the wave's own.
    for (std::size_t i = 2; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 2]));
    return step;
}

} // namespace

TEST(MixStage, PassesAQuietVoiceUnchangedToBothSidesOfTheCentre)
{
    MixStage mix;
    // At 441 Hz a period is exactly 100 frames, so a sample falls right on the crest and the peak
    // can be compared closely.
    mix.start(1, sine(441, 0.25f, 1), false, 1, 0);
    const auto out = render(mix, 22050);
    EXPECT_NEAR(peak(out, 0), 0.25 * 32767, 0.02 * 0.25 * 32767) << "give or take the DC blocker's start";
    EXPECT_EQ(peak(out, 0), peak(out, 1));
}

TEST(MixStage, PansMonoVoicesAndBalancesStereoOnes)
{
    MixStage mix;
    mix.start(1, sine(441, 0.25f, 1), false, 1, -1);
    const auto left = render(mix, 11025);
    // Full pan raises the near side by the square root of 2: 0.25 becomes about 0.35, above the
    // 0.3 asked for, where an unraised voice would stay below it.
    EXPECT_GT(peak(left, 0), 0.3 * 32767) << "constant power: +3 dB on its own side";
    EXPECT_EQ(peak(left, 1), 0);

    Pcm stereo;
    stereo.channels = 2;
    for (int i = 0; i < 11025; ++i) stereo.samples.insert(stereo.samples.end(), {0.2f * std::sin(i * 0.06f), 0.1f * std::sin(i * 0.06f)});
    MixStage balanced;
    balanced.start(1, readySlot(stereo), false, 1, 0.5f);
    const auto out = render(balanced, 11025);
    // A stereo clip is balanced, not panned: at 0.5 to the right the left side is halved from 0.2
    // to 0.1, and the right stays at its own 0.1 with no boost.
    EXPECT_NEAR(peak(out, 0), 0.5 * 0.2 * 32767, 40) << "the far side is turned down";
    EXPECT_NEAR(peak(out, 1), 0.1 * 32767, 40) << "the near side keeps its level";
}

TEST(MixStage, StopsPausesAndGainChangesGlideInsteadOfStepping)
{
    MixStage mix;
    mix.start(1, sine(441, 0.5f, 10), true, 1, 0);
    // The start of the voice is rendered and dropped, so that the step measured next belongs to
    // the steady sine.
    render(mix, 4410);
    const int free = largestStep(render(mix, 4410)); // the sine's own steepest step
    // The unary plus turns each lambda into a plain function pointer, which gives the list a
    // single element type. The order matters: resume needs the pause before it, and stop comes
    // last because it ends the voice.
    for (auto change : {+[](MixStage& m) { m.pause(1); }, +[](MixStage& m) { m.resume(1); },
                        +[](MixStage& m) { m.setGain(1, 0.1f, 0); }, +[](MixStage& m) { m.stop(1); }}) {
        change(mix);
        EXPECT_LE(largestStep(render(mix, 4410)), free + 100) << "a step would be thousands";
    }
    EXPECT_EQ(mix.voiceCount(), 0u) << "a stopped voice leaves once silent";
    EXPECT_EQ(peak(render(mix, 4410), 0), 0);
}

TEST(MixStage, ALoopJoinsItsEndToItsStart)
{
    MixStage mix;
    mix.start(1, sine(440, 0.5f, 0.1), true, 1, 0); // 44 periods: the end meets the start
    render(mix, 100);
    // The clip is 4410 frames long, so this stretch crosses the seam ten times. The bound is the
    // steepest step of the sine itself, about 1027, plus 2 for rounding.
    const auto out = render(mix, 44100);
    EXPECT_LE(largestStep(out), static_cast<int>(0.5 * 32767 * 2 * std::numbers::pi * 440 / 44100) + 2);
}

// A stereo stream of a clip held whole, counting the stretches it is asked for.
struct StreamOf final : platform::ClipStream {
    // Keeps a reference, so the samples must outlive the stream.
    explicit StreamOf(const Pcm& held) : pcm(held) {}
    void render(std::size_t from, std::size_t count, float* out) const override
    {
        ++renders;
        // Positions and counts come in frames, hence the factor 2 for stereo samples.
        std::copy_n(pcm.samples.begin() + static_cast<std::ptrdiff_t>(2 * from), 2 * count, out);
    }
    const Pcm& pcm;
    // Mutable because render is const but still has to count its calls.
    mutable int renders = 0;
};

TEST(MixStage, AStreamedClipSoundsLikeTheSameSamplesHeldWholeLoopsIncluded)
{
    Pcm pcm;
    pcm.channels = 2;
    for (std::size_t i = 0; i < 3000; ++i) {
        pcm.samples.push_back(0.4f * static_cast<float>(std::sin(0.05 * static_cast<double>(i))));
        pcm.samples.push_back(0.3f * static_cast<float>(std::cos(0.03 * static_cast<double>(i))));
    }
    auto streamed = std::make_shared<ClipSlot>();
    streamed->frames = pcm.frames();
    streamed->channels = 2;
    auto stream = std::make_shared<StreamOf>(pcm);
    streamed->stream = stream;
    streamed->ready = true;
    MixStage held, mixed;
    held.start(1, readySlot(pcm), true, 0.8f, -0.3f);
    mixed.start(1, streamed, true, 0.8f, -0.3f);
    // The clip is 3000 frames long. The second stretch runs from 1000 to 3500 and so crosses the
    // seam, the third is a single frame, and the fourth is longer than the clip itself.
    for (std::size_t frames : {1000u, 2500u, 1u, 4096u, 882u}) EXPECT_EQ(render(mixed, frames), render(held, frames)) << frames;
    mixed.pause(1);
    render(mixed, 4410); // the glide down
    const int before = stream->renders;
    render(mixed, 4410);
    EXPECT_EQ(stream->renders, before) << "a paused stream renders nothing";
}

TEST(MixStage, AVoiceWhoseClipIsNotReadyWaitsAtItsStart)
{
    auto slot = std::make_shared<ClipSlot>();
    // The length is known while the samples are not there yet. The silent render below lasts as
    // long as the whole clip, so a voice that counted time while waiting would already be over.
    slot->frames = 4410;
    MixStage mix;
    mix.start(1, slot, false, 1, 0);
    EXPECT_EQ(peak(render(mix, 4410), 0), 0);
    Pcm pcm{std::vector<float>(4410, 0.0f)};
    pcm.samples[0] = 0.5f; // a click at the very start shows where the voice begins
    slot->pcm = pcm;
    slot->ready = true;
    const auto out = render(mix, 2205);
    EXPECT_GT(peak(out, 0), 0.4 * 32767) << "played from its start once ready";
    EXPECT_EQ(mix.voiceCount(), 1u);
    // Two halves of 2205 frames make up the 4410 of the clip.
    render(mix, 2205);
    EXPECT_EQ(mix.voiceCount(), 0u) << "and ended after its length";
}

TEST(MixStage, BlocksDC)
{
    MixStage mix;
    mix.start(1, readySlot(Pcm{std::vector<float>(Pcm::framesFor(3), 0.3f)}), false, 1, 0);
    // The first second is dropped to let the blocker settle.
    render(mix, 44100);
    const auto out = render(mix, 44100);
    double sum = 0;
    for (std::size_t i = 0; i < out.size(); i += 2) sum += out[i];
    // The mean of the left side as a share of full scale; the input's constant 0.3 has to shrink
    // below 0.002.
    EXPECT_LT(std::fabs(sum / 44100 / 32768), 0.002);
}

TEST(MixStage, SixteenFullScaleVoicesStayUnderTheCeiling)
{
    MixStage mix;
    // The sines run from 237 to 792 Hz at double gain, and the pan cycles through 0, 1 and -1, so
    // both sides are driven far beyond full scale.
    for (std::uint32_t v = 1; v <= 16; ++v) mix.start(v, sine(200.0 + 37 * v, 1.0f, 2), false, 2, (v % 3) - 1.0f);
    const auto out = render(mix, 88200);
    // -1.5 dB is a factor of about 0.841, or 27570 of 32767; the extra 1 allows for rounding.
    const int ceiling = static_cast<int>(std::pow(10.0, -1.5 / 20) * 32767) + 1;
    EXPECT_LE(peak(out, 0), ceiling);
    EXPECT_LE(peak(out, 1), ceiling);
    EXPECT_GT(peak(out, 0), ceiling * 0.9) << "limited, not silenced";
}

TEST(Limiter, LeavesQuietSoundUntouchedApartFromItsDelay)
{
    Limiter limiter(0.5f);
    std::vector<float> s(2 * 1000);
    for (std::size_t i = 0; i < 1000; ++i) s[2 * i] = s[2 * i + 1] = 0.4f * std::sin(0.05f * static_cast<float>(i));
    // The limiter works in place, so the input is copied for the comparison.
    const std::vector<float> in = s;
    limiter.process(s.data(), 1000);
    // The output lags by kDelay frames: frame i holds the input of frame i - kDelay, and the
    // frames before that have no input to compare with. The peak of 0.4 stays under the limit of
    // 0.5, so the gain must remain 1.
    for (std::size_t i = Limiter::kDelay; i < 1000; ++i) ASSERT_FLOAT_EQ(s[2 * i], in[2 * (i - Limiter::kDelay)]) << i;
    EXPECT_FLOAT_EQ(limiter.gain(), 1.0f);
}
