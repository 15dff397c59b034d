// libFuzzer target: each input is a game to play, with every rule checked after every step.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>

#include "tests/play/InputBytes.h"
#include "tests/play/PlayDriver.h"

namespace {

// The inputs just before the broken rule, enough to read what led to it.
constexpr std::size_t ShownInputs = 40;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zelvor::testing;
    const DecodedPlay play = DecodeInputs({data, size});
    PlayDriver driver(play.gameSeed);
    const std::optional<PlayFailure> failure = driver.play(play.inputs);
    if (!failure) return 0;
    const std::size_t played = failure->step + 1;
    const std::size_t first = played > ShownInputs ? played - ShownInputs : 0;
    std::fprintf(stderr,
                 "Rule \"%s\" broken at step %zu (game seed %u): %s\nInputs from step %zu:\n%s",
                 failure->violation.rule.c_str(), failure->step, play.gameSeed,
                 failure->violation.detail.c_str(), first,
                 Describe(std::span(play.inputs).subspan(first, played - first), first).c_str());
    std::abort();
}
