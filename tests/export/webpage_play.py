#!/usr/bin/python3
"""Plays a web page of the program in headless Chromium, as a plan says, and reports.

Usage: webpage_play.py PAGE.html PLAN.json OUT_DIR

The plan (written by the test that calls this) holds the keys that lead from the start to the
goal, a key that leads into a wall, the cells and keys whose targets to read, the cells whose way
out to read, and the points of a drag. OUT_DIR/result.json gets what the page did and said;
OUT_DIR/page.png is a screenshot of the maze as it loaded, OUT_DIR/played.png one of the maze
solved. Exits 77 when Chromium or Selenium cannot be had, 1 on any other failure.
"""

import json
import os
import sys
import tempfile
import time

SKIP = 77


def skip(why):
    print("[  SKIPPED ] " + why)
    sys.exit(SKIP)


try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.actions import interaction
    from selenium.webdriver.common.actions.action_builder import ActionBuilder
    from selenium.webdriver.common.actions.pointer_input import PointerInput
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
except ImportError as error:
    skip("Selenium for Python (python3-selenium) is needed: %s" % error)

KEYS = {"Up": Keys.ARROW_UP, "Down": Keys.ARROW_DOWN, "Left": Keys.ARROW_LEFT,
        "Right": Keys.ARROW_RIGHT}
KEY_CODES = {"Up": 0, "Down": 1, "Left": 2, "Right": 3}


def start_browser(profile, width, height):
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                     "--disable-extensions", "--disable-background-networking",
                     "--user-data-dir=" + profile, "--window-size=%d,%d" % (width, height),
                     "--force-device-scale-factor=1", "--hide-scrollbars"):
        options.add_argument(argument)
    for binary in ("/usr/bin/chromium", "/usr/lib/chromium/chromium"):
        if os.path.exists(binary):
            options.binary_location = binary
            break
    driver = None
    for path in ("/usr/bin/chromedriver", "/usr/lib/chromium/chromedriver"):
        if os.path.exists(path):
            driver = path
            break
    if driver is None:
        skip("chromedriver (chromium-driver) is needed")
    try:
        return webdriver.Chrome(service=Service(executable_path=driver), options=options)
    except Exception as error:  # the browser could not start here
        skip("headless Chromium could not start: %s" % str(error).splitlines()[0])


def state(browser):
    return browser.execute_script("return window.gyrelith.state();")


def press(browser, keys):
    if keys:
        ActionChains(browser).send_keys(*[KEYS[k] for k in keys]).perform()


def client_point(browser, point):
    """The viewport's pixel under a point of the maze's drawing space (y upward)."""
    return browser.execute_script(
        "const svg = document.getElementById('maze');"
        "const p = new DOMPoint(arguments[0], -arguments[1]).matrixTransform(svg.getScreenCTM());"
        "return [p.x, p.y];", point[0], point[1])


def drag(browser, points, kind):
    """Presses at the first point, moves through the others and lets go there."""
    if kind == "touch":
        actions = ActionBuilder(browser, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"),
                                duration=0)
    else:
        actions = ActionBuilder(browser, duration=0)
    pointer = actions.pointer_action
    first = client_point(browser, points[0])
    pointer.move_to_location(round(first[0]), round(first[1]))
    pointer.pointer_down()
    for point in points[1:]:
        at = client_point(browser, point)
        pointer.move_to_location(round(at[0]), round(at[1]))
    pointer.pointer_up()
    actions.perform()


def main():
    page, plan_file, out = sys.argv[1:4]
    with open(plan_file) as f:
        plan = json.load(f)
    os.makedirs(out, exist_ok=True)
    result = {}
    with tempfile.TemporaryDirectory() as profile:
        browser = start_browser(profile, plan.get("width", 900), plan.get("height", 1000))
        try:
            began = time.monotonic()
            browser.get("file://" + os.path.abspath(page))
            result["loadSeconds"] = time.monotonic() - began
            result["readyMs"] = browser.execute_script("return window.gyrelith.readyMs;")
            result["status"] = browser.find_element(By.ID, "status").text
            result["name"] = browser.find_element(By.ID, "name").text
            result["footer"] = browser.find_element(By.TAG_NAME, "footer").text
            browser.find_element(By.ID, "maze").screenshot(os.path.join(out, "page.png"))
            result["mazeBox"] = browser.execute_script(
                "const r = document.getElementById('maze').getBoundingClientRect();"
                "return [r.width, r.height];")

            result["targets"] = browser.execute_script(
                "return arguments[0].map(t => window.gyrelith.keyTarget("
                "{pos: t[0], ring: t[1]}, t[2] === null ? null : {pos: t[2], ring: t[3]}, t[4]));",
                [[t["cell"][0], t["cell"][1],
                  None if t["cameFrom"] is None else t["cameFrom"][0],
                  None if t["cameFrom"] is None else t["cameFrom"][1],
                  KEY_CODES[t["key"]]] for t in plan["targets"]])
            result["ways"] = browser.execute_script(
                "return arguments[0].map(c => window.gyrelith.wayOut({pos: c[0], ring: c[1]})"
                ".slice(0, 8));", plan["ways"])

            # Into a wall first, then along the way out, key by key in groups.
            wall = plan["wall"]
            press(browser, plan["keys"][:wall["after"]])
            before = state(browser)
            press(browser, [wall["key"]])
            result["wall"] = {"before": before, "after": state(browser)}
            keys = plan["keys"][wall["after"]:]
            for start in range(0, len(keys), 50):
                press(browser, keys[start:start + 50])
            result["played"] = state(browser)
            result["playedStatus"] = browser.find_element(By.ID, "status").text
            browser.find_element(By.ID, "maze").screenshot(os.path.join(out, "played.png"))
            press(browser, ["Left", "Up"])
            result["afterSolved"] = state(browser)

            # Drags by mouse and by finger along the first cells of the way out.
            result["drags"] = {}
            for kind in ("mouse", "touch"):
                browser.find_element(By.ID, "restart-button").click()
                drag(browser, plan["drag"], kind)
                result["drags"][kind] = state(browser)

            # A hint shows for three seconds and is counted; the solution gives the game up.
            browser.find_element(By.ID, "restart-button").click()
            ActionChains(browser).send_keys("h").perform()
            result["hint"] = state(browser)
            time.sleep(3.4)
            result["hintLater"] = state(browser)
            browser.find_element(By.ID, "solution-button").click()
            result["solution"] = state(browser)
            result["solutionStatus"] = browser.find_element(By.ID, "status").text
            browser.find_element(By.ID, "maze").screenshot(os.path.join(out, "solution.png"))

            # What prints: the maze, its name and its maker, without the buttons and the game.
            browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
            result["print"] = browser.execute_script(
                "const shown = s => getComputedStyle(document.querySelector(s)).display !== 'none';"
                "return Object.fromEntries(['nav', '#status', '#marker', '#trail', '#maze', '#name',"
                " 'footer'].map(s => [s, shown(s)]));")
            browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})

            # A phone's screen, 390 x 844 CSS pixels of 3 device pixels each: the maze fits.
            browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
            result["phone"] = browser.execute_script(
                "const r = document.getElementById('maze').getBoundingClientRect();"
                "const d = document.documentElement;"
                "return {width: innerWidth, height: innerHeight, scrollWidth: d.scrollWidth,"
                " scrollHeight: d.scrollHeight, box: [r.width, r.height], ratio: devicePixelRatio};")
            browser.save_screenshot(os.path.join(out, "phone.png"))
            browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

            # Nothing was loaded besides the page, and nothing kept.
            result["resources"] = browser.execute_script(
                "return performance.getEntriesByType('resource').length;")
            result["kept"] = browser.execute_script(
                "try { return localStorage.length + sessionStorage.length + document.cookie.length; }"
                " catch (e) { return 0; }")
            result["console"] = [entry["message"] for entry in browser.get_log("browser")
                                 if entry.get("level") == "SEVERE"]
        finally:
            browser.quit()
    with open(os.path.join(out, "result.json"), "w") as f:
        json.dump(result, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
