// Code page 932 decoding and encoding of the texts a conversion meets: short numbers (most
// items), a title of kanji and kana, and half-width katakana.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/cp932.h"

namespace {

const std::u16string kNumber = u"12.345";
const std::u16string kTitle = u"液状化判定 第1地点（ボーリング No.3）深度 20.5m";
const std::u16string kHalfWidth = u"ｴｷｼﾞｮｳｶ ﾊﾝﾃｲ ﾌｧｲﾙ";

void Decode(benchmark::State& state, const std::u16string& text) {
    const std::string bytes = kj::EncodeCp932(text);
    for (auto _ : state) {
        std::u16string decoded = kj::DecodeCp932(bytes);
        benchmark::DoNotOptimize(decoded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void Encode(benchmark::State& state, const std::u16string& text) {
    for (auto _ : state) {
        std::string bytes = kj::EncodeCp932(text);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK_CAPTURE(Decode, number, kNumber);
BENCHMARK_CAPTURE(Decode, title, kTitle);
BENCHMARK_CAPTURE(Decode, half_width, kHalfWidth);
BENCHMARK_CAPTURE(Encode, number, kNumber);
BENCHMARK_CAPTURE(Encode, title, kTitle);
BENCHMARK_CAPTURE(Encode, half_width, kHalfWidth);

}  // namespace

BENCHMARK_MAIN();
