#!/usr/bin/python3
"""The catalogue page in a real browser: headless Chromium through Selenium,
loaded from file://.
   report_browser_check.py PAGE SCREENSHOT NAME..."""
import sys

from selenium import webdriver
from selenium.common.exceptions import NoAlertPresentException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

page, screenshot, names = sys.argv[1], sys.argv[2], sys.argv[3:]
failures = 0


def check(what, ok, seen=""):
    global failures
    print(("ok: " if ok else "FAILED: ") + what + ("" if ok else f" (seen: {seen!r})"))
    if not ok:
        failures += 1


options = webdriver.ChromeOptions()
for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                 "--disable-dev-shm-usage", "--window-size=1200,900"):
    options.add_argument(argument)
options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
try:
    driver.get("file://" + page)
    rows = driver.find_elements(By.CSS_SELECTOR, "#files tbody tr")
    shown = [row.find_element(By.CSS_SELECTOR, "td a").text for row in rows]
    check("the table lists every file, in the order given", shown == names, shown)
    check("a name holding markup is shown as text", "archive/<img src=x onerror=alert(1)>.avf" in shown, shown)
    check("and runs nothing", not driver.find_elements(By.TAG_NAME, "img"))
    try:
        driver.switch_to.alert
        check("no alert was raised", False)
    except NoAlertPresentException:
        check("no alert was raised", True)
    for row in rows:
        pictures = row.find_elements(By.TAG_NAME, "svg")
        if pictures:
            size = len(pictures[0].get_attribute("outerHTML").encode())
            check(f"the picture of {row.find_element(By.CSS_SELECTOR, 'td a').text} is at most 4 KiB",
                  size <= 4096, size)

    # A click on "Size" sorts the rows by size, and a second the other way.
    def sizes():
        return [float(row.find_elements(By.TAG_NAME, "td")[1].get_attribute("data-sort"))
                for row in driver.find_elements(By.CSS_SELECTOR, "#files tbody tr")]
    header = [h for h in driver.find_elements(By.CSS_SELECTOR, "#files th") if h.text == "Size"][0]
    header.click()
    check("a click on a header sorts the rows", sizes() == sorted(sizes()), sizes())
    header.click()
    check("a second click sorts them the other way", sizes() == sorted(sizes(), reverse=True), sizes())

    driver.save_screenshot(screenshot)
    with open(screenshot, "rb") as f:
        picture = f.read()
    check("a screenshot of the table was taken", picture[:8] == b"\x89PNG\r\n\x1a\n" and len(picture) > 10000,
          len(picture))
    errors = [entry for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
    check("the console has no errors", not errors, errors)
finally:
    driver.quit()
sys.exit(1 if failures else 0)
