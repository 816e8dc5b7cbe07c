// The aim search's answers for the examples, pinned: the four corners of each
// of the three free kicks (the quickest shot, as the window asks for a corner)
// and the target of each of the three flights in the box, "Célpont" turned on
// (the smallest change). A faster way of flying the search's launches must
// give the same answers as before, so the values are the answers the search
// gave when it flew every launch one at a time through the one-flight path:
// every answer's bars in order, and the first one's verdict and its misses at
// the settings' step and at 1 ms, to the bit.
#include "aim/search.h"
#include "session/examples.h"
#include "session/settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

sim::Parameters example(const char* caption, bool target) {
    session::Settings settings;
    settings.applyRecord(session::exampleNamed(caption)->values);
    settings.setTarget(target);
    return settings.parameters();
}

// Every answer's six bars, "vx0 vy0 vz0 w0x w0y w0z", the answers apart by "|".
std::string answerBars(const aim::SearchResult& result) {
    std::string text;
    for (const aim::Solution& s : result.solutions) {
        if (!text.empty()) text += '|';
        for (std::size_t i = 0; i < aim::barCount; ++i)
            text += (i ? " " : "") + std::to_string(s.bars[i]);
    }
    return text;
}

TEST(AimAnswers, TheExamplesCornersAndTargetsKeepTheirAnswers) {
    constexpr int target = -1;
    const struct {
        const char* example;
        int corner; // an aim::Corner, or the target
        const char* bars;
        bool success;
        double miss, fineMiss; // m, the first answer's
    } cases[] = {
        // clang-format off
        {"Foci 1", 0, "36 79 62 100 99 147|56 76 63 100 105 85|23 68 58 71 125 192|60 75 53 77 184 87|43 69 75 132 111 130", true, 0.17169597347036994, 0.29407865756310986},
        {"Foci 1", 1, "41 81 55 95 24 99|49 80 63 86 192 108|31 71 58 56 163 156|60 71 73 123 127 66|38 70 68 123 34 97", true, 0.24198964051994326, 0.23979530644441316},
        {"Foci 1", 2, "56 80 58 99 146 90|56 80 58 99 157 91|30 74 65 105 141 174|36 73 62 101 100 147|56 72 63 101 108 85", true, 0.27391624829210143, 0.29705686441443518},
        {"Foci 1", 3, "36 78 64 100 150 135|28 72 51 56 131 156|49 76 64 89 189 109|37 73 55 99 22 114|56 74 65 100 159 85", true, 0.29660775492360958, 0.26411093031965288},
        {"Foci 2", 0, "51 83 61 120 19 61|43 82 60 116 66 115|43 82 60 116 54 114|43 82 60 116 42 111|43 81 61 108 163 137", true, 0.29494331882965141, 0.29671099309571103},
        {"Foci 2", 1, "35 76 60 64 186 131|36 74 65 159 55 94|43 77 59 63 192 95|32 69 55 123 27 127|32 69 55 117 38 127", true, 0.2926224624852734, 0.27656205817599161},
        {"Foci 2", 2, "52 84 55 104 126 75|52 84 55 103 139 75|47 80 67 162 170 115|62 80 51 78 49 17|62 79 51 78 78 17", true, 0.27440231582085128, 0.29657909975273145},
        {"Foci 2", 3, "30 77 50 56 133 133|39 80 64 118 176 95|39 80 64 113 188 95|41 77 63 137 117 82|36 74 65 157 96 106", true, 0.17791783924371654, 0.27054348988551491},
        {"Foci 3", 0, "78 39 63 40 148 55", true, 0.18762201068896811, 0.19882108133548254},
        {"Foci 3", 1, "76 39 63 34 125 55|72 33 57 51 146 47", true, 0.2917243323235354, 0.15029444839281772},
        {"Foci 3", 2, "76 39 63 31 148 55|75 37 68 36 151 44", true, 0.2446190463765609, 0.29215559446793493},
        {"Foci 3", 3, "74 39 64 25 123 55", true, 0.23905458976567562, 0.26553319693645222},
        {"Térben1", target, "24 47 42 165 127 134|38 45 37 177 137 148|39 47 22 168 131 145", true, 0.24097957008019863, 0.24159492494886622},
        {"Térben 2", target, "56 73 67 96 107 155", true, 0.032500431146420795, 0.048304876089441354},
        {"Térben 3", target, "41 55 82 96 71 182|54 28 71 142 87 174|46 55 82 92 88 34|27 48 66 107 58 91", true, 0.10576760068436662, 0.12471606166573157},
        // clang-format on
    };
    for (const auto& c : cases) {
        const bool isTarget = c.corner == target;
        const sim::Parameters p = example(c.example, isTarget);
        aim::SearchInput input{p,
                               isTarget
                                   ? aim::targetGoal()
                                   : aim::mouthGoal(aim::cornerPoint(p, aim::Corner(c.corner))),
                               {true, true, true, true, true, true},
                               aim::defaultRanges(p)};
        input.ranking = isTarget ? aim::Ranking::Change : aim::Ranking::Quickest;
        ASSERT_EQ(aim::checkInput(input), aim::InputError::None) << c.example;
        aim::SearchControl control;
        const aim::SearchResult result = aim::findLaunch(input, control, 2);
        ASSERT_FALSE(result.solutions.empty());
        const aim::Solution& first = result.solutions.front();
        SCOPED_TRACE(testing::Message() << c.example << ", aim " << c.corner);
        EXPECT_EQ(answerBars(result), c.bars);
        EXPECT_EQ(first.success, c.success);
        EXPECT_EQ(first.miss, c.miss);
        EXPECT_EQ(first.fine.miss, c.fineMiss);
    }
}

} // namespace
