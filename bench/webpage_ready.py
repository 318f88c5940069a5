#!/usr/bin/python3
"""How soon web pages of the program are ready to play in headless Chromium.

Usage: webpage_ready.py PAGE.html...

Loads each page from its file:// address, once in a fresh browser and then ten times more, and
prints the time from the start of the navigation until the page is ready to play: its script
has set the game up (the marker on the start cell, the keys listened to) and the maze is on the
screen (the first contentful paint), whichever comes later; the median of the later loads and
the first load apart, against the goal of 1 s, and the load event's end beside them.
"""

import os
import statistics
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

RUNS = 10
GOAL_MS = 1000


def browser(profile):
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                     "--user-data-dir=" + profile, "--window-size=1000,1000"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service(executable_path="/usr/bin/chromedriver"),
                            options=options)


def load(driver, page):
    driver.get("about:blank")
    driver.get("file://" + os.path.abspath(page))
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "const check = () => {"
        "  const paint = performance.getEntriesByName('first-contentful-paint');"
        "  if (!paint.length) return requestAnimationFrame(check);"
        "  const n = performance.getEntriesByType('navigation')[0];"
        "  done([Math.max(window.gyrelith.readyMs, paint[0].startTime), n.loadEventEnd]);"
        "};"
        "check();")


def main():
    for page in sys.argv[1:]:
        with tempfile.TemporaryDirectory() as profile:
            driver = browser(profile)
            try:
                first = load(driver, page)
                later = [load(driver, page) for _ in range(RUNS)]
            finally:
                driver.quit()
        ready = statistics.median(r[0] for r in later)
        loaded = statistics.median(r[1] for r in later)
        print("%-22s ready to play %6.1f ms median of %d (first load %6.1f), load event %6.1f ms"
              "  (goal: at most %d ms) %s" % (os.path.basename(page), ready, RUNS, first[0], loaded,
                                              GOAL_MS, "ok" if max(ready, first[0]) <= GOAL_MS
                                              else "OVER"))


if __name__ == "__main__":
    main()
