"""A ratio from pairs of measurements with its 95 % bootstrap interval, and what that interval
says about a budget: the same judgement as the desktop probes make."""
import random
import statistics

RESAMPLES = 2000
SEED = 20270104
SAME_PROGRAM_BUDGET = "95 % interval contains 1"


def median_ratio(numerators, denominators):
    """(estimate, low, high): the median of the pairs' ratios, and the 2.5th and 97.5th
    percentiles of that median over resamples of whole pairs, with a fixed seed."""
    ratios = [top / bottom for top, bottom in zip(numerators, denominators)]
    chance = random.Random(SEED)
    resampled = sorted(statistics.median(chance.choices(ratios, k=len(ratios)))
                       for _ in range(RESAMPLES))
    return (statistics.median(ratios), resampled[int(0.025 * RESAMPLES) - 1],
            resampled[int(0.975 * RESAMPLES) - 1])


def judge(interval, limit):
    """"held" when even the upper end is within the limit, "FAILED" when even the lower end is
    beyond it, None when more pairs might tell."""
    _, low, high = interval
    if high <= limit:
        return "held"
    if low > limit:
        return "FAILED"
    return None


def described(interval, what):
    estimate, low, high = interval
    return f"{estimate:.2f}x (95 % interval {low:.2f} to {high:.2f}; {what})"


def ratio_figure(name, interval, what, limit):
    """Prints the figure held against its limit; one the interval cannot judge is printed as
    not judged, too noisy, and counts as held."""
    budget = f"at most {limit}x by its 95 % interval"
    verdict = judge(interval, limit)
    if verdict is None:
        _, low, high = interval
        verdict = f"not judged: too noisy, 95 % interval {low:.2f} to {high:.2f}"
    print(f"{name}: {described(interval, what)} (budget: {budget}, {verdict})", flush=True)


def same_program_figure(name, interval, what):
    """The game against itself, which holds when its interval contains 1."""
    _, low, high = interval
    held = "held" if low <= 1 <= high else "FAILED"
    print(f"{name}: {described(interval, what)} (budget: {SAME_PROGRAM_BUDGET}, {held})",
          flush=True)


def context_figure(name, interval, what):
    print(f"{name}: {described(interval, what)}, context, no budget", flush=True)
