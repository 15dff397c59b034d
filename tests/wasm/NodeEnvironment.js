// Hands Node's environment to the test program, which reads its run's size from it.
Module["preRun"] = [() => Object.assign(ENV, process.env)];
