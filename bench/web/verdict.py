"""A ratio from pairs of measurements with its 95 % bootstrap interval, and what that interval
says about a budget: the same judgement as the desktop probes make, the game-against-itself
lines at the run's family-wise level as harness/Interval.h reads them."""
import math
import random
import statistics

RESAMPLES = 10_000
SEED = 20270104
# The run's lines of the game against itself, the desktop probes' too: harness/Interval.h holds
# the same number, and scripts/bench checks that a run printed this many.
SAME_PROGRAM_LINES = 11
SAME_PROGRAM_LEVEL = 1 - 0.05 / SAME_PROGRAM_LINES
SAME_PROGRAM_BUDGET = (f"{100 * SAME_PROGRAM_LEVEL:.1f} % interval contains 1 (95 % over the "
                       f"run's {SAME_PROGRAM_LINES} such lines)")


def _rank(resampled, fraction):
    # A fraction a rounding error past a whole rank keeps that rank.
    rank = math.ceil(fraction * len(resampled) - 1e-9)
    return resampled[min(max(rank, 1), len(resampled)) - 1]


def median_ratio(numerators, denominators, level=0.95):
    """(estimate, low, high): the median of the pairs' ratios, and the percentiles of that
    median over resamples of whole pairs, with a fixed seed, that bound the two-sided level."""
    ratios = [top / bottom for top, bottom in zip(numerators, denominators)]
    chance = random.Random(SEED)
    resampled = sorted(statistics.median(chance.choices(ratios, k=len(ratios)))
                       for _ in range(RESAMPLES))
    tail = (1 - level) / 2
    return (statistics.median(ratios), _rank(resampled, tail), _rank(resampled, 1 - tail))


def judge(interval, limit):
    """"held" when even the upper end is within the limit, "FAILED" when even the lower end is
    beyond it, None when more pairs might tell."""
    _, low, high = interval
    if high <= limit:
        return "held"
    if low > limit:
        return "FAILED"
    return None


def described(interval, what, level="95"):
    estimate, low, high = interval
    return f"{estimate:.2f}x ({level} % interval {low:.2f} to {high:.2f}; {what})"


def ratio_figure(name, interval, what, limit):
    """Prints the figure held against its limit; one the interval cannot judge is printed as
    not judged, too noisy, and counts as held."""
    budget = f"at most {limit}x by its 95 % interval"
    verdict = judge(interval, limit)
    if verdict is None:
        _, low, high = interval
        verdict = f"not judged: too noisy, 95 % interval {low:.2f} to {high:.2f}"
    print(f"{name}: {described(interval, what)} (budget: {budget}, {verdict})", flush=True)


def same_program_figure(name, numerators, denominators, what):
    """The game against itself, which holds when its interval at the family-wise level
    contains 1."""
    interval = median_ratio(numerators, denominators, SAME_PROGRAM_LEVEL)
    _, low, high = interval
    held = "held" if low <= 1 <= high else "FAILED"
    level = f"{100 * SAME_PROGRAM_LEVEL:.1f}"
    print(f"{name}: {described(interval, what, level)} (budget: {SAME_PROGRAM_BUDGET}, {held})",
          flush=True)


def context_figure(name, interval, what):
    print(f"{name}: {described(interval, what)}, context, no budget", flush=True)
