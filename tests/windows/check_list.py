"""A list of checks that says each as it is made: "ok" or "FAIL" and what it holds."""

failures = 0


def check(holds, what):
    global failures
    print(("ok   " if holds else "FAIL ") + what)
    if not holds:
        failures += 1
