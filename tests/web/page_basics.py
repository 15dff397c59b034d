"""What every browser test reads the page with: the window's colours and a bounded wait."""
import time

NAVY = (0, 0, 128)
SILVER = (192, 192, 192)
GRAY = (128, 128, 128)
WHITE = (255, 255, 255)


def wait_until(condition, timeout=10.0, what="condition"):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.03)
    raise AssertionError(f"timed out waiting for {what}")
