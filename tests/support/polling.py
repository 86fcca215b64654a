"""Bounded polling for the test sessions' clients (the browser's, the screen reader's)."""

import time


def poll(condition, seconds, step=0.05):
    """Calls condition() every `step` seconds until it gives a true value, which is returned;
    None once `seconds` have passed without one."""
    end = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            return None
        time.sleep(step)
