#include "video/palette.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace video {

namespace {

int channel(Rgb c, int which) {
    return int((c >> (16 - 8 * which)) & 0xff);
}

struct ColourCount {
    Rgb colour;
    std::uint64_t count;
};

// Cuts the colours into at most `boxes` groups at the median of the widest
// channel, each weighted by how often it occurs, and returns each group's average.
std::vector<Rgb> medianCut(std::vector<ColourCount> colours, std::size_t boxes) {
    struct Box {
        std::size_t begin, end;
    };
    std::vector<Box> cut{{0, colours.size()}};
    auto widest = [&](const Box& b, int& which) {
        int best = -1;
        for (int c = 0; c < 3; ++c) {
            int lo = 255, hi = 0;
            for (std::size_t i = b.begin; i < b.end; ++i) {
                lo = std::min(lo, channel(colours[i].colour, c));
                hi = std::max(hi, channel(colours[i].colour, c));
            }
            if (hi - lo > best) best = hi - lo, which = c;
        }
        return best;
    };
    while (cut.size() < boxes) {
        // Split the box with the widest spread that still holds two colours.
        int bestSpread = 0, bestChannel = 0;
        std::size_t bestBox = cut.size();
        for (std::size_t b = 0; b < cut.size(); ++b) {
            if (cut[b].end - cut[b].begin < 2) continue;
            int which = 0;
            const int spread = widest(cut[b], which);
            if (spread > bestSpread) bestSpread = spread, bestChannel = which, bestBox = b;
        }
        if (bestBox == cut.size()) break;
        Box& box = cut[bestBox];
        auto first = colours.begin() + std::ptrdiff_t(box.begin);
        auto last = colours.begin() + std::ptrdiff_t(box.end);
        std::sort(first, last, [&](const ColourCount& a, const ColourCount& b) {
            return channel(a.colour, bestChannel) < channel(b.colour, bestChannel);
        });
        std::uint64_t total = 0;
        for (auto i = first; i != last; ++i)
            total += i->count;
        std::uint64_t sum = 0;
        std::size_t middle = box.begin;
        while (middle + 1 < box.end && (sum += colours[middle].count) * 2 < total)
            ++middle;
        middle = std::clamp(middle + 1, box.begin + 1, box.end - 1);
        cut.push_back({middle, box.end});
        cut[bestBox].end = middle;
    }
    std::vector<Rgb> result;
    for (const Box& b : cut) {
        double sum[3] = {0, 0, 0};
        double weight = 0;
        for (std::size_t i = b.begin; i < b.end; ++i) {
            for (int c = 0; c < 3; ++c)
                sum[c] += double(colours[i].count) * channel(colours[i].colour, c);
            weight += double(colours[i].count);
        }
        Rgb average = 0;
        for (int c = 0; c < 3; ++c)
            average = (average << 8) | Rgb(std::clamp(int(sum[c] / weight + 0.5), 0, 255));
        result.push_back(average);
    }
    return result;
}

} // namespace

Palette::Palette(const std::vector<Picture>& samples) {
    std::unordered_map<Rgb, std::uint64_t> counts;
    for (const Picture& picture : samples) {
        for (int y = 0; y < picture.height; ++y) {
            const std::uint8_t* line = picture.pixels + std::ptrdiff_t(y) * picture.stride;
            for (int x = 0; x < picture.width; ++x) {
                std::uint32_t pixel;
                std::memcpy(&pixel, line + 4 * x, 4);
                ++counts[pixel & 0xffffffu];
            }
        }
    }
    if (counts.empty()) counts[0] = 1;
    std::vector<ColourCount> colours;
    colours.reserve(counts.size());
    for (const auto& [colour, count] : counts)
        colours.push_back({colour, count});
    if (colours.size() <= 256) {
        for (const ColourCount& c : colours) {
            known_[c.colour] = std::uint8_t(colours_.size());
            colours_.push_back(c.colour);
        }
        return;
    }
    colours_ = medianCut(std::move(colours), 256);
}

std::uint8_t Palette::indexOf(Rgb colour) {
    colour &= 0xffffffu;
    if (const auto found = known_.find(colour); found != known_.end()) return found->second;
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < colours_.size(); ++i) {
        int distance = 0;
        for (int c = 0; c < 3; ++c) {
            const int d = channel(colour, c) - channel(colours_[i], c);
            distance += d * d;
        }
        if (distance < bestDistance) bestDistance = distance, best = int(i);
    }
    // The map stays small: a frame holds few colours beyond the samples'.
    if (known_.size() < (1u << 20)) known_[colour] = std::uint8_t(best);
    return std::uint8_t(best);
}

} // namespace video
