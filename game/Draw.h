// Random numbers drawn alike by every standard library.
#pragma once

#include <random>

namespace zelvor {

// A whole number from low to high, each as likely as the others, from the generator's own
// output, which the standard fixes. Its distributions it does not: libc++ would draw other
// figures from a seed than libstdc++.
int DrawUniform(std::mt19937& random, int low, int high);

}  // namespace zelvor
