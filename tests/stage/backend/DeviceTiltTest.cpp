#include "stage/backend/sdl/DeviceTilt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace stage {
namespace {

// Records the x of each reading, with NaN for a frame that sent none.
class Readings : public InputJournal {
public:
    void acceleration(const Acceleration& acceleration) override { mSent = acceleration.x; }

    // Runs `frames` frames of 1/60 s from frame `first` and gives what each sent.
    std::vector<double> run(DeviceTilt& tilt, int first, int frames)
    {
        std::vector<double> values;
        for (int frame = first; frame < first + frames; ++frame) {
            mSent = kNone;
            tilt.sendFrame(*this, frame / 60.0);
            values.push_back(mSent);
        }
        return values;
    }

    static constexpr double kNone = -99;

private:
    double mSent = kNone;
};

TEST(DeviceTiltTest, AHeldArrowLeansGraduallyToAGentleTiltAndLevelsTheSameWay)
{
    DeviceTilt tilt;
    Readings readings;
    tilt.setKey(KeyCode::kLeft, true);
    std::vector<double> leaning = readings.run(tilt, 1, 40);
    // A hundredth of a g more each frame: the full lean after a quarter of a second, then held.
    for (int i = 0; i < 40; ++i) {
        EXPECT_NEAR(leaning[i], -std::min(0.01 * (i + 1), DeviceTilt::kKeyTilt), 1e-9) << "frame " << i + 1;
    }
    tilt.setKey(KeyCode::kLeft, false);
    std::vector<double> levelling = readings.run(tilt, 41, 18);
    EXPECT_NEAR(levelling[0], -0.14, 1e-9);
    EXPECT_NEAR(levelling[13], -0.01, 1e-9);
    // Level once, then quiet.
    EXPECT_EQ(levelling[14], 0);
    EXPECT_EQ(levelling[15], Readings::kNone);
    EXPECT_EQ(levelling[17], Readings::kNone);
}

TEST(DeviceTiltTest, BothArrowsCancelAndAHeldTiltIsSentAsItIs)
{
    DeviceTilt tilt;
    Readings readings;
    tilt.setKey(KeyCode::kLeft, true);
    tilt.setKey(KeyCode::kRight, true);
    // Other keys do not tilt.
    tilt.setKey(KeyCode::kSpace, true);
    EXPECT_EQ(readings.run(tilt, 1, 3), std::vector<double>(3, Readings::kNone));
    tilt.hold(0.5);
    EXPECT_EQ(readings.run(tilt, 4, 2), std::vector<double>(2, 0.5));
    tilt.hold(0);
    EXPECT_EQ(readings.run(tilt, 6, 2), (std::vector<double>{0, Readings::kNone}));
}

TEST(DeviceTiltTest, AStalledFrameLeansNoFurtherThanAQuarterOfASecond)
{
    DeviceTilt tilt;
    Readings readings;
    tilt.sendFrame(readings, 0);
    tilt.setKey(KeyCode::kRight, true);
    tilt.sendFrame(readings, 0.05);
    tilt.setKey(KeyCode::kRight, false);
    tilt.setKey(KeyCode::kLeft, true);
    // Ten seconds late: the lean goes from 0.03 by at most 0.15 the other way.
    EXPECT_NEAR(readings.run(tilt, 600, 1)[0], -0.12, 1e-9);
}

} // namespace
} // namespace stage
